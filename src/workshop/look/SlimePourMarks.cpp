/*
 * Turns pointer drags into colour on the slime's paint texture. While the pointer is held,
 * `update` makes at most one pick and works out the spot under each usable tool; `markAlong` fills
 * the way from the tool's previous spot with calls to `stamp`, which converts units, and `dab`
 * blends the bytes. `last_` runs parallel to `sources` and holds each tool's previous spot, empty
 * when a new stroke should begin. All of it depends on `setUp` having made the texture, and
 * painting stops when the renderer's material is replaced.
 */
#include "workshop/look/SlimePourMarks.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/EventSystem.h"
#include "workshop/UnicornWorkshopLayout.h"
#include "workshop/props/SplineGenerator.h"
#include "workshop/tools/PourTool.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>

namespace slime {

using platform::Color;
using platform::Vector2;
using platform::Vector3;

namespace {

/// Brush radius (slime local units) and strength of each kind of mark.
struct MarkShape {
    float radius;
    // The greatest blend weight of one dab: 1 replaces the old colour in the core, while 0.6
    // leaves 40 percent of it showing.
    float strength;
};

constexpr MarkShape shapeOf(PourMarkKind kind) {
    switch (kind) {
    case PourMarkKind::Stroke:
        return {0.06f, 0.85f};
    case PourMarkKind::Speckle:
        return {0.014f, 1.0f};
    case PourMarkKind::Band:
        return {0.05f, 0.6f};
    }
    // Reached only by a value outside the enumerators. Without a default label above, the compiler
    // can warn when a new kind has no case.
    return {0.05f, 0.85f};
}

/// The spray's mist: how many dots a frame and how far around the point they fall (local units).
constexpr int kSpeckleDots = 4;
constexpr float kSpeckleSpread = 0.2f;
/// The spray leaves a lilac speckle: the mist itself is clear.
constexpr Color kSprayColor{0.66f, 0.42f, 0.96f, 1.0f};

// Gives 0 up to `edge0`, 1 from `edge1` on and a curve with flat ends between them. The edges must
// differ, or the division fails.
float smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Clamping comes first because a value outside 0..255 would not survive the cast. Rounding, rather
// than cutting off, keeps a texel that already has its target colour from slipping down through
// float error.
std::uint8_t toByte(float c) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

/// The colour of the first renderer's material on `object` (white without one).
Color materialColor(const platform::GameObject* object) {
    if (object != nullptr) {
        if (auto* renderer = object->getComponent<platform::Renderer>()) {
            if (platform::MaterialPtr m = renderer->sharedMaterial()) {
                return m->color();
            }
        }
    }
    // White multiplies to no change, so such a source shows nothing on unpainted slime, though it
    // still lightens paint laid earlier.
    return Color::white();
}

/// What the face wash pours: the colour of the strand its strand maker lays.
Color creamColor(const platform::GameObject* strandMaker) {
    // The colour is found through the maker's `spline` reference, so that must be assigned before
    // the sources are built.
    if (strandMaker != nullptr) {
        if (auto* maker = strandMaker->getComponent<SplineGenerator>()) {
            return materialColor(maker->spline.get());
        }
    }
    return Color::white();
}

} // namespace

void SlimePourMarks::awake() {
    setUp();
}

// An existing texture marks the work as done, so a repeated call is harmless. A failed call leaves
// everything unset and can be tried again, but logs its error only once.
bool SlimePourMarks::setUp() {
    if (texture_) {
        return true;
    }
    auto* filter = gameObject().getComponent<platform::MeshFilter>();
    auto* renderer = gameObject().getComponent<platform::MeshRenderer>();
    if (filter == nullptr || renderer == nullptr || !filter->mesh()) {
        if (!warned_) {
            platform::Log::error("SlimePourMarks on " + gameObject().name() + " needs a mesh and a renderer");
            warned_ = true;
        }
        return false;
    }
    const platform::MeshPtr& mesh = filter->mesh();
    // The extent is measured from the local origin, not from edge to edge, and one value serves
    // both axes so that texels stay square and dabs round. If x reaches -2 and z only 1, the
    // extent is 2, and a vertex at x = 1 gets u = 0.75.
    float extent = 0.0f;
    for (const Vector3& v : mesh->vertices()) {
        extent = std::max({extent, std::fabs(v.x), std::fabs(v.z)});
    }
    // An empty mesh, or one with no width, would otherwise cause a division by zero below and in
    // `uvOf`.
    extent_ = extent > 0.0f ? extent : 1.0f;
    std::vector<Vector2> uv;
    uv.reserve(mesh->vertices().size());
    for (const Vector3& v : mesh->vertices()) {
        uv.push_back({0.5f + 0.5f * v.x / extent_, 0.5f + 0.5f * v.z / extent_});
    }
    mesh->setUv(std::move(uv));

    texture_ = std::make_shared<platform::Texture>(std::string(kTextureName), kSize, kSize, Color::white());
    // Without clamping, filtering at the outermost vertices, where uv is 0 or 1, would mix in
    // paint from the opposite edge.
    texture_->setWrap(platform::TextureWrap::Clamp);
    // The material refers to the texture by name, so the name is registered before the material is
    // given it.
    platform::TextureLibrary::add(texture_);
    material_ = renderer->material();
    material_->setMainTexture(std::string(kTextureName));
    return true;
}

// Compares material pointers, so even an identical-looking replacement stops the painting.
bool SlimePourMarks::painting() const {
    if (!texture_) {
        return false;
    }
    auto* renderer = gameObject().getComponent<platform::MeshRenderer>();
    return renderer != nullptr && renderer->sharedMaterial() == material_;
}

// Must use the same formula as the vertex uv in `setUp`, or marks would land beside the tool.
// Local height is dropped, so points above one another share a uv.
Vector2 SlimePourMarks::uvOf(const Vector3& worldPoint) const {
    const Vector3 local = transform().inverseTransformPoint(worldPoint);
    return {0.5f + 0.5f * local.x / extent_, 0.5f + 0.5f * local.z / extent_};
}

Color SlimePourMarks::paintAt(const Vector3& worldPoint) const {
    if (!texture_) {
        return Color::white();
    }
    const Vector2 uv = uvOf(worldPoint);
    // A plain cast would turn -0.3 into 0 and read the edge texel for a point outside; floor gives
    // -1, which the check rejects. A uv of exactly 1 gives 128 and also counts as outside.
    const int x = static_cast<int>(std::floor(uv.x * kSize));
    const int y = static_cast<int>(std::floor(uv.y * kSize));
    if (x < 0 || y < 0 || x >= kSize || y >= kSize) {
        return Color::white();
    }
    return texture_->getPixel(x, y);
}

float SlimePourMarks::nextRandom() {
    // xorshift32: the speckle is the same on every run.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // The low 24 bits fit a float exactly, and the divisor is one more than their maximum, so the
    // result is at least 0 and always below 1. The seed must never be zero, since the shifts would
    // keep it there.
    return static_cast<float>(seed_ & 0xffffffu) / static_cast<float>(0x1000000);
}

// True means that the paint material is in place, not that a texel changed: a mark wholly off the
// texture is dropped by `dab` and still returns true.
bool SlimePourMarks::stamp(const Vector3& worldPoint, Color color, PourMarkKind kind) {
    if (!painting()) {
        return false;
    }
    const MarkShape shape = shapeOf(kind);
    // The texture spans twice the extent. With an extent of 1 that is 64 texels per unit, so a
    // stroke radius of 0.06 becomes 3.84 texels.
    const float texelsPerUnit = 0.5f * kSize / extent_;
    const Vector2 centre = uvOf(worldPoint);
    if (kind != PourMarkKind::Speckle) {
        dab(centre, shape.radius * texelsPerUnit, color, shape.strength);
        return true;
    }
    const float spread = 0.5f * kSpeckleSpread / extent_;
    for (int i = 0; i < kSpeckleDots; ++i) {
        // The draws stand in separate statements because their order decides the pattern; as
        // arguments of one call they could be evaluated in any order.
        const float angle = nextRandom() * 2.0f * platform::Mathf::kPi;
        // The square root spreads the dots evenly over the disc. Without it half of them would
        // fall within half the radius, a quarter of the area.
        const float r = std::sqrt(nextRandom()) * spread;
        const float size = shape.radius * (0.7f + 0.6f * nextRandom());
        dab({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)}, size * texelsPerUnit, color,
            shape.strength);
    }
    return true;
}

