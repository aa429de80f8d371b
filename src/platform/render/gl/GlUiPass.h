#pragma once

// The screen-space pass drawn over every camera: the UI's draw list (platform/ui/UiDrawList.h) as
// textured, tinted quads in pixels (origin bottom-left), batched so that consecutive quads with the
// same texture and clip rect go in one draw. Items are drawn in list order, so later ones cover earlier.
//
//   - an image without a sprite is its colour over its rect; with a sprite, the sprite tinted by the
//     colour. Simple and Filled images take their quad from imageQuad() (preserveAspect and the fill cut
//     both the quad and its uv); a Sliced image with a sprite border is nine quads that keep the border
//     at its pixel size (shrunk alike when the rect is smaller than the two borders).
//   - a text is its TextRenderer image (white glyphs) tinted by the colour, wrapped at the rect's width
//     and placed in the rect by its alignment; with bestFit the largest whole pixel size between the
//     item's minimum and maximum whose wrapped lines fit the rect. An unturned text lands on whole
//     pixels, so glyphs stay crisp.
//   - a clipped item is cut by its clip rect (scissor).

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/GlQuadBuffers.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/ui/UiDrawList.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace platform {
class Engine;
class TextRenderer;
} // namespace platform

namespace platform::gl {

class GlUiPass {
public:
    GlUiPass();
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    /// Draws the frame's UI draw list; returns the draw calls made.
    int draw(int width, int height, const GlProgram& program, GlTextureCache& textures, std::uint64_t frame);

private:
    using Vertex = QuadVertex;
    struct Batch {
        const Texture* texture;
        bool clipped;
        UiRect clip;
        int firstQuad;
        int quads;
    };
    /// An item's rect as an origin and two edge vectors, so turned elements work like straight ones.
    struct Frame {
        Vector2 origin;
        Vector2 across;
        Vector2 up;
        Vector2 at(float u, float v) const { return origin + across * u + up * v; }
    };

    void addQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uv, Color color,
                 const Texture* texture, const UiDrawItem& item);
    void addImage(const UiDrawItem& item, GlTextureCache& textures);
    void addSliced(const UiDrawItem& item, const Frame& frame, const Texture& sprite);
    void addText(const UiDrawItem& item);
    int bestFitSize(const UiDrawItem& item, float width, float height);
    void ensureIndices(int quads);
    int flush(int width, int height, const GlProgram& program, GlTextureCache& textures, std::uint64_t frame);

    GlQuadBuffers buffers_;
    int indexQuads_ = 0;
    std::vector<UiDrawItem> items_;
    std::vector<TexturePtr> held_; ///< textures of this frame's batches, alive until the flush
    std::vector<Vertex> scratch_;
    std::vector<Batch> batches_;
    using FitKey = std::tuple<std::string, bool, int, int, int, int>;
    std::map<FitKey, int> fits_;
};

} // namespace platform::gl
