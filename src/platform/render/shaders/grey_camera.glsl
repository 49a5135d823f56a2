//! name GreyCamera
//! blend off
//! depth off
//! value _LumionsityAmount 1
//! value _ColorScale 1

uniform float _LumionsityAmount;  // How far towards grey, 0 to 1.
uniform float _ColorScale;        // The brightness of that grey.

#ifdef FRAGMENT
vec4 Fragment() {
  vec4 color = texture(_MainTex, vUv);
  return vec4(mix(color.rgb, vec3(Luminance(color.rgb) * _ColorScale), _LumionsityAmount), color.a);
}
#endif
