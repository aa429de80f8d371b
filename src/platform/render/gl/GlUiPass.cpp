/*
 * Turns the UI draw list into vertices and batches on the CPU, then hands them to OpenGL together.
 * draw() refills items_, and addImage() and addText() reduce each visible item to quads, which
 * addQuad() appends to scratch_ while extending the last batch or opening a new one. flush()
 * uploads scratch_ once, makes one draw call per batch and empties scratch_, batches_ and held_.
 * Batches hold raw texture pointers, so held_ shares ownership of those textures until the draws
 * are made. The index buffer and the best-fit answers in fits_ carry over between frames.
 */
#include "platform/render/gl/GlUiPass.h"

#include "platform/render/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform::gl {
namespace {

// Best-fit answers are kept per string and rect; a screen of changing texts would grow the map forever.
constexpr std::size_t kMaxFits = 512;

// The rects count only when both items are clipped, so two unclipped items match whatever their
// clip fields hold.
bool sameClip(bool clippedA, const UiRect& a, bool clippedB, const UiRect& b) {
    return clippedA == clippedB && (!clippedA || a == b);
}

LineAlign lineAlignOf(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
        return LineAlign::Left;
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
        return LineAlign::Center;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
        break;
    }
    return LineAlign::Right;
}

// Where the text's box sits along an axis, as a fraction of the slack: 0 at the start, 1 at the end.
float horizontalPlace(TextAnchor anchor) {
    switch (lineAlignOf(anchor)) {
    case LineAlign::Left:
        return 0.0f;
    case LineAlign::Center:
        return 0.5f;
    case LineAlign::Right:
        break;
    }
    return 1.0f;
}

// The y axis points up, so the lower anchors sit at 0 and the upper ones, which take the default
// branch, at 1.
float verticalPlace(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
        return 0.0f;
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
        return 0.5f;
    default:
        break;
    }
    return 1.0f;
}

} // namespace

GlUiPass::GlUiPass() = default;

GlUiPass::~GlUiPass() = default;

int GlUiPass::draw(int width, int height, const GlProgram& program, GlTextureCache& textures, std::uint64_t frame) {
    UiDrawList::build(items_);
    for (const UiDrawItem& item : items_) {
        // Dropped here, a fully transparent item cannot split a batch, look up a sprite or cost a
        // text rendering.
        if (item.color.a <= 0.0f) {
            continue;
        }
        if (item.kind == UiDrawKind::Image) {
            addImage(item, textures);
        } else {
            addText(item);
        }
    }
    return flush(width, height, program, textures, frame);
}

void GlUiPass::addQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uv, Color color,
                       const Texture* texture, const UiDrawItem& item) {
    // Each quad adds four vertices, so the count so far gives this quad's number: with 12 vertices
    // stored it is quad 3.
    const int quad = static_cast<int>(scratch_.size() / 4);
    // Only the last batch may grow. Joining an earlier one with the same texture would draw this
    // quad beneath the items listed in between.
    if (batches_.empty() || batches_.back().texture != texture ||
        !sameClip(batches_.back().clipped, batches_.back().clip, item.clipped, item.clipRect)) {
        batches_.push_back({texture, item.clipped, item.clipRect, quad, 0});
    }
    ++batches_.back().quads;
    for (int k = 0; k < 4; ++k) {
        scratch_.push_back(Vertex{corners[k].x, corners[k].y, 0, color.r, color.g, color.b, color.a, uv[k].x, uv[k].y});
    }
}

