#pragma once

// The renderer's GLSL programs, one per way of drawing: lit meshes (vertex colours x colour x texture,
// one directional light plus ambient, a soft wide highlight and a rim), unlit meshes (also the
// alpha-blended ones), particle billboards (2 x tint x colour x texture), the screen-space UI, and the
// wet slime surface (up to kMaxSlimeLights lights, a broad and a sharp highlight, rim, a translucent
// tint toward the edges, optional glitter and rainbow bands in the object's own space), and the edge filter
// that smooths the scene's edges where it is not multisampled (GlEdgeFilter). Vertex inputs sit at fixed
// locations shared by every program (GlAttribute), so one mesh's vertex arrays serve whichever program draws it.

#include "platform/render/SlimeSurface.h"

#include <epoxy/gl.h>

#include <string>

namespace platform::gl {

/// Vertex input locations, the same in every program. The mesh programs also read each instance's
/// object-to-world matrix (four columns) and normal matrix (three columns) from GlInstanceBuffer.
enum GlAttribute : GLuint { kPosition = 0, kNormal = 1, kColor = 2, kUv = 3, kModelColumn0 = 4, kNormalColumn0 = 8 };

/// The programs, by use.
enum class ProgramKind { Lit, Unlit, Particle, Ui, Slime, EdgeFilter, Count };

/// How many lights the slime program takes (brightest first).
inline constexpr int kMaxSlimeLights = kSlimeLightCount;

/// Uniform locations of one program (-1 where it has none; GL ignores those).
struct ProgramUniforms {
    /// Locations by uniform name (uViewProjection, uColor, ...).
    GLint viewProjection = -1;
    GLint uvTransform = -1;
    GLint color = -1;
    GLint cameraPosition = -1;
    GLint lightDirection = -1;
    GLint lightColor = -1;
    GLint ambient = -1;
    GLint gloss = -1;
    GLint tint = -1;
    GLint screenSize = -1;
    // The edge filter's: one texel of the scene's texture.
    GLint texel = -1;
    // The slime program's own.
    GLint lightCount = -1;
    GLint lightDirections = -1;
    GLint lightColors = -1;
    GLint highlights = -1;
    GLint rim = -1;
    GLint edge = -1;
    GLint glitter = -1;
    GLint glitterColor = -1;
    GLint bands = -1;
    GLint time = -1;
};

/// A linked program and its uniforms.
struct GlProgram {
    /// The GL program object.
    GLuint id = 0;
    /// Where its uniforms are.
    ProgramUniforms uniforms;
};

class GlShaders {
public:
    GlShaders() = default;
    ~GlShaders();
    GlShaders(const GlShaders&) = delete;
    GlShaders& operator=(const GlShaders&) = delete;

    /// Compiles and links every program; false with the compiler's message in `error`.
    bool build(std::string& error);
    /// The program of this kind; build() must have succeeded.
    const GlProgram& program(ProgramKind kind) const { return programs_[static_cast<int>(kind)]; }

private:
    GlProgram programs_[static_cast<int>(ProgramKind::Count)];
};

} // namespace platform::gl
