//! name Quenlobe/FogOfWar/FogOfWarCast
//! value _Color 0 0 0 1
// For a projector: lays _Color over whatever is still black in the fog texture.

uniform sampler2D _FogOfWarTex;
uniform mat4 _MatCastViewProj;

#ifdef VERTEX
void Vertex() {
  vec4 clip = _MatCastViewProj * WorldPosition();
  vUv = clip.xy / clip.w * 0.5 + 0.5;
}
#else
vec4 Fragment() { return Premultiplied(_Color) * (1.0 - texture(_FogOfWarTex, vUv).r); }
#endif
