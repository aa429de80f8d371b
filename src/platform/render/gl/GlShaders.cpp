#include "platform/render/gl/GlShaders.h"

#include <vector>

namespace platform::gl {
namespace {

// Shared by every mesh program; each drawn object is an instance with its own matrices. The object-space
// position is for the slime program, whose glitter flakes and rainbow bands stay stuck to the jelly when
// it dents or moves instead of swimming through it.
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec3 vLocalPosition;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vColor = aColor;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vLocalPosition = aPosition;
    gl_Position = uViewProjection * world;
}
)";

// Diffuse wraps a quarter of the way round, so the shadow side stays soft rather than black. The
// highlight is a low-exponent Blinn term (wide and gentle) and the rim brightens grazing angles: both
// together read as a wet, glossy surface. uGloss = (highlight strength, exponent, rim strength).
const char* const kLitFragment = R"(#version 330 core
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uGloss;
out vec4 fragColor;
void main() {
    vec4 albedo = vColor * uColor * texture(uMainTex, vUv);
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 v = normalize(uCameraPosition - vWorldPosition);
    vec3 l = -normalize(uLightDirection);
    float diffuse = clamp(dot(n, l) * 0.8 + 0.2, 0.0, 1.0);
    vec3 h = normalize(l + v);
    float highlight = pow(max(dot(n, h), 0.0), uGloss.y) * uGloss.x * step(0.0, dot(n, l));
    float grazing = 1.0 - max(dot(n, v), 0.0);
    float rim = grazing * grazing * grazing * uGloss.z;
    vec3 lit = albedo.rgb * (uAmbient + uLightColor * diffuse);
    lit += uLightColor * highlight + mix(albedo.rgb, vec3(1.0), 0.5) * rim;
    fragColor = vec4(lit, albedo.a);
}
)";

// Wet jelly. Every light gives a wrapped diffuse term (a jelly is never dark on its shadow side), a
// broad soft highlight and a small sharp one (both Blinn, on the interpolated normals, so they slide
// over a dent as the normals are recomputed) and light shining through the thin edges when it comes
// from behind (the usual fast subsurface trick). Toward the silhouette the body turns to the edge tint,
// as a translucent jelly looks lighter and more saturated where it is thin; a rim and a faint sky
// reflection at grazing angles finish the wet look. A soft shoulder keeps bright pastels from clipping
// flat while highlights still reach white.
// uHighlights = (broad strength, broad exponent, sharp strength, sharp exponent);
// uRim = (rim strength, rim exponent, reflection strength); uEdge = (edge tint, translucency);
// uGlitter = (strength, flakes per unit); uBands = (strength, bands per unit).
const char* const kSlimeFragment = R"(#version 330 core
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vLocalPosition;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec3 uLightDirections[4];
uniform vec3 uLightColors[4];
uniform vec4 uHighlights;
uniform vec3 uRim;
uniform vec4 uEdge;
uniform vec2 uGlitter;
uniform vec3 uGlitterColor;
uniform vec2 uBands;
uniform float uTime;
out vec4 fragColor;

