#!/usr/bin/env python3
"""Writes the font of the damage numbers: round pen strokes, with a star for the critical hit's "#"."""

import math
import struct
from pathlib import Path

FONT = Path(__file__).resolve().parent.parent / "bundles" / "Fight3D" / "labels" / "damage.ttf"

EM, ASCENT, DESCENT, ADVANCE = 1000, 900, -200, 640
PEN_RADIUS = 88


def arc(x, y, width, height, start, end, steps=14):
    """Points on an ellipse with these radii, between two angles in degrees."""
    angles = (math.radians(start + (end - start) * step / steps) for step in range(steps + 1))
    return [(x + width * math.cos(angle), y + height * math.sin(angle)) for angle in angles]


SIX = [arc(320, 235, 165, 165, 0, 360), arc(400, 260, 245, 370, 88, 180)]
STROKES = {
    "+": [[(170, 350), (470, 350)], [(320, 200), (320, 500)]],
    "-": [[(240, 350), (460, 350)]],
    "0": [arc(320, 350, 170, 280, 0, 360, 24)],
    "1": [[(200, 510), (360, 630), (360, 70)]],
    "2": [arc(320, 475, 155, 155, 165, -40) + [(165, 70), (485, 70)]],
    "3": [arc(305, 495, 150, 135, 150, -90), arc(305, 215, 170, 145, 90, -150)],
    "4": [[(410, 70), (410, 630), (130, 215), (510, 215)]],
    "5": [[(460, 630), (205, 630)] + arc(305, 240, 175, 170, 130, -145)],
    "6": SIX,
    "7": [[(155, 630), (485, 630), (265, 70)]],
    "8": [arc(320, 495, 140, 135, 0, 360), arc(320, 215, 165, 145, 0, 360)],
    "9": [[(ADVANCE - x, 700 - y) for x, y in stroke] for stroke in SIX],
}


def outline(stroke):
    """A clockwise capsule for each of its segments; where they overlap, they merge."""
    for start, end in zip(stroke, stroke[1:]):
        heading = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
        yield (arc(*end, PEN_RADIUS, PEN_RADIUS, heading + 90, heading - 90, 6)
               + arc(*start, PEN_RADIUS, PEN_RADIUS, heading - 90, heading - 270, 6))


def star():
    tips, notches = arc(380, 380, 370, 370, 90, -270, 10), arc(380, 380, 185, 185, 90, -270, 10)
    return [notches[index] if index % 2 else tips[index] for index in range(10)]


def shorts(*values):
    return b"".join(struct.pack(">H", value & 0xFFFF) for value in values)


def glyph(contours):
    """Its entry in the table "glyf", and its left edge."""
    xs, ys = ([round(point[axis]) for contour in contours for point in contour] for axis in (0, 1))
    ends = [sum(map(len, contours[:index + 1])) - 1 for index in range(len(contours))]
    steps = [now - before for values in (xs, ys) for before, now in zip([0] + values, values)]
    data = (shorts(len(contours), min(xs), min(ys), max(xs), max(ys), *ends, 0)
            + b"\1" * len(xs) + shorts(*steps))
    return data + b"\0" * (len(data) % 2), min(xs)


def tables(shapes):
    """The fewest tables that make a TrueType font. Glyph 0, for other characters, is blank."""
    glyphs = [(b"", 0)] + [glyph(contours) for contours in shapes.values()]
    offsets = [sum(len(data) for data, _ in glyphs[:index]) for index in range(len(glyphs) + 1)]
    indexes = bytes(list(shapes).index(chr(code)) + 1 if chr(code) in shapes else 0
                    for code in range(256))
    return {
        "cmap": shorts(0, 1, 0, 3, 0, 12, 0, 262, 0) + indexes,
        "glyf": b"".join(data for data, _ in glyphs),
        "head": shorts(1, 0, 1, 0, 0, 0, 0x5F0F, 0x3CF5, 0, EM, *[0] * 8,
                       0, DESCENT, EM, ASCENT, 0, 8, 2, 0, 0),
        "hhea": shorts(1, 0, ASCENT, DESCENT, 0, ADVANCE, 0, 0, EM, 1, *[0] * 7, len(glyphs)),
        "hmtx": b"".join(shorts(ADVANCE, left) for _, left in glyphs),
        "loca": shorts(*(offset // 2 for offset in offsets)),
        "maxp": shorts(1, 0, len(glyphs), 512, 32, 0, 0, 1, *[0] * 8),
    }


def main():
    shapes = {character: [contour for stroke in strokes for contour in outline(stroke)]
              for character, strokes in STROKES.items()}
    parts = tables({**shapes, "#": [star()]})
    directory, body = shorts(1, 0, len(parts), 64, 2, 48), b""
    for tag, data in parts.items():
        offset = 12 + 16 * len(parts) + len(body)
        directory += tag.encode() + struct.pack(">III", 0, offset, len(data))
        body += data + b"\0" * (-len(data) % 4)
    FONT.write_bytes(directory + body)


if __name__ == "__main__":
    main()
