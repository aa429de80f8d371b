/*
 * Holds images in CPU memory and a by-name table that hands them out. Encoded bytes go through
 * tryDecode, which flips them into bottom-up rows and feeds the byte constructor; painted images
 * start from the fill constructor. The editing calls move a version number on, which is how a
 * cache can tell its copy is stale. The table is one function-local map shared by the library's
 * static methods, and a lazy entry in it turns into a real texture inside findQuietly, which find
 * wraps with a log line.
 */
#include "platform/render/Texture.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <map>

namespace platform {
namespace {

constexpr std::string_view kFolder = "Textures/";

std::uint64_t nextTextureId() {
    static std::uint64_t counter = 0;
    return ++counter;
}

std::uint8_t toByte(float channel) {
    // Clamping first keeps the cast in range, and lround rounds halves up: 0.5 gives 127.5 and so
    // 128, while 1.7 gives 255.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Either texture or make is set until make has run; after that make is empty and texture holds
// whatever it returned, null included.
struct Entry {
    TexturePtr texture;
    std::function<TexturePtr()> make;
};

std::map<std::string, Entry, std::less<>>& registry() {
    // Built on first use, so registering from another file's static initialiser works; std::less<>
    // lets a string_view be looked up without building a string.
    static std::map<std::string, Entry, std::less<>> textures;
    return textures;
}

std::string_view withoutFolder(std::string_view name) {
    return name.starts_with(kFolder) ? name.substr(kFolder.size()) : name;
}

} // namespace

Texture::Texture(std::string name, int width, int height, Color fill)
    : id_(nextTextureId()), name_(std::move(name)), width_(width), height_(height) {
    assert(width >= 1 && height >= 1);
    const std::uint8_t texel[4] = {toByte(fill.r), toByte(fill.g), toByte(fill.b), toByte(fill.a)};
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        std::memcpy(&pixels_[i], texel, 4);
    }
}

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : id_(nextTextureId()), name_(std::move(name)), width_(width), height_(height), pixels_(std::move(rgba)) {
    assert(width >= 1 && height >= 1);
    assert(pixels_.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
}

std::shared_ptr<Texture> Texture::decode(std::string name, std::span<const std::uint8_t> bytes) {
    std::string error;
    // Copied because name is moved into tryDecode before the log line needs it.
    const std::string label = name;
    auto texture = tryDecode(std::move(name), bytes, error);
    if (texture == nullptr) {
        Log::error("texture '" + label + "' " + error);
    }
    return texture;
}

std::shared_ptr<Texture> Texture::tryDecode(std::string name, std::span<const std::uint8_t> bytes, std::string& error) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close source whether or not decoding succeeds, so no path here frees
    // it.
    SDL_Surface* decoded = source != nullptr ? IMG_Load_RW(source, 1) : nullptr;
    if (decoded == nullptr) {
        error = std::string("does not decode: ") + IMG_GetError();
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (rgba == nullptr) {
        error = std::string("does not convert: ") + SDL_GetError();
        return nullptr;
    }
    // Files store the top row first; textures keep the bottom row first.
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, as SDL may pad them, but stored tightly; with a height of 4,
        // row 0 lands at row 3.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::memcpy(&pixels[static_cast<std::size_t>(rgba->h - 1 - y) * rowBytes], row, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    auto texture = std::make_shared<Texture>(std::move(name), rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return texture;
}

std::span<std::uint8_t> Texture::editPixels() {
    // Counted when the span is handed out, not when it is written, so take a fresh span for each
    // round of edits.
    ++version_;
    return pixels_;
}

Color Texture::getPixel(int x, int y) const {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    // At width 16, pixel (3, 2) starts at byte (2 * 16 + 3) * 4 = 140.
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::setPixel(int x, int y, Color color) {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x) * 4];
    p[0] = toByte(color.r);
    p[1] = toByte(color.g);
    p[2] = toByte(color.b);
    p[3] = toByte(color.a);
    ++version_;
}

void Texture::setFilter(TextureFilter filter) {
    filter_ = filter;
    ++version_;
}

void Texture::setWrap(TextureWrap wrap) {
    wrap_ = wrap;
    ++version_;
}

void Texture::setBorder(TextureBorder border) {
    border_ = {std::clamp(border.left, 0, width_), std::clamp(border.bottom, 0, height_),
               std::clamp(border.right, 0, width_), std::clamp(border.top, 0, height_)};
}

void TextureLibrary::add(TexturePtr texture) {
    assert(texture != nullptr);
    // The key is copied out before texture is moved from, since name() belongs to the texture.
    std::string name(withoutFolder(texture->name()));
    registry()[std::move(name)] = Entry{std::move(texture), nullptr};
}

void TextureLibrary::addLazy(std::string name, std::function<TexturePtr()> make) {
    assert(make != nullptr);
    registry()[std::string(withoutFolder(name))] = Entry{nullptr, std::move(make)};
}

TexturePtr TextureLibrary::findQuietly(std::string_view name) {
    auto& textures = registry();
    const auto it = textures.find(withoutFolder(name));
    if (it == textures.end()) {
        return nullptr;
    }
    Entry& entry = it->second;
    if (entry.texture == nullptr && entry.make != nullptr) {
        // Map references survive insertions, so make may register other textures meanwhile.
        // Dropping make afterwards frees its captures and means it runs once, even if it returned
        // null.
        entry.texture = entry.make();
        entry.make = nullptr;
    }
    return entry.texture;
}

TexturePtr TextureLibrary::find(std::string_view name) {
    TexturePtr texture = findQuietly(name);
    if (texture == nullptr) {
        Log::error("texture '" + std::string(name) + "' is not known");
    }
    return texture;
}

bool TextureLibrary::contains(std::string_view name) {
    return registry().contains(withoutFolder(name));
}

std::vector<std::string> TextureLibrary::names() {
    std::vector<std::string> out;
    for (const auto& entry : registry()) {
        out.push_back(entry.first);
    }
    return out;
}

void TextureLibrary::clear() {
    registry().clear();
}

} // namespace platform
