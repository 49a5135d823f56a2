//! name GreyLit
//! queue 2000
//! blend off
//! depth write
//! cull back

#ifdef VERTEX
void Vertex() { vColor.rgb *= Lighting(); }
#else
vec4 Fragment() { return vec4(vec3(Luminance(Tinted().rgb)), 1.0); }
#endif
