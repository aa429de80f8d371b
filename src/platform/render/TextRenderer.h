#pragma once

// Text as images: TextRenderer rasterises strings with SDL2_ttf in DejaVu Sans into textures of white
// glyphs whose alpha is the coverage, so the UI tints them to any colour. The UI pass asks for a
// string at a pixel size (the font's em size in screen pixels) and draws the texture; the same string at
// the same size and wrap width comes back from a cache as the same texture, so a label that does not
// change costs nothing after its first frame. Layout code may measure without drawing.
//
// Lines: "\n" breaks a line; with a wrap width, words also wrap at that many pixels (a word longer than
// the width keeps a line of its own). Lines are aligned inside the texture (left, centred or right), which
// is as wide as the widest line; the UI places the texture in its rect.
//
// One shared instance serves the process (TextRenderer::shared()). A font that cannot be opened logs one
// line and every render gives nullptr; main thread only.

#include "platform/math/Vector2.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace platform {

/// Weights the text renderer has faces for.
enum class FontStyle { Regular, Bold };
/// Where shorter lines sit inside the texture's width.
enum class LineAlign { Left, Center, Right };

/// A rasterised string and where its lines lie.
struct TextImage {
    /// White glyphs in alpha; nullptr for an empty string or when no font could be opened.
    TexturePtr texture;
    /// Pixel width of each line, top line first.
    std::vector<int> lineWidths;
    /// Pixels from one line's top to the next's.
    int lineHeight = 0;
};

class TextRenderer {
public:
    /// The DejaVu Sans regular face the game uses.
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    /// Its bold face.
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    /// Renders from these font files.
    explicit TextRenderer(std::string regularFont = kRegularFont, std::string boldFont = kBoldFont);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// The process-wide renderer on DejaVu Sans.
    static TextRenderer& shared();

    /// The string at `pixelSize` (at least 1), wrapped at `wrapWidth` pixels when above 0; cached by all
    /// five arguments. The reference stays valid until trim() drops it.
    const TextImage& render(std::string_view text, int pixelSize, FontStyle style = FontStyle::Regular,
                            int wrapWidth = 0, LineAlign align = LineAlign::Left);
    /// The lines the string breaks into at this size and wrap width (as render() breaks them).
    std::vector<std::string> breakLines(std::string_view text, int pixelSize, FontStyle style, int wrapWidth);
    /// Width and height in pixels the string would take (lines broken at "\n" only); (0, 0) without a font.
    Vector2 measure(std::string_view text, int pixelSize, FontStyle style = FontStyle::Regular);
    /// Pixels from one line's top to the next's at this size; 0 without a font.
    int lineHeight(int pixelSize, FontStyle style = FontStyle::Regular);

    /// Drops cached images not asked for in the last `frames` calls of endFrame(); the renderer calls
    /// endFrame once per drawn frame.
    void trim(int frames);
    /// Counts a frame for trim().
    void endFrame() { ++frame_; }
    /// Images held in the cache.
    int cachedCount() const { return static_cast<int>(images_.size()); }
    /// Images rasterised since construction (cache misses).
    int rasterisedCount() const { return rasterised_; }

private:
    TTF_Font* font(int pixelSize, FontStyle style);
    TextImage rasterise(std::string_view text, int pixelSize, FontStyle style, int wrapWidth, LineAlign align);
    int widthOf(TTF_Font* font, const std::string& line) const;

    using Key = std::tuple<std::string, int, int, int, int>;
    struct Cached {
        TextImage image;
        std::uint64_t usedAt = 0;
    };
    std::string paths_[2];
    bool failed_[2] = {false, false};
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::map<Key, Cached, std::less<>> images_;
    std::uint64_t frame_ = 0;
    int rasterised_ = 0;
    bool ttfStarted_ = false;
    TextImage none_;
};

} // namespace platform
