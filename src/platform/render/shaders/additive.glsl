//! name Additive
//! blend add

#ifdef FRAGMENT
vec4 Fragment() { return Tinted(); }
#endif
