//! name Occupied
//! depth off
// A replacement shader: white wherever something is drawn.

#ifdef FRAGMENT
vec4 Fragment() { return vec4(step(0.5, texture(_MainTex, vUv).a)); }
#endif
