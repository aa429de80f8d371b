/*
 * Turns strings into white textures with the glyph coverage in alpha, and caches both the opened
 * fonts and the finished images. render() looks up an image by its text and layout arguments; on a
 * miss rasterise() gets a font, breaks the text into lines, measures them and copies each line's
 * alpha into one pixel buffer. SDL_ttf is started by the first request for a font, so measuring
 * can start it too. endFrame() advances the frame counter that render() stamps on each image it
 * returns, and trim() drops images by the age of that stamp.
 */
#include "platform/render/TextRenderer.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// Gives one line more than there are newlines, empty ones included: "a\n" becomes "a" and "", and
// an empty text becomes one empty line.
std::vector<std::string> splitHard(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + 1;
    }
}

} // namespace

TextRenderer::TextRenderer(std::string regularFont, std::string boldFont)
    : paths_{std::move(regularFont), std::move(boldFont)} {}

// Fonts must be closed before TTF_Quit(), which runs only if this renderer's own TTF_Init()
// succeeded.
TextRenderer::~TextRenderer() {
    for (auto& [key, font] : fonts_) {
        TTF_CloseFont(font);
    }
    if (ttfStarted_) {
        TTF_Quit();
    }
}

TextRenderer& TextRenderer::shared() {
    static TextRenderer renderer;
    return renderer;
}

// Opens each face and size once and keeps it until destruction. A failed open marks the whole
// face, so later requests for it at any size return nullptr without another log line.
TTF_Font* TextRenderer::font(int pixelSize, FontStyle style) {
    const int face = style == FontStyle::Bold ? 1 : 0;
    if (failed_[face]) {
        return nullptr;
    }
    const auto key = std::make_pair(face, pixelSize);
    if (const auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second;
    }
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            Log::error(std::string("text cannot be drawn: ") + TTF_GetError());
            failed_[0] = failed_[1] = true;
            return nullptr;
        }
        ttfStarted_ = true;
    }
    // SDL_ttf sizes fonts in points at 72 dpi, which is one pixel per point: the em size in pixels.
    TTF_Font* opened = TTF_OpenFont(paths_[face].c_str(), pixelSize);
    if (opened == nullptr) {
        Log::error("font " + paths_[face] + " cannot be opened: " + TTF_GetError());
        failed_[face] = true;
        return nullptr;
    }
    fonts_.emplace(key, opened);
    return opened;
}

int TextRenderer::widthOf(TTF_Font* font, const std::string& line) const {
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font, line.c_str(), &w, &h);
    return w;
}

