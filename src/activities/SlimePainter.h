#pragma once

// Paint on a slime: colour laid onto the vertices of the slime's own mesh with a soft round brush. It
// sits on the slime object next to its deformer and shares the object's mesh instance with it
// (MeshFilter::mesh()); the deformer moves positions, the painter writes only colours, so paint stays
// where it was laid while the slime is squished and springs back.
//
// How a dab works: the brush centre is a point in the slime's local space (a pointer ray's hit on the
// slime's collider, which keeps the rest shape, turned into local space). Every vertex whose rest
// position lies within brushRadius of it moves its colour toward brushColor by strength x falloff:
// falloff is 1 inside the brush's core (coreRatio of the radius) and eases to 0 at the rim (smoothstep),
// so strokes have soft edges and a dab held still fills its middle first. Colours are kept here as well
// as in the mesh, and each dab writes only the run of vertex indices it touched (a colour dirty range).
//
// The base colour is what the slime shows unpainted; clearAll() puts every vertex back to it. Give the
// slime a material whose own colour is white (the shader multiplies vertex colours in) and the base
// colour the slime's colour, so paint shows as itself rather than tinted by the body.
//
// Lifecycle: the painter takes the mesh and its rest positions when it wakes (before any deformer has
// moved a vertex) and fills the colours with the base; nothing is allocated per dab. Without a mesh
// filter it logs one line and paints nothing.

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/MeshFilter.h"

#include <vector>

namespace slime {

class SlimePainter final : public platform::Component {
public:
    /// The colour a dab lays down.
    platform::Color brushColor{1.0f, 0.45f, 0.7f, 1.0f};
    /// The brush's reach, in the slime's local units.
    float brushRadius = 0.08f;
    /// The part of the radius painted at full strength; the rest fades out.
    float coreRatio = 0.45f;

    /// The unpainted colour; set it before the painter wakes, or call clearAll() after changing it.
    platform::Color baseColor() const { return base_; }
    /// Sets the unpainted colour; takes effect at set-up or at the next clearAll().
    void setBaseColor(platform::Color color) { base_ = color; }

    /// One dab at a world point (on the slime's surface), moving colours toward brushColor by up to
    /// `strength` (0..1) at the core. Returns how many vertices changed.
    int paintAt(platform::Vector3 worldPoint, float strength);
    /// The same with the brush centre in the slime's local space.
    int paintLocal(platform::Vector3 localPoint, float strength);
    /// Every vertex back to the base colour.
    void clearAll();

    /// Brush weight (0..1) of a vertex this far from the brush centre.
    float falloff(float distance) const;
    /// The colour of vertex i now (base colour before set-up or out of range).
    platform::Color colorOf(int i) const;
    /// Vertices taken from the mesh (0 before set-up or without a mesh).
    int vertexCount() const { return static_cast<int>(colors_.size()); }
    /// True when some vertex differs from the base colour.
    bool isPainted() const { return painted_; }

protected:
    void awake() override;

private:
    bool setUp();
    void writeRange(int first, int last);

    platform::MeshPtr mesh_;
    platform::Color base_ = platform::Color::white();
    std::vector<float> restX_, restY_, restZ_;
    std::vector<platform::Color> colors_;
    bool painted_ = false;
    bool warned_ = false;
};

} // namespace slime
