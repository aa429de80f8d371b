/*
 * Draws one full-frame triangle that samples the scene texture through a given program, setting
 * the GL state it needs and switching depth and culling on afterwards.
 */
#include "platform/render/gl/GlEdgeFilter.h"

namespace platform::gl {

GlEdgeFilter::GlEdgeFilter() {
    // A core profile refuses to draw without a vertex array bound, even one with no attributes.
    glGenVertexArrays(1, &vao_);
}

GlEdgeFilter::~GlEdgeFilter() {
    glDeleteVertexArrays(1, &vao_);
}

void GlEdgeFilter::draw(GLuint scene, int width, int height, const GlProgram& program) const {
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE); // the scene's draws leave either winding as the front
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glUseProgram(program.id);
    glUniform2f(program.uniforms.texel, 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

} // namespace platform::gl
