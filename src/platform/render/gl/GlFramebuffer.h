#pragma once

// Where a frame is drawn. The plain target holds the finished frame: the renderer's own colour and
// depth framebuffer in a headless run, the window's back buffer (framebuffer 0) in a windowed one.
// The scene's geometry is drawn beside it and brought into it before the UI draws on top: into a
// multisampled framebuffer of the same size, resolved by a blit, or (edge filtering) into one whose
// colour is a texture, which the edge filter reads while it draws the plain target.

#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform::gl {

class GlFramebuffer {
public:
    GlFramebuffer() = default;
    ~GlFramebuffer();
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    /// Makes the framebuffers width x height (each above 0, asserted) with `samples` (0 or 1: none) or, without
    /// samples, a texture target for `filterEdges`, remaking them when anything changed; with `onWindow` the plain
    /// target is the window's back buffer and only the scene's is made. False with the reason when GL refuses.
    bool ensure(int width, int height, int samples, bool filterEdges, bool onWindow, std::string& error);
    /// Binds the scene's framebuffer when there is one and `scene` asks for it, else the plain one.
    void bindForDrawing(bool scene) const;
    /// Copies the multisampled frame into the plain one and leaves the plain one bound for drawing (with
    /// edge filtering the renderer draws the plain one from sceneTexture() instead).
    void resolve() const;
    /// True when the scene is drawn into a framebuffer of its own beside the plain one.
    bool hasSceneTarget() const { return multi_ != 0 || filtered_ != 0; }
    /// True when that framebuffer is the texture the edge filter reads.
    bool filtersEdges() const { return filtered_ != 0; }
    /// The scene's colour with edge filtering (0 without).
    GLuint sceneTexture() const { return filteredColor_; }
    /// The framebuffer holding the finished frame (0: the window's back buffer).
    GLuint readable() const { return plain_; }
    /// Pixels across, 0 before ensure() succeeded.
    int width() const { return width_; }
    /// Pixels up, 0 before ensure() succeeded.
    int height() const { return height_; }

private:
    void release();

    GLuint plain_ = 0;
    GLuint plainColor_ = 0;
    GLuint plainDepth_ = 0;
    GLuint multi_ = 0;
    GLuint multiColor_ = 0;
    GLuint multiDepth_ = 0;
    GLuint filtered_ = 0;
    GLuint filteredColor_ = 0; ///< a texture
    GLuint filteredDepth_ = 0;
    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
    bool filterEdges_ = false;
    bool onWindow_ = false;
};

/// Reads the colour of `framebuffer` (0: the window's back buffer), rows bottom-up, RGBA8.
std::vector<std::uint8_t> readPixels(GLuint framebuffer, int width, int height);

} // namespace platform::gl
