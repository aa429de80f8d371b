#pragma once

// Textures: RGBA8 images in CPU memory and the registry that names them. The game never talks to the
// GPU: a material names its main texture ("_MainTex"), the UI names its sprites, and the GL renderer
// looks the name up here and uploads the image on first use (again whenever its version() moves on).
//
// Pixels are 4 bytes each (red, green, blue, alpha, straight, not premultiplied), rows from the bottom
// up: pixel (0, 0) is the bottom-left corner and uv (0, 0) samples it, as a mesh's uv expects. A sprite
// may carry a border: the pixels at each edge that a sliced UI image keeps unscaled while the middle
// stretches (a rounded button keeps its round corners at any size).
//
// Ownership: textures are shared through std::shared_ptr<Texture>. TextureLibrary keeps every
// registered texture alive until it is replaced or cleared; textures costly to make (procedural sprites)
// may be registered lazily and are painted on their first find. Main thread only.
//
//     auto dot = std::make_shared<platform::Texture>("dot", 16, 16, platform::Color::white());
//     platform::TextureLibrary::add(dot);
//     material->setMainTexture("dot");

#include "platform/math/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// How a texture is sampled between texels.
enum class TextureFilter { Linear, Nearest };
/// What uv outside 0..1 samples.
enum class TextureWrap { Clamp, Repeat };

/// Pixels at each edge of a sprite that a sliced image keeps at their own size; all 0 for none.
struct TextureBorder {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    /// True when any edge is kept.
    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    friend bool operator==(const TextureBorder&, const TextureBorder&) = default;
};

class Texture {
public:
    /// A width x height image (each at least 1, asserted) filled with `fill`.
    Texture(std::string name, int width, int height, Color fill = Color::clear());
    /// An image from RGBA8 bytes, rows bottom-up; a byte count other than 4 x width x height asserts.
    Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

    /// Decodes PNG or JPEG bytes (SDL2_image) into a texture; nullptr with one log line when they do not decode.
    static std::shared_ptr<Texture> decode(std::string name, std::span<const std::uint8_t> bytes);
    /// As decode, but writes no log line: on failure `error` says why, for callers with a line of their own.
    static std::shared_ptr<Texture> tryDecode(std::string name, std::span<const std::uint8_t> bytes,
                                              std::string& error);

    /// Unique per texture for the life of the process; the GL cache keys on it.
    std::uint64_t id() const { return id_; }
    /// The registry name, for lookups and logs.
    const std::string& name() const { return name_; }
    /// Width in pixels, at least 1.
    int width() const { return width_; }
    /// Height in pixels, at least 1.
    int height() const { return height_; }

    /// RGBA8, rows bottom-up, 4 x width x height bytes.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    /// Writable pixels; counts as a change (version() moves on), so the renderer uploads again.
    std::span<std::uint8_t> editPixels();
    /// The pixel at (x, y) from the bottom-left as 0..1 channels; outside the image asserts.
    Color getPixel(int x, int y) const;
    /// Writes one pixel (channels clamped to 0..1 and rounded); outside the image asserts.
    void setPixel(int x, int y, Color color);

    /// Bumped by every change to the pixels or the sampling settings.
    std::uint64_t version() const { return version_; }

    /// Linear unless set; linear textures are mipmapped when drawn smaller.
    TextureFilter filter() const { return filter_; }
    /// Sets the filter.
    void setFilter(TextureFilter filter);
    /// Clamp unless set.
    TextureWrap wrap() const { return wrap_; }
    /// Sets the wrap mode.
    void setWrap(TextureWrap wrap);
    /// The kept edges of a sliced image; none unless set.
    const TextureBorder& border() const { return border_; }
    /// Sets the kept edges (each clamped to 0..the image's size).
    void setBorder(TextureBorder border);

private:
    std::uint64_t id_;
    std::string name_;
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
    TextureFilter filter_ = TextureFilter::Linear;
    TextureWrap wrap_ = TextureWrap::Clamp;
    TextureBorder border_;
};

/// How materials, sprites and caches hold textures.
using TexturePtr = std::shared_ptr<Texture>;

/// The textures the game knows by name; a leading "Textures/" in a name is ignored. Main thread only.
class TextureLibrary {
public:
    /// Registers a texture under its own name, replacing any of that name.
    static void add(TexturePtr texture);
    /// Registers a texture that `make` paints on the first find of `name`, replacing any of that name.
    static void addLazy(std::string name, std::function<TexturePtr()> make);
    /// The texture of this name, made now if registered lazily; nullptr with one log line when unknown.
    static TexturePtr find(std::string_view name);
    /// The texture of this name, or nullptr without a log line (for callers with their own fallback).
    static TexturePtr findQuietly(std::string_view name);
    /// True when a texture of this name is registered (made or not); writes nothing.
    static bool contains(std::string_view name);
    /// Every registered name, sorted.
    static std::vector<std::string> names();
    /// Forgets every texture; holders keep theirs alive.
    static void clear();
};

} // namespace platform