void GlUiPass::addImage(const UiDrawItem& item, GlTextureCache& textures) {
    const TexturePtr sprite = textures.resolve(item.sprite);
    if (sprite != nullptr) {
        held_.push_back(sprite);
    }
    // Corner 3 ends the across edge and corner 1 the up edge. Corner 2 is not read, so the rect is
    // taken to be a parallelogram.
    const Frame frame{item.corners[0], item.corners[3] - item.corners[0], item.corners[1] - item.corners[0]};
    if (item.imageType == ImageType::Sliced && sprite != nullptr && sprite->border().any()) {
        addSliced(item, frame, *sprite);
        return;
    }
    const float aspect =
        sprite != nullptr ? static_cast<float>(sprite->width()) / static_cast<float>(sprite->height()) : 0.0f;
    const UiQuad quad = imageQuad(item, aspect);
    // A null sprite travels on as a null texture, which flush() replaces with white, leaving the
    // item's plain colour.
    addQuad(quad.corners, quad.uv, item.color, sprite.get(), item);
}

// Three columns by three rows come from four cut points per axis, kept once as fractions of the
// rect and once as fractions of the sprite. Corner k of each quad pairs the same cut in both
// lists.
void GlUiPass::addSliced(const UiDrawItem& item, const Frame& frame, const Texture& sprite) {
    const TextureBorder& b = sprite.border();
    // The floor keeps the divisions below finite for a collapsed rect.
    const float w = std::max(frame.across.magnitude(), 1e-6f);
    const float h = std::max(frame.up.magnitude(), 1e-6f);
    // Borders of 20 + 20 in a rect 30 wide give a fit of 0.75: each border shrinks to 15 pixels
    // and the middle to nothing. The inner max avoids dividing by zero on an axis without borders.
    const float fitX = std::min(1.0f, w / static_cast<float>(std::max(b.left + b.right, 1)));
    const float fitY = std::min(1.0f, h / static_cast<float>(std::max(b.bottom + b.top, 1)));
    // Cut points as fractions of the rect, and of the sprite for the uv.
    const float xs[4] = {0, b.left * fitX / w, 1 - b.right * fitX / w, 1};
    const float ys[4] = {0, b.bottom * fitY / h, 1 - b.top * fitY / h, 1};
    const auto tw = static_cast<float>(sprite.width());
    const auto th = static_cast<float>(sprite.height());
    // These cuts leave out the fit factors: a shrunk border still shows all of its texels, only
    // smaller.
    float us[4] = {0, b.left / tw, 1 - b.right / tw, 1};
    float vs[4] = {0, b.bottom / th, 1 - b.top / th, 1};
    // A middle squeezed below its texel size would be minified and sampled from a blurry mip level, so
    // a sliver of middle shows as a pale seam beside the sharp borders. The middle only stretches, so a
    // band of it one texel per pixel, around its centre, looks the same and stays on the sharp level.
    const auto narrowMiddle = [](float(&cuts)[4], float onScreen, float texels) {
        // For a sprite 64 wide with 16-texel borders the middle has 32 texels. Shown 8 pixels
        // wide, it gets a half-width of 8 * 0.5 / 64 = 0.0625, so the cuts move from 0.25 and 0.75
        // to 0.4375 and 0.5625, which is 8 texels.
        const float inTexture = (cuts[2] - cuts[1]) * texels;
        if (onScreen < inTexture) {
            const float centre = (cuts[1] + cuts[2]) * 0.5f;
            // When the borders fill the rect, rounding can leave the middle slightly below zero;
            // the clamp keeps the two cuts from crossing.
            const float half = std::max(onScreen, 0.0f) * 0.5f / texels;
            cuts[1] = centre - half;
            cuts[2] = centre + half;
        }
    };
    narrowMiddle(us, (xs[2] - xs[1]) * w, tw);
    narrowMiddle(vs, (ys[2] - ys[1]) * h, th);
    // The nine quads share a texture and a clip rect, so they land in one batch. A missing border
    // only yields quads without area.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const std::array<Vector2, 4> corners{frame.at(xs[col], ys[row]), frame.at(xs[col], ys[row + 1]),
                                                 frame.at(xs[col + 1], ys[row + 1]), frame.at(xs[col + 1], ys[row])};
            const std::array<Vector2, 4> uv{Vector2{us[col], vs[row]}, Vector2{us[col], vs[row + 1]},
                                            Vector2{us[col + 1], vs[row + 1]}, Vector2{us[col + 1], vs[row]}};
            addQuad(corners, uv, item.color, &sprite, item);
        }
    }
}

