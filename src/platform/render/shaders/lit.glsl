//! name Lit
//! queue 2000
//! blend off
//! depth write
//! cull back

#ifdef VERTEX
void Vertex() { vColor.rgb *= Lighting(); }
#else
vec4 Fragment() { return Tinted(); }
#endif