void SlimePourMarks::dab(Vector2 uv, float radiusTexels, Color color, float strength) {
    // Texel centres lie half a texel in from their edges, so a uv of 0.5 becomes 63.5, midway
    // between texels 63 and 64.
    const float cx = uv.x * kSize - 0.5f;
    const float cy = uv.y * kSize - 0.5f;
    // A smaller radius could fall between texels and leave nothing. At radius 1, even a centre
    // midway between four texels is about 0.71 from each, which still gives them a good part of
    // the strength.
    const float radius = std::max(radiusTexels, 1.0f);
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - radius)));
    const int x1 = std::min(kSize - 1, static_cast<int>(std::ceil(cx + radius)));
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - radius)));
    const int y1 = std::min(kSize - 1, static_cast<int>(std::ceil(cy + radius)));
    // A dab beyond an edge leaves an empty range: centre -10 with radius 4 gives x0 = 0 and x1 =
    // -6.
    if (x0 > x1 || y0 > y1) {
        return;
    }
    std::span<std::uint8_t> pixels = texture_->editPixels();
    const float invRadius2 = 1.0f / (radius * radius);
    const float target[3] = {color.r, color.g, color.b};
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float dx = static_cast<float>(x) - cx;
            const float dy = static_cast<float>(y) - cy;
            // Distances are compared as squares of the radius fraction, so the corners of the box
            // are skipped without a square root.
            const float d2 = (dx * dx + dy * dy) * invRadius2;
            if (d2 >= 1.0f) {
                continue;
            }
            const float d = std::sqrt(d2);
            // Full inside the core, easing out to nothing at the rim: soft-edged, never a hard disc.
            const float w = strength * (1.0f - smoothstep(0.5f, 1.0f, d));
            if (w <= 0.0f) {
                continue;
            }
            // Rows follow one another with four bytes per texel, so x = 3, y = 2 starts at byte (2
            // * 128 + 3) * 4 = 1036. The loop below stops at three channels and leaves alpha
            // alone.
            std::uint8_t* p = &pixels[static_cast<std::size_t>((y * kSize + x) * 4)];
            for (int c = 0; c < 3; ++c) {
                const float now = static_cast<float>(p[c]) / 255.0f;
                // Moves the channel part of the way to the target, so overlapping dabs approach
                // the colour without passing it. White going to 0.2 at weight 0.85 becomes 0.32,
                // stored as 82.
                p[c] = toByte(now + (target[c] - now) * w);
            }
        }
    }
}

