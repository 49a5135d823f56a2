//! name Quenlobe/FogOfWar/FogOfWar
//! depth off
//! value _BufferAspect 1
//! value _FogDensity 1
// Paints one viewer's circle, with a cloudy edge, in white onto the fog texture.

uniform sampler2D _NoiseTex;
uniform vec4 _ViewCenter;  // u, v, radius, and the width of the soft edge.
uniform float _BufferAspect;
uniform float _FogDensity;

#ifdef FRAGMENT
vec4 Fragment() {
  float away = length((vUv - _ViewCenter.xy) * vec2(_BufferAspect, 1.0));
  float edge = max(_ViewCenter.w, 0.001);
  float cloud = texture(_NoiseTex, vUv).r * _FogDensity * edge * 0.5;
  return vec4(1.0 - smoothstep(_ViewCenter.z - edge, _ViewCenter.z, away + cloud));
}
#endif
