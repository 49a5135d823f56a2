//! name Transparent/DiffuseS
//! cull back
// Lit and see-through: as a second material it washes a model in _Color.

#ifdef VERTEX
void Vertex() { vColor.rgb *= Lighting(); }
#else
vec4 Fragment() { return Tinted(); }
#endif
