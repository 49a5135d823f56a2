//! depth off
// For markings and labels in the world, which no slope or hull may cut.

#ifdef FRAGMENT
vec4 Fragment() { return Tinted(); }
#endif
