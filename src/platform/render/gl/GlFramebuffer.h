#pragma once

// The offscreen frame: a colour and depth framebuffer of the screen's size that a headless run draws
// into, optionally multisampled (then resolved into a plain one for reading). Window runs draw into the
// window's back buffer instead and need none of this.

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

    /// Makes the framebuffers width x height with `samples` (0 or 1: none), remaking them when either
    /// changed; false with the reason when GL refuses.
    bool ensure(int width, int height, int samples, std::string& error);
    /// Binds the framebuffer that draws go to.
    void bindForDrawing() const;
    /// Copies the multisampled frame into the readable one (nothing when not multisampled).
    void resolve() const;
    /// The framebuffer holding the finished frame.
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
};

/// Reads the colour of `framebuffer` (0: the window's back buffer), rows bottom-up, RGBA8.
std::vector<std::uint8_t> readPixels(GLuint framebuffer, int width, int height);

} // namespace platform::gl
