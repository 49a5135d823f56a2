//! name Projected
// For a projector: throws _MainTex onto whatever lies within its box.

uniform mat4 _Projector;
VARYING vec4 vProjected;

#ifdef VERTEX
void Vertex() { vProjected = _Projector * WorldPosition(); }
#else
vec4 Fragment() {
  float isInside = float(all(lessThanEqual(abs(vProjected.xyz), vProjected.www)));
  return texture(_MainTex, vProjected.xy / vProjected.w * 0.5 + 0.5) * Premultiplied(_Color) * isInside;
}
#endif
