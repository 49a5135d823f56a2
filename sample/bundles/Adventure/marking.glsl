//! depth off
// A flat marking that the slope it lies on does not cut.

#ifdef FRAGMENT
vec4 Fragment() { return Tinted(); }
#endif