float hash(vec3 p) {
    p = fract(p * 0.3183099 + vec3(0.71, 0.113, 0.419));
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

vec3 pastel(float hue) {
    vec3 c = 0.5 + 0.5 * cos(6.2831853 * (hue + vec3(0.0, 0.33, 0.67)));
    return mix(c, vec3(1.0), 0.3);
}

vec3 shoulder(vec3 c) {
    vec3 over = max(c - 0.8, 0.0);
    return min(c, 0.8) + 0.2 * (1.0 - exp(-over / 0.2));
}

void main() {
    vec4 albedo = vColor * uColor * texture(uMainTex, vUv);
    if (uBands.x > 0.0) {
        float s = dot(vLocalPosition, vec3(0.8, 0.35, 0.5)) * uBands.y;
        float k = floor(s);
        vec3 band = mix(pastel(k / 6.0), pastel((k + 1.0) / 6.0), smoothstep(0.78, 1.0, fract(s)));
        albedo.rgb = mix(albedo.rgb, band * vColor.rgb, uBands.x);
    }
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 v = normalize(uCameraPosition - vWorldPosition);
    float facing = 1.0 - max(dot(n, v), 0.0);
    vec3 body = mix(albedo.rgb, uEdge.rgb, clamp(facing * facing * uEdge.w * 1.6, 0.0, 1.0));

    vec3 diffuse = uAmbient * (0.7 + 0.1 * n.y);
    vec3 specular = vec3(0.0);
    vec3 through = vec3(0.0);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 l = -normalize(uLightDirections[i]);
        vec3 c = uLightColors[i];
        float nl = dot(n, l);
        diffuse += c * clamp((nl + 0.5) / 1.5, 0.0, 1.0) * 0.65;
        float nh = max(dot(n, normalize(l + v)), 0.0);
        float lit = smoothstep(-0.05, 0.2, nl);
        specular += c * lit * (pow(nh, uHighlights.y) * uHighlights.x + pow(nh, uHighlights.w) * uHighlights.z);
        through += c * pow(clamp(dot(v, -normalize(l + n * 0.35)), 0.0, 1.0), 3.0);
    }
    vec3 colour = body * diffuse + uEdge.rgb * through * uEdge.w + specular;

    vec3 r = reflect(-v, n);
    float sky = smoothstep(-0.2, 0.9, r.y);
    float fresnel = 0.04 + 0.96 * pow(facing, 5.0);
    colour += vec3(1.0) * sky * fresnel * uRim.z;
    colour += mix(body, vec3(1.0), 0.6) * pow(facing, uRim.y) * uRim.x;

    if (uGlitter.x > 0.0 && uLightCount > 0) {
        // Each flake is a tiny mirror tilted its own way: it flashes when it faces the key light's
        // half vector, so flakes wink on and off as the surface dents, and twinkle a little in time.
        vec3 p = vLocalPosition * uGlitter.y;
        vec3 cell = floor(p);
        vec3 rnd = vec3(hash(cell), hash(cell + 17.0), hash(cell + 31.0));
        float flake = 1.0 - smoothstep(0.1, 0.22, length(fract(p) - rnd));
        vec3 tilt = normalize(n + (rnd.yzx - 0.5) * 1.4);
        vec3 key = -normalize(uLightDirections[0]);
        float flash = pow(max(dot(tilt, normalize(key + v)), 0.0), 24.0);
        float twinkle = 0.65 + 0.35 * sin(uTime * 4.0 + rnd.x * 40.0);
        colour += uGlitterColor * flake * (0.15 + 3.0 * flash) * twinkle * uGlitter.x;
    }
    fragColor = vec4(shoulder(colour), albedo.a);
}
)";

const char* const kUnlitFragment = R"(#version 330 core
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uMainTex;
out vec4 fragColor;
void main() {
    fragColor = vColor * uColor * texture(uMainTex, vUv);
}
)";

const char* const kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kParticleFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform vec4 uTint;
uniform sampler2D uMainTex;
out vec4 fragColor;
void main() {
    fragColor = 2.0 * uTint * vColor * texture(uMainTex, vUv);
}
)";

const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform vec2 uScreenSize;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = vec4(aPosition.xy / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uMainTex;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uMainTex, vUv);
}
)";

// One triangle over the whole frame, from the vertex index alone (no vertex buffer).
const char* const kFullFrameVertex = R"(#version 330 core
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Fast approximate anti-aliasing in its small form: where the luma of a pixel's four corners (each a
// bilinear blend of four pixels) spans more than the local contrast threshold, the pixel is an edge;
// the corners' luma gradient gives the edge's direction, and the pixel becomes a blend of samples taken
// along it, two near (A) or four reaching further (B), B unless its luma leaves the corners' range
// (then the edge is too short for the far samples and A is kept). Flat areas are left exactly as drawn.
const char* const kEdgeFilterFragment = R"(#version 330 core
uniform sampler2D uMainTex;
uniform vec2 uTexel;
out vec4 fragColor;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec2 uv = gl_FragCoord.xy * uTexel;
    vec4 centre = texture(uMainTex, uv);
    float nw = luma(texture(uMainTex, uv + vec2(-0.5, -0.5) * uTexel).rgb);
    float ne = luma(texture(uMainTex, uv + vec2(0.5, -0.5) * uTexel).rgb);
    float sw = luma(texture(uMainTex, uv + vec2(-0.5, 0.5) * uTexel).rgb);
    float se = luma(texture(uMainTex, uv + vec2(0.5, 0.5) * uTexel).rgb);
    float m = luma(centre.rgb);
    float lo = min(m, min(min(nw, ne), min(sw, se)));
    float hi = max(m, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(0.0312, hi * 0.063)) {
        fragColor = centre;
        return;
    }
    vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * (0.25 / 8.0), 1.0 / 128.0);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 a = 0.5 * (texture(uMainTex, uv + dir * (1.0 / 3.0 - 0.5)).rgb +
                    texture(uMainTex, uv + dir * (2.0 / 3.0 - 0.5)).rgb);
    vec3 b = a * 0.5 + 0.25 * (texture(uMainTex, uv - dir * 0.5).rgb + texture(uMainTex, uv + dir * 0.5).rgb);
    float lb = luma(b);
    fragColor = vec4(lb < lo || lb > hi ? a : b, centre.a);
}
)";

