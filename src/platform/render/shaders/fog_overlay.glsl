//! name FogOverlay
//! depth off
//! textures data
// _MainTex holds (visible, explored) before the last update, and then the same two after it.

uniform float _BlendFactor;
uniform vec4 _Unexplored;
uniform vec4 _Explored;

#ifdef FRAGMENT
vec4 Fragment() {
  vec4 fog = texture(_MainTex, vUv);
  vec2 now = mix(fog.rg, fog.ba, _BlendFactor);
  return mix(Premultiplied(_Unexplored), Premultiplied(_Explored), now.y) * (1.0 - now.x);
}
#endif