std::vector<std::string> TextRenderer::breakLines(std::string_view text, int pixelSize, FontStyle style,
                                                  int wrapWidth) {
    std::vector<std::string> hard = splitHard(text);
    TTF_Font* f = font(std::max(pixelSize, 1), style);
    // Without a font nothing can be measured, so the text still breaks at its newlines but does
    // not wrap.
    if (wrapWidth <= 0 || f == nullptr) {
        return hard;
    }
    std::vector<std::string> lines;
    for (const std::string& paragraph : hard) {
        std::string line;
        std::size_t at = 0;
        // The <= lets an empty paragraph, or the empty word after a trailing space, take one pass;
        // at then becomes size + 1 and ends the loop.
        while (at <= paragraph.size()) {
            const std::size_t space = paragraph.find(' ', at);
            const std::size_t end = space == std::string::npos ? paragraph.size() : space;
            const std::string word = paragraph.substr(at, end - at);
            const std::string candidate = line.empty() ? word : line + " " + word;
            // With a wrap width of 100, if "aa" is 60 wide and "aa bb" is 125, "aa" is pushed and
            // "bb" starts the next line. A first word is taken unmeasured, so one that is too long
            // cannot push an empty line before it.
            if (!line.empty() && widthOf(f, candidate) > wrapWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            at = end + 1;
        }
        lines.push_back(line);
    }
    return lines;
}

const TextImage& TextRenderer::render(std::string_view text, int pixelSize, FontStyle style, int wrapWidth,
                                      LineAlign align) {
    // Clamped before the key is built, so wrap widths of -5 and 0 share one cache entry.
    pixelSize = std::max(pixelSize, 1);
    wrapWidth = std::max(wrapWidth, 0);
    Key key{std::string(text), pixelSize, static_cast<int>(style), wrapWidth, static_cast<int>(align)};
    auto it = images_.find(key);
    if (it == images_.end()) {
        // An image without a texture is cached as well. Map entries do not move on insertion, so
        // references handed out earlier stay good.
        it = images_.emplace(std::move(key), Cached{rasterise(text, pixelSize, style, wrapWidth, align), 0}).first;
    }
    it->second.usedAt = frame_;
    return it->second.image;
}

TextImage TextRenderer::rasterise(std::string_view text, int pixelSize, FontStyle style, int wrapWidth,
                                  LineAlign align) {
    TextImage image;
    TTF_Font* f = font(pixelSize, style);
    if (f == nullptr) {
        return image;
    }
    ++rasterised_;
    image.lineHeight = TTF_FontLineSkip(f);
    const std::vector<std::string> lines = breakLines(text, pixelSize, style, wrapWidth);
    int width = 0;
    for (const std::string& line : lines) {
        image.lineWidths.push_back(widthOf(f, line));
        width = std::max(width, image.lineWidths.back());
    }
    // Nothing visible to draw: the texture stays null, but the line widths and line height are
    // already filled in.
    if (width == 0) {
        return image;
    }
    const int height = image.lineHeight * static_cast<int>(lines.size());
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = pixels[i + 1] = pixels[i + 2] = 255; // white under zero alpha: no dark fringes when filtered
    }
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // A blank line has nothing to copy, yet keeps its height because each line's top is
        // computed from n.
        if (lines[n].empty()) {
            continue;
        }
        SDL_Surface* drawn = TTF_RenderUTF8_Blended(f, lines[n].c_str(), SDL_Color{255, 255, 255, 255});
        // Converting to ARGB8888 puts alpha in the top 8 bits of each 32-bit pixel, which the
        // shift by 24 below relies on.
        SDL_Surface* argb = drawn != nullptr ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        SDL_FreeSurface(drawn);
        if (argb == nullptr) {
            Log::error("text '" + lines[n] + "' cannot be drawn: " + TTF_GetError());
            continue;
        }
        const int slack = width - image.lineWidths[n];
        const int x0 = align == LineAlign::Left ? 0 : align == LineAlign::Center ? slack / 2 : slack;
        const int top = static_cast<int>(n) * image.lineHeight;
        SDL_LockSurface(argb);
        // Rows beyond the line height are cut off, so a tall glyph surface cannot write into the
        // next line or, on the last line, outside the buffer.
        for (int y = 0; y < std::min(argb->h, image.lineHeight); ++y) {
            // pitch counts bytes and may include padding, so the row is found on a byte pointer
            // before the cast to pixels.
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                     static_cast<std::ptrdiff_t>(y) * argb->pitch);
            // Texture rows run bottom-up, surface rows top-down.
            const int ty = height - 1 - (top + y);
            for (int x = 0; x < argb->w && x0 + x < width; ++x) {
                pixels[(static_cast<std::size_t>(ty) * static_cast<std::size_t>(width) + x0 + x) * 4 + 3] =
                    static_cast<std::uint8_t>(row[x] >> 24);
            }
        }
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
    }
    image.texture = std::make_shared<Texture>("text:" + std::string(text), width, height, std::move(pixels));
    return image;
}

// Rasterises nothing and leaves the image cache alone. An empty text measures 0 wide but one line
// high.
Vector2 TextRenderer::measure(std::string_view text, int pixelSize, FontStyle style) {
    TTF_Font* f = font(std::max(pixelSize, 1), style);
    if (f == nullptr) {
        return {};
    }
    const std::vector<std::string> lines = splitHard(text);
    int width = 0;
    for (const std::string& line : lines) {
        width = std::max(width, widthOf(f, line));
    }
    return {static_cast<float>(width), static_cast<float>(TTF_FontLineSkip(f) * static_cast<int>(lines.size()))};
}

int TextRenderer::lineHeight(int pixelSize, FontStyle style) {
    TTF_Font* f = font(std::max(pixelSize, 1), style);
    return f != nullptr ? TTF_FontLineSkip(f) : 0;
}

// With frames = 60, an image last used at frame 100 survives while the counter is at most 160 and
// goes at 161. usedAt is never ahead of frame_, so the unsigned subtraction cannot wrap. A
// negative count acts as 0, which keeps only images used since the last endFrame().
void TextRenderer::trim(int frames) {
    std::erase_if(images_, [&](const auto& entry) {
        return frame_ - entry.second.usedAt > static_cast<std::uint64_t>(std::max(frames, 0));
    });
}

} // namespace platform
