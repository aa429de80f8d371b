#pragma once

// The vertex array and buffers of a pass that streams textured, coloured quads every frame (particles,
// UI): position, colour and uv per vertex, an index buffer of two triangles per quad.

#include "platform/render/gl/GlShaders.h"

namespace platform::gl {

struct QuadVertex {
    float x, y, z;
    float r, g, b, a;
    float u, v;
};

class GlQuadBuffers {
public:
    /// Needs a current GL context; the buffers are empty until the pass fills them.
    GlQuadBuffers();
    ~GlQuadBuffers();
    GlQuadBuffers(const GlQuadBuffers&) = delete;
    GlQuadBuffers& operator=(const GlQuadBuffers&) = delete;

    GLuint vao() const { return vao_; }
    GLuint vertices() const { return vertices_; }
    GLuint indices() const { return indices_; }

private:
    GLuint vao_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
};

} // namespace platform::gl
