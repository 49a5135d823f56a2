//! name Skeleton
// Vertex colours come straight, as for a sprite, so a skeleton can take any other material too.

#ifdef FRAGMENT
vec4 Fragment() { return Tinted(); }
#endif
