//! name Custom/GhostShader
//! blend add
//! cull back
//! value _Color 0.35 0.8 1 1
//! value _Brightness 3
// A glow that is strongest at a model's rim.

uniform float _Brightness;

#ifdef VERTEX
void Vertex() {
  float rim = 1.0 - abs(dot(WorldNormal(), normalize(uEye - WorldPosition().xyz)));
  vColor.rgb *= _Brightness * mix(0.1, 0.4, rim);
}
#else
vec4 Fragment() { return Tinted(); }
#endif
