// Comes before every shader, which adds `vec4 Fragment()` and, if it needs one, `void Vertex()`.
// Texels, vColor and the result are all multiplied by their alpha.
precision highp float;

uniform mat4 uWorldToClip;
uniform float uTime;
uniform vec3 uEye;
uniform vec3 uTowardsLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;

uniform sampler2D _MainTex;
uniform vec4 _MainTex_Tiling;
uniform vec4 _Color;
uniform vec4 _EmissionColor;

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }
float Luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in mat4 aToWorld;

invariant gl_Position;  // A second pass must meet the depth of the first.

vec4 WorldPosition() { return aToWorld * vec4(aPosition, 1.0); }

vec3 WorldNormal() {
  vec3 x = aToWorld[0].xyz, y = aToWorld[1].xyz, z = aToWorld[2].xyz;
  vec3 normal = mat3(cross(y, z), cross(z, x), cross(x, y)) * aNormal;
  return normalize(dot(cross(x, y), z) < 0.0 ? -normal : normal);
}

vec3 Lighting() { return uAmbient + uLightColor * max(dot(WorldNormal(), uTowardsLight), 0.0); }

#ifdef HAS_VERTEX
void Vertex();
#endif

void main() {
  gl_Position = uWorldToClip * WorldPosition();
  vUv = aUv * _MainTex_Tiling.xy + _MainTex_Tiling.zw;
  vColor = Premultiplied(aColor * _Color);
#ifdef HAS_VERTEX
  Vertex();
#endif
}

#else

out vec4 result;

// Keeps to the larger of two reductions, so that a picture drawn small is never stretched up again.
const float kSharpness = -0.5;

vec4 Tinted() { return texture(_MainTex, vUv, kSharpness) * vColor; }

vec4 Fragment();

void main() {
  result = Fragment();
#ifdef _EMISSION
  result.rgb += _EmissionColor.rgb * result.a;
#endif
}

#endif
