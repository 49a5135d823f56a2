//! name Outline
//! blend off
//! depth off
//! value _Width 4
//! value _Iterations 1
// Draws _SceneTex with a line of _Color around what is white in _MainTex.

uniform sampler2D _SceneTex;
uniform vec4 _MainTex_Texel;
uniform float _Width;       // Pixels.
uniform float _Iterations;  // Rings of samples within that width; more close the gaps at thin parts.

#ifdef FRAGMENT
const int kDirections = 8;
const float kMaxRings = 8.0;

vec4 Fragment() {
  float rings = clamp(floor(_Iterations), 1.0, kMaxRings);
  float near = 0.0;
  for (float ring = 1.0; ring <= rings; ++ring) {
    vec2 reach = _MainTex_Texel.xy * _Width * ring / rings;
    for (int i = 0; i < kDirections; ++i) {
      float angle = radians(360.0) * float(i) / float(kDirections);
      near = max(near, textureLod(_MainTex, vUv + reach * vec2(cos(angle), sin(angle)), 0.0).r);
    }
  }
  float line = near * (1.0 - texture(_MainTex, vUv).r);
  return mix(texture(_SceneTex, vUv), vec4(_Color.rgb, 1.0), line * _Color.a);
}
#endif
