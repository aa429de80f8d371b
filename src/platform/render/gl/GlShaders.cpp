#include "platform/render/gl/GlShaders.h"

#include <vector>

namespace platform::gl {
namespace {

const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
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
    u.model = glGetUniformLocation(id, "uModel");
    u.normalMatrix = glGetUniformLocation(id, "uNormalMatrix");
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
    };
    for (const Source& s : sources) {
        if (!link(programs_[static_cast<int>(s.kind)], s.vertex, s.fragment, error)) {
            return false;
        }
    }
    return true;
}

} // namespace platform::gl
