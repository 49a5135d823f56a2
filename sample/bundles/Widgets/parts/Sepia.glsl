//! name Sepia
//! blend off
//! depth off

uniform float _LumionsityAmount;
uniform float _ColorScale;

#ifdef FRAGMENT
vec4 Fragment() {
  vec4 color = texture(_MainTex, vUv);
  vec3 faded = vec3(1.2, 1.0, 0.75) * Luminance(color.rgb) * _ColorScale;
  return vec4(mix(color.rgb, faded, _LumionsityAmount), color.a);
}
#endif
