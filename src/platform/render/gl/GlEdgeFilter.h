#pragma once

// Smooths the scene's edges without multisampling, for renderers where multisampling costs more than
// the frame can spare (a software rasteriser: four samples a pixel roughly double its raster time).
// The scene is drawn into a texture (GlFramebuffer's edge-filtering target); this pass then draws the
// plain target from it with one full-frame triangle through the edge filter program, which blends only
// pixels on a contrast edge along the edge's direction. The UI then draws on top, unfiltered.

#include "platform/render/gl/GlShaders.h"

namespace platform::gl {

class GlEdgeFilter {
public:
    /// Needs a current GL context.
    GlEdgeFilter();
    ~GlEdgeFilter();
    GlEdgeFilter(const GlEdgeFilter&) = delete;
    GlEdgeFilter& operator=(const GlEdgeFilter&) = delete;

    /// Draws the bound framebuffer (width x height) from `scene` through `program`; leaves blending off,
    /// depth testing and culling on and the program bound.
    void draw(GLuint scene, int width, int height, const GlProgram& program) const;

private:
    GLuint vao_ = 0; ///< empty: the triangle comes from the vertex index
};

} // namespace platform::gl
