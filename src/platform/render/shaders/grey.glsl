//! name Grey

#ifdef FRAGMENT
vec4 Fragment() {
  vec4 color = Tinted();
  return vec4(vec3(Luminance(color.rgb)), color.a);
}
#endif
