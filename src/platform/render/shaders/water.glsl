//! name Water
//! queue 2000
//! blend off
//! depth write
//! value _TileSize 4
//! value _WaveHeight 0.02
//! value _WaveRate 1.2
// A surface in the x-y or the x-z plane, whose texture is laid out in world units.

uniform vec4 _WaveSpeed;    // The drift, in world units a second.
uniform float _TileSize;    // World units to one repeat of the texture.
uniform float _WaveHeight;  // How far ripples bend the texture, in repeats.
uniform float _WaveRate;    // Their pace, in radians a second.

#ifdef VERTEX
void Vertex() {
  vec3 drifted = WorldPosition().xyz - _WaveSpeed.xyz * uTime;
  vUv = vec2(drifted.x, drifted.y + drifted.z) / _TileSize * _MainTex_Tiling.xy + _MainTex_Tiling.zw;
}
#else
const vec2 kRipplesPerRepeat = vec2(1.3, 0.9);

vec4 Fragment() {
  // A rounded zigzag, which costs a software renderer far less than a sine.
  vec2 zigzag = abs(fract(vUv.yx * kRipplesPerRepeat + uTime * _WaveRate / radians(360.0)) * 2.0 - 1.0);
  vec2 ripple = zigzag * zigzag * (6.0 - 4.0 * zigzag) - 1.0;
  return vec4(texture(_MainTex, vUv + ripple * _WaveHeight).rgb * _Color.rgb, 1.0);
}
#endif