void SlimePourMarks::markAlong(std::size_t source, const Vector3& worldPoint) {
    const PourMarkSource& s = sources[source];
    std::optional<Vector3>& last = last_[source];
    // Half a radius, brought to world units because the points are in world space; taking x alone
    // relies on the slime being scaled evenly. For a stroke at scale 1 the step is 0.03, so moving
    // 0.1 takes 4 dabs, while 0.5 would take 17 and is held to 8 wider-spaced ones.
    const float step = 0.5f * shapeOf(s.kind).radius * transform().lossyScale().x;
    int dabs = 1;
    if (last && step > 0.0f) {
        // The lower limit of 1 means that a tool held still goes on stamping, so a weaker mark
        // deepens the longer it stays.
        dabs =
            std::clamp(static_cast<int>(std::ceil(Vector3::distance(*last, worldPoint) / step)), 1, kMaxDabsPerFrame);
    }
    // Counting starts at 1 because the previous point was stamped last time, and the final step
    // lands exactly on the new point.
    for (int i = 1; i <= dabs; ++i) {
        const Vector3 at = last ? Vector3::lerp(*last, worldPoint, static_cast<float>(i) / dabs) : worldPoint;
        stamp(at, s.color, s.kind);
    }
    last = worldPoint;
}

void SlimePourMarks::update() {
    // `sources` is public and may grow after creation, so the parallel list is matched before it
    // is indexed; new entries start empty.
    last_.resize(sources.size());
    if (!platform::Input::pointerHeld() || !painting()) {
        // Forgetting the spots on release keeps the next press from being joined to the last
        // stroke by a line.
        std::fill(last_.begin(), last_.end(), std::nullopt);
        return;
    }
    bool picked = false;
    platform::RaycastHit hit;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        PourTool* tool = sources[i].tool.get();
        if (tool == nullptr || !tool->isActiveAndEnabled() ||
            (tool->values().ignoresPointerOverUi && platform::EventSystem::isPointerOverUI())) {
            last_[i].reset();
            continue;
        }
        // The pick waits for the first usable tool and is then shared by the others. A miss ends
        // every stroke, so coming back onto the slime starts afresh.
        if (!picked) {
            if (!platform::Physics::pointerPick(hit) || hit.tag() != PourTool::kSlimeTag) {
                std::fill(last_.begin(), last_.end(), std::nullopt);
                return;
            }
            picked = true;
        }
        // Right under the tool: the point it follows, held inside its area over the slime.
        Vector3 under = tool->targetFor(hit.point) - tool->values().numbers.offset;
        // Taking the height from the hit lets `markAlong` measure its distances at the slime's
        // surface rather than at the tool's level.
        under.y = hit.point.y;
        markAlong(i, under);
    }
}

SlimePourMarks* addSlimePourMarks(const UnicornWorkshopLayout& w) {
    if (w.slime == nullptr) {
        platform::Log::error("Missing reference: UnicornWorkshopLayout.slime");
        return nullptr;
    }
    auto* marks = w.slime->addComponent<SlimePourMarks>();
    // Objects that are absent or carry no `PourTool` are passed over silently, so the tools must
    // be attached before this runs. Colours are read once here and do not follow later material
    // changes.
    const auto add = [&](platform::GameObject* toolObject, Color color, PourMarkKind kind) {
        if (toolObject == nullptr) {
            return;
        }
        if (auto* tool = toolObject->getComponent<PourTool>()) {
            marks->sources.push_back({tool, color, kind});
        }
    };
    add(w.nailpolishcap, materialColor(w.paint), PourMarkKind::Stroke);
    add(w.nailpolish2cap, materialColor(w.goldenpaint), PourMarkKind::Stroke);
    add(w.nailpolish3cap, materialColor(w.pinkpaint), PourMarkKind::Stroke);
    add(w.mascaracap, materialColor(w.bluepaint), PourMarkKind::Stroke);
    add(w.spraybottle, kSprayColor, PourMarkKind::Speckle);
    add(w.facewash, creamColor(w.scenemanager1), PourMarkKind::Band);
    add(w.facewash2, creamColor(w.scenemanager2), PourMarkKind::Band);
    add(w.facewash3, creamColor(w.scenemanager3), PourMarkKind::Band);
    return marks;
}

} // namespace slime
