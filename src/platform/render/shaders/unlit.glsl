//! name Unlit
//! queue 2000
//! blend off
//! depth write
//! cull back

#ifdef FRAGMENT
vec4 Fragment() { return Tinted(); }
#endif
