/*
 * Manages the render targets a frame is drawn into: a plain one, plus either a multisampled one or
 * a texture-backed one for the edge filter. ensure rebuilds them when the request changes, and
 * must succeed before bindForDrawing and resolve are used. The scene is drawn into the extra
 * target when there is one, resolve copies multisampled colour into the plain target, and later
 * drawing lands there. A plain_ of 0 stands for the window, so drawing to the window needs no
 * plain target of its own.
 */
#include "platform/render/gl/GlFramebuffer.h"

#include <cassert>

namespace platform::gl {
namespace {

// The generated names go straight into the caller's variables, so when this fails the caller can
// still delete them with release().
bool makeTarget(GLuint& framebuffer, GLuint& color, GLuint& depth, int width, int height, int samples,
                std::string& error) {
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &color);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    if (samples > 1) {
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    if (samples > 1) {
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = "the offscreen framebuffer is incomplete (status " + std::to_string(status) + ")";
        return false;
    }
    return true;
}

// A single-sampled target whose colour is a texture read with bilinear filtering, clamped at the edges.
bool makeTextureTarget(GLuint& framebuffer, GLuint& color, GLuint& depth, int width, int height, std::string& error) {
    glGenFramebuffers(1, &framebuffer);
    glGenTextures(1, &color);
    glGenRenderbuffers(1, &depth);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and not sample.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = "the scene's framebuffer is incomplete (status " + std::to_string(status) + ")";
        return false;
    }
    return true;
}

} // namespace

GlFramebuffer::~GlFramebuffer() {
    release();
}

void GlFramebuffer::release() {
    const GLuint framebuffers[] = {plain_, multi_, filtered_};
    const GLuint renderbuffers[] = {plainColor_, plainDepth_, multiColor_, multiDepth_, filteredDepth_};
    // GL ignores names of 0 when deleting, so targets that were not made, or a second call, need
    // no checks.
    glDeleteFramebuffers(3, framebuffers);
    glDeleteRenderbuffers(5, renderbuffers);
    glDeleteTextures(1, &filteredColor_);
    plain_ = plainColor_ = plainDepth_ = multi_ = multiColor_ = multiDepth_ = 0;
    filtered_ = filteredColor_ = filteredDepth_ = 0;
    width_ = height_ = samples_ = 0;
    filterEdges_ = false;
}

bool GlFramebuffer::ensure(int width, int height, int samples, bool filterEdges, bool onWindow, std::string& error) {
    assert(width > 0 && height > 0 && "a frame has pixels");
    // Requests that mean the same are made equal before comparing: 1 sample becomes 0, and
    // multisampling wins over the edge filter, so 4 samples with filterEdges adds only the
    // multisampled target.
    samples = samples > 1 ? samples : 0;
    filterEdges = filterEdges && samples == 0;
    if (width_ != 0 && width == width_ && height == height_ && samples == samples_ && filterEdges == filterEdges_ &&
        onWindow == onWindow_) {
        return true;
    }
    release();
    if (!onWindow && !makeTarget(plain_, plainColor_, plainDepth_, width, height, 0, error)) {
        release();
        return false;
    }
    if (samples > 1 && !makeTarget(multi_, multiColor_, multiDepth_, width, height, samples, error)) {
        release();
        return false;
    }
    if (filterEdges && !makeTextureTarget(filtered_, filteredColor_, filteredDepth_, width, height, error)) {
        release();
        return false;
    }
    // Recorded only after every target is complete, so a failure leaves width_ at 0 and the next
    // call builds again, even for the same size.
    width_ = width;
    height_ = height;
    samples_ = samples;
    filterEdges_ = filterEdges;
    onWindow_ = onWindow;
    return true;
}

void GlFramebuffer::bindForDrawing(bool scene) const {
    // At most one of the two exists, as ensure rules out having both; without either, the scene
    // goes straight to plain_.
    const GLuint own = multi_ != 0 ? multi_ : filtered_;
    glBindFramebuffer(GL_FRAMEBUFFER, scene && own != 0 ? own : plain_);
}

void GlFramebuffer::resolve() const {
    if (multi_ != 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multi_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain_);
        // Source and destination rectangles match, as a multisample resolve requires. An
        // edge-filtered scene is not copied here; drawing it into the plain target is the filter
        // pass's job.
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, plain_);
}

std::vector<std::uint8_t> readPixels(GLuint framebuffer, int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // The window's framebuffer has no colour attachments, so its back buffer is named instead. The
    // source must be single-sampled, since glReadPixels fails on a multisampled framebuffer.
    glReadBuffer(framebuffer == 0 ? GL_BACK : GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return pixels;
}

} // namespace platform::gl
