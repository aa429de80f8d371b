#pragma once

// Where a frame is drawn. The plain target holds the finished frame: the renderer's own colour and
// depth framebuffer in a headless run, the window's back buffer (framebuffer 0) in a windowed one.
// With samples, a multisampled framebuffer of the same size sits beside it for the scene's geometry
// and is resolved into the plain target before the UI draws on top.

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

    /// Makes the framebuffers width x height (each above 0, asserted) with `samples` (0 or 1: none), remaking them when
    /// any of the three changed; with `onWindow` the plain target is the window's back buffer and only the multisampled
    /// one is made. False with the reason when GL refuses.
    bool ensure(int width, int height, int samples, bool onWindow, std::string& error);
    /// Binds the multisampled framebuffer when there is one and `multisampled` asks for it, else the
    /// plain one.
    void bindForDrawing(bool multisampled) const;
    /// Copies the multisampled frame into the plain one and leaves the plain one bound for drawing.
    void resolve() const;
    /// True when a multisampled framebuffer exists beside the plain one.
    bool multisampled() const { return multi_ != 0; }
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
    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
    bool onWindow_ = false;
};

/// Reads the colour of `framebuffer` (0: the window's back buffer), rows bottom-up, RGBA8.
std::vector<std::uint8_t> readPixels(GLuint framebuffer, int width, int height);

} // namespace platform::gl
