//! name Skeleton
// Its vertex colours come premultiplied, so that one with no alpha adds light.

#ifdef VERTEX
void Vertex() { vColor = aColor * Premultiplied(_Color); }
#else
vec4 Fragment() { return Tinted(); }
#endif