// Binary search over whole sizes, which relies on every size below a fitting one fitting too. If
// no size fits, the result is the minimum, and the text may then stick out of its rect.
int GlUiPass::bestFitSize(const UiDrawItem& item, float width, float height) {
    const int low = std::max(1, static_cast<int>(std::lround(item.minFontSize)));
    const int high = std::max(low, static_cast<int>(std::lround(item.maxFontSize)));
    const int wrap = static_cast<int>(width);
    // The key covers each item field the search reads, with the rect in whole pixels, so rects
    // differing by a fraction of a pixel can share an answer.
    FitKey key{item.text, item.bold, wrap, static_cast<int>(height), low, high};
    if (const auto it = fits_.find(key); it != fits_.end()) {
        return it->second;
    }
    TextRenderer& text = TextRenderer::shared();
    const FontStyle style = item.bold ? FontStyle::Bold : FontStyle::Regular;
    const auto fits = [&](int size) {
        const std::vector<std::string> lines = text.breakLines(item.text, size, style, wrap);
        // The stacked line height is checked first, so lines are measured only for sizes that
        // already fit vertically.
        if (static_cast<float>(text.lineHeight(size, style) * static_cast<int>(lines.size())) > height) {
            return false;
        }
        return std::all_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return text.measure(line, size, style).x <= width; });
    };
    int best = low;
    int a = low;
    int z = high;
    // With sizes 10 to 20 and 13 the largest that fits: 15 fails, 12 fits, 13 fits, 14 fails, and
    // the loop ends with best at 13.
    while (a <= z) {
        const int mid = (a + z) / 2;
        if (fits(mid)) {
            best = mid;
            a = mid + 1;
        } else {
            z = mid - 1;
        }
    }
    // The whole map goes at once; texts still on screen are searched again the next time they are
    // drawn.
    if (fits_.size() >= kMaxFits) {
        fits_.clear();
    }
    fits_.emplace(std::move(key), best);
    return best;
}

void GlUiPass::addText(const UiDrawItem& item) {
    if (item.text.empty()) {
        return;
    }
    const Frame frame{item.corners[0], item.corners[3] - item.corners[0], item.corners[1] - item.corners[0]};
    const float w = frame.across.magnitude();
    const float h = frame.up.magnitude();
    // Both lengths are divisors below, and a collapsed rect has no room for text anyway.
    if (w <= 0.0f || h <= 0.0f) {
        return;
    }
    const int size = item.bestFit ? bestFitSize(item, w, h) : std::max(1, static_cast<int>(std::lround(item.fontSize)));
    const TextImage& image =
        TextRenderer::shared().render(item.text, size, item.bold ? FontStyle::Bold : FontStyle::Regular,
                                      static_cast<int>(w), lineAlignOf(item.alignment));
    if (image.texture == nullptr) {
        return;
    }
    held_.push_back(image.texture);
    const auto tw = static_cast<float>(image.texture->width());
    const auto th = static_cast<float>(image.texture->height());
    // The text's box in fractions of the rect; it may stick out of a rect too small for it.
    float u0 = (w - tw) * horizontalPlace(item.alignment) / w;
    // A text 20 high in a rect 50 high, anchored at the top, starts at (50 - 20) * 1 / 50 = 0.6,
    // so its upper edge meets the rect's. A text taller than the rect gives a negative start
    // unless it is anchored at the bottom.
    float v0 = (h - th) * verticalPlace(item.alignment) / h;
    const bool straight = frame.across.y == 0.0f && frame.up.x == 0.0f;
    if (straight) {
        // The start is rounded in screen pixels and turned back into a fraction: origin 10.4 plus
        // an offset of 30 gives 40.4, which snaps to 40.
        u0 = (std::round(frame.origin.x + u0 * w) - frame.origin.x) / w;
        v0 = (std::round(frame.origin.y + v0 * h) - frame.origin.y) / h;
    }
    // The far edges follow from the texture's own size, so one texel covers one pixel and the
    // image is not stretched to the rect.
    const float u1 = u0 + tw / w;
    const float v1 = v0 + th / h;
    const std::array<Vector2, 4> corners{frame.at(u0, v0), frame.at(u0, v1), frame.at(u1, v1), frame.at(u1, v0)};
    const std::array<Vector2, 4> uv{Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}};
    addQuad(corners, uv, item.color, image.texture.get(), item);
}

