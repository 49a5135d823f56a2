#!/usr/bin/env bash
# Makes streaming/logo.mp4: the logo rises out of the deep and fades. Needs rsvg-convert and ffmpeg.
set -euo pipefail
cd "$(dirname "$0")/.."
logo=$(mktemp --suffix .png)
trap 'rm -f "$logo"' EXIT

rsvg-convert --width 800 bundles/Common/title/logo.svg --output "$logo"
ffmpeg -loglevel error -y -f lavfi -i color=0x17616e:size=1280x720:rate=30 -loop 1 -i "$logo" \
  -filter_complex "
    [0] vignette=dither=0 [sea];
    [1] fade=in:duration=0.5:alpha=1 [logo];
    [sea][logo] overlay=x=(W-w)/2:y=(H-h)/2+140*exp(-5*t)*cos(7*t),
                fade=out:start_time=1.65:duration=0.3:color=0x0f3d4a" \
  -t 2 -c:v libx264 -crf 24 -pix_fmt yuv420p -movflags +faststart -bitexact streaming/logo.mp4
