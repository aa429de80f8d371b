/*
 * Keeps one GL texture per Texture id and uploads pixels only when a draw needs them. Binding
 * finds or creates the entry, stamps it with the frame number and uploads again if the texture's
 * version has changed; eviction later goes by that stamp. Binding by name resolves the name first
 * and falls back to a white texel, which leaves a shader's colour product unchanged. The GL
 * context must be current for these calls and at destruction.
 */
#include "platform/render/gl/GlTextureCache.h"

#include "platform/core/Log.h"
#include "platform/render/gl/MipChain.h"

#include <algorithm>
#include <cmath>

namespace platform::gl {
namespace {

TexturePtr makeDot() {
    constexpr int kSize = 64;
    auto dot = std::make_shared<Texture>("(particle dot)", kSize, kSize, Color{1, 1, 1, 0});
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Sampling at pixel centres keeps the dot symmetric: columns 0 and 63 give -0.984 and
            // 0.984. At distance 0.75 from the middle, edge is 0.25 and alpha 0.5; the corners lie
            // beyond 1 and clamp to 0.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            const float edge = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // Solid in the middle, fading over the outer half: reads as a round soft particle at any size.
            dot->setPixel(x, y, {1, 1, 1, std::min(1.0f, edge * 2.0f)});
        }
    }
    return dot;
}

} // namespace

GlTextureCache::GlTextureCache()
    : white_(std::make_shared<Texture>("(white)", 1, 1, Color::white())), dot_(makeDot()) {}

GlTextureCache::~GlTextureCache() {
    for (auto& [key, entry] : textures_) {
        glDeleteTextures(1, &entry.id);
    }
}

// Leaves the texture bound to the active unit, which bind() relies on.
void GlTextureCache::upload(const Texture& texture, Entry& entry) {
    if (entry.id == 0) {
        glGenTextures(1, &entry.id);
    }
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels().data());
    const bool linear = texture.filter() == TextureFilter::Linear;
    int levels = 1;
    if (linear) {
        for (const MipLevel& level : mipChainBelow(texture.pixels(), texture.width(), texture.height())) {
            glTexImage2D(GL_TEXTURE_2D, levels++, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         level.rgba.data());
        }
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    // Caps sampling at the levels just written, since a re-upload at a smaller size can leave old,
    // deeper levels behind. With nearest filtering the cap is 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = texture.wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    entry.version = texture.version();
    ++uploads_;
}

void GlTextureCache::bind(const Texture& texture, std::uint64_t frame) {
    Entry& entry = textures_[texture.id()];
    entry.lastUsed = frame;
    if (entry.id == 0 || entry.version != texture.version()) {
        upload(texture, entry);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, entry.id);
}

TexturePtr GlTextureCache::resolve(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    TexturePtr texture = TextureLibrary::findQuietly(name);
    // Each missing name is logged once, but the lookup runs every time, so a texture registered
    // later is still found.
    if (texture == nullptr && !reportedMissing_.contains(name)) {
        reportedMissing_.emplace(name);
        Log::error("texture '" + std::string(name) + "' is not known; drawn without it");
    }
    return texture;
}

void GlTextureCache::bindNamed(std::string_view name, std::uint64_t frame) {
    const TexturePtr texture = resolve(name);
    bind(texture != nullptr ? *texture : *white_, frame);
}

void GlTextureCache::evictUnused(std::uint64_t frame, std::uint64_t maxAge) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // The subtraction is unsigned, so frame must not be behind lastUsed or the age wraps to a
        // huge value. With maxAge 10, an entry last used in frame 100 goes at 111, not 110.
        if (frame - it->second.lastUsed > maxAge) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform::gl
