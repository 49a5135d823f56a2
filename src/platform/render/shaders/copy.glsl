//! name Copy
//! blend off
//! depth off

#ifdef FRAGMENT
vec4 Fragment() { return Tinted(); }
#endif
