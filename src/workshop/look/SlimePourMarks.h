#pragma once

// What the pouring tools leave on the workshop's slime: every frame an enabled pouring tool (PourTool and
// its subclasses) is dragged over the slime's pour collider, the colour of what it pours is stamped into
// a small paint texture on the slime right under the tool, so the nail polishes leave strokes in their
// bottle's colour, the mascara a blue line, the spray bottle a speckle and the face washes a broad band
// of cream under their strands.
//
// The paint is a kSize x kSize RGBA texture, white where nothing was poured, laid flat over the slime seen
// from above: at set-up the slime's mesh gets uv from its rest positions (u along x, v along z across the
// mesh's widest extent) and the slime renderer gets its own copy of its material with the texture as
// "_MainTex". The shader multiplies the texture into the body colour, so the marks follow every dent the
// deformer presses and vanish with the material when the controller puts the finished one on.
//
// Cost: one pointer pick per frame while a tool is dragged, and per tool a few small round dabs
// (about 12 x 12 texels each) along the way the tool went since the last frame; nothing is allocated per
// frame. Strokes are joined: dabs are laid every half radius between the last and the current point, at
// most kMaxDabsPerFrame of them, so a fast swipe leaves a line, not beads.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace slime {

class PourTool;
struct UnicornWorkshopLayout;

/// How a tool's pour lands on the slime.
enum class PourMarkKind {
    /// A soft round brush line (nail polish, mascara).
    Stroke,
    /// Small dots scattered around the point (the spray's mist).
    Speckle,
    /// A broad band (the cream a face wash lays).
    Band,
};

/// One tool whose pour shows on the slime, and how.
struct PourMarkSource {
    platform::Ref<PourTool> tool;
    platform::Color color = platform::Color::white();
    PourMarkKind kind = PourMarkKind::Stroke;
};

class SlimePourMarks final : public platform::Component {
public:
    /// Texels along each side of the paint texture.
    static constexpr int kSize = 128;
    /// The most dabs one tool lays in one frame.
    static constexpr int kMaxDabsPerFrame = 8;
    /// The paint texture's registry name.
    static constexpr std::string_view kTextureName = "workshop slime pour marks";

    /// The tools that mark the slime; a gone or disabled one is skipped.
    std::vector<PourMarkSource> sources;

    /// Stamps one mark of `kind` at a world point on the slime. False before set-up or once the
    /// renderer no longer carries the paint material (the finished material took over).
    bool stamp(const platform::Vector3& worldPoint, platform::Color color, PourMarkKind kind);
    /// The paint texture's uv of a world point (outside 0..1 off the slime's outline).
    platform::Vector2 uvOf(const platform::Vector3& worldPoint) const;
    /// The paint texture; nullptr before set-up or without a mesh.
    const platform::TexturePtr& texture() const { return texture_; }
    /// The paint's colour at a world point (white off the texture or before set-up).
    platform::Color paintAt(const platform::Vector3& worldPoint) const;

protected:
    void awake() override;
    void update() override;

private:
    bool setUp();
    bool painting() const;
    void markAlong(std::size_t source, const platform::Vector3& worldPoint);
    void dab(platform::Vector2 uv, float radiusTexels, platform::Color color, float strength);
    float nextRandom();

    platform::TexturePtr texture_;
    platform::MaterialPtr material_;
    float extent_ = 1.0f;
    std::vector<std::optional<platform::Vector3>> last_;
    std::uint32_t seed_ = 0x2545f491u;
    bool warned_ = false;
};

/// Puts the marks on the workshop's slime for the eight pouring tools built on `layout`'s objects, each
/// in the colour of what it pours (the brush's or wand's paint drop, the face wash's cream).
SlimePourMarks* addSlimePourMarks(const UnicornWorkshopLayout& layout);

} // namespace slime