// Needs the vertex array bound first, because the element buffer binding belongs to it and
// glBufferData writes to whichever buffer is bound. The indices do not depend on what the quads
// show, so they are rebuilt only when more quads are needed.
void GlUiPass::ensureIndices(int quads) {
    if (quads <= indexQuads_) {
        return;
    }
    // Growth at least doubles: the first call makes room for 256 quads or more, and a later need
    // for 300 raises 256 to 512.
    indexQuads_ = std::max(quads, std::max(indexQuads_ * 2, 256));
    std::vector<GLuint> indices;
    indices.reserve(static_cast<std::size_t>(indexQuads_) * 6);
    for (GLuint q = 0; q < static_cast<GLuint>(indexQuads_); ++q) {
        const GLuint base = q * 4;
        // Two triangles share the diagonal from corner 0 to corner 2; quad 2 gets 8, 9, 10 and 8,
        // 10, 11. addQuad() callers must therefore pass corners in order around the edge.
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
}

int GlUiPass::flush(int width, int height, const GlProgram& program, GlTextureCache& textures, std::uint64_t frame) {
    int draws = 0;
    if (!batches_.empty()) {
        glUseProgram(program.id);
        glUniform2f(program.uniforms.screenSize, static_cast<float>(width), static_cast<float>(height));
        // List order alone decides what covers what, and quads that are turned over must still
        // show.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that the target's coverage builds up: a pixel already at
        // alpha 1 stays at 1 under a half-transparent quad.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindVertexArray(buffers_.vao());
        ensureIndices(static_cast<int>(scratch_.size() / 4));
        glBindBuffer(GL_ARRAY_BUFFER, buffers_.vertices());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(Vertex)), scratch_.data(),
                     GL_STREAM_DRAW);
        for (const Batch& batch : batches_) {
            if (batch.clipped) {
                // Edges round outwards so partly covered pixels are kept: x 10.3 with width 20.4
                // becomes 10 to 31, 21 pixels wide. Sizes are clamped at 0 because glScissor
                // rejects negative ones.
                const int x = static_cast<int>(std::floor(batch.clip.x));
                const int y = static_cast<int>(std::floor(batch.clip.y));
                const int x1 = static_cast<int>(std::ceil(batch.clip.x + batch.clip.width));
                const int y1 = static_cast<int>(std::ceil(batch.clip.y + batch.clip.height));
                glEnable(GL_SCISSOR_TEST);
                glScissor(x, y, std::max(0, x1 - x), std::max(0, y1 - y));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            if (batch.texture != nullptr) {
                textures.bind(*batch.texture, frame);
            } else {
                textures.bindWhite(frame);
            }
            // The last argument is a byte offset into the index buffer: a batch starting at quad 3
            // skips 18 indices, or 72 bytes.
            glDrawElements(
                GL_TRIANGLES, batch.quads * 6, GL_UNSIGNED_INT,
                reinterpret_cast<const void*>(static_cast<std::uintptr_t>(batch.firstQuad) * 6 * sizeof(GLuint)));
            ++draws;
        }
        // Leaves depth testing and culling on and blending and scissoring off, whatever was set
        // before the pass.
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glBindVertexArray(0);
    }
    // Runs even when there was nothing to draw. The textures in held_ may be released only now,
    // after the last draw has used them.
    scratch_.clear();
    batches_.clear();
    held_.clear();
    return draws;
}

} // namespace platform::gl