GLuint compile(GLenum stage, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        error = std::string("a shader does not compile: ") + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool link(GlProgram& program, const char* vertex, const char* fragment, std::string& error) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex, error);
    const GLuint fs = vs != 0 ? compile(GL_FRAGMENT_SHADER, fragment, error) : 0;
    if (fs == 0) {
        glDeleteShader(vs);
        return false;
    }
    const GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(id, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
        glGetProgramInfoLog(id, length, nullptr, log.data());
        error = std::string("a shader program does not link: ") + log.data();
        glDeleteProgram(id);
        return false;
    }
    program.id = id;
    ProgramUniforms& u = program.uniforms;
    u.viewProjection = glGetUniformLocation(id, "uViewProjection");
    u.uvTransform = glGetUniformLocation(id, "uUvTransform");
    u.color = glGetUniformLocation(id, "uColor");
    u.cameraPosition = glGetUniformLocation(id, "uCameraPosition");
    u.lightDirection = glGetUniformLocation(id, "uLightDirection");
    u.lightColor = glGetUniformLocation(id, "uLightColor");
    u.ambient = glGetUniformLocation(id, "uAmbient");
    u.gloss = glGetUniformLocation(id, "uGloss");
    u.tint = glGetUniformLocation(id, "uTint");
    u.screenSize = glGetUniformLocation(id, "uScreenSize");
    u.texel = glGetUniformLocation(id, "uTexel");
    u.lightCount = glGetUniformLocation(id, "uLightCount");
    u.lightDirections = glGetUniformLocation(id, "uLightDirections");
    u.lightColors = glGetUniformLocation(id, "uLightColors");
    u.highlights = glGetUniformLocation(id, "uHighlights");
    u.rim = glGetUniformLocation(id, "uRim");
    u.edge = glGetUniformLocation(id, "uEdge");
    u.glitter = glGetUniformLocation(id, "uGlitter");
    u.glitterColor = glGetUniformLocation(id, "uGlitterColor");
    u.bands = glGetUniformLocation(id, "uBands");
    u.time = glGetUniformLocation(id, "uTime");
    glUseProgram(id);
    glUniform1i(glGetUniformLocation(id, "uMainTex"), 0);
    glUseProgram(0);
    return true;
}

} // namespace

GlShaders::~GlShaders() {
    for (const GlProgram& p : programs_) {
        if (p.id != 0) {
            glDeleteProgram(p.id);
        }
    }
}

bool GlShaders::build(std::string& error) {
    struct Source {
        ProgramKind kind;
        const char* vertex;
        const char* fragment;
    };
    const Source sources[] = {
        {ProgramKind::Lit, kMeshVertex, kLitFragment},
        {ProgramKind::Unlit, kMeshVertex, kUnlitFragment},
        {ProgramKind::Particle, kParticleVertex, kParticleFragment},
        {ProgramKind::Ui, kUiVertex, kUiFragment},
        {ProgramKind::Slime, kMeshVertex, kSlimeFragment},
        {ProgramKind::EdgeFilter, kFullFrameVertex, kEdgeFilterFragment},
    };
    for (const Source& s : sources) {
        if (!link(programs_[static_cast<int>(s.kind)], s.vertex, s.fragment, error)) {
            return false;
        }
    }
    return true;
}

} // namespace platform::gl
