#pragma once

// GPU copies of textures, keyed by Texture::id(). bind() uploads a texture the first time it is drawn
// and again whenever its version() moved on; named textures are looked up in TextureLibrary, and a name
// that is not registered logs one line (once per name) and draws as plain white, so a missing sprite
// shows its colour instead of breaking the frame. Two built-ins need no registry: plain white (for
// untextured surfaces) and a soft round dot (particles without a texture).

#include "platform/render/Texture.h"
#include "platform/render/gl/GlShaders.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform::gl {

class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    /// Binds the texture to unit 0, uploading it first if new or changed.
    void bind(const Texture& texture, std::uint64_t frame);
    /// Binds the named texture, or white for an empty or unknown name (unknown ones log once).
    void bindNamed(std::string_view name, std::uint64_t frame);
    /// The named texture from the library, or nullptr (unknown names log once).
    TexturePtr resolve(std::string_view name);
    /// Binds plain white.
    void bindWhite(std::uint64_t frame) { bind(*white_, frame); }
    /// Binds the soft round particle dot.
    void bindParticleDot(std::uint64_t frame) { bind(*dot_, frame); }
    /// Frees textures last used before frame - maxAge.
    void evictUnused(std::uint64_t frame, std::uint64_t maxAge);

    /// Texture uploads (first ones and changes) so far.
    int uploads() const { return uploads_; }

private:
    struct Entry {
        GLuint id = 0;
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;
    };
    void upload(const Texture& texture, Entry& entry);

    std::unordered_map<std::uint64_t, Entry> textures_;
    std::set<std::string, std::less<>> reportedMissing_;
    TexturePtr white_;
    TexturePtr dot_;
    int uploads_ = 0;
};

} // namespace platform::gl
