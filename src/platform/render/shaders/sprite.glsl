//! name Sprite

#ifdef FRAGMENT
vec4 Fragment() { return Tinted(); }
#endif
