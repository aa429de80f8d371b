#pragma once

// The tube of a strand (see Spline.h for the kit): keeps the mesh of the MeshFilter on its object in
// step with a SplineComponent, at the end of every frame (lateUpdate) while this component and the
// spline's are both enabled. The filter (added if missing) gets a mesh of its own, written only by
// this component; a MeshRenderer on the object draws it. Each update redoes only the tail after the
// first changed point, so a strand that gains a point every frame stays cheap however long it gets.
//
// The spline is the SplineComponent on the same object unless set; one on another object works too
// (positions are carried into this object's space, and a change of the two objects' relative pose
// rebuilds the whole tube).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/kits/TubeMeshBuilder.h"

namespace platform {

class SplineComponent;
class Mesh;

class TubeGenerator final : public Component {
public:
    /// The tube's shape settings.
    const TubeDef& def() const { return builder_.def(); }
    /// New shape settings; the next update rebuilds the whole tube.
    void setDef(TubeDef def) { builder_.setDef(def); }

    /// The spline followed: the one set, else the SplineComponent on this object; nullptr when neither.
    SplineComponent* spline() const;
    /// Follows this spline (nullptr: the one on this object).
    void setSpline(SplineComponent* spline) { spline_ = spline; }

    /// Updates the mesh from the spline now (fully when asked), whatever is switched on; a missing
    /// spline logs one line.
    void refresh(bool full = false);
    /// The tube mesh (nullptr before the first update).
    const Mesh* tubeMesh() const;
    /// The builder, for what the last update did.
    const TubeMeshBuilder& builder() const { return builder_; }

protected:
    void lateUpdate() override;

private:
    Ref<SplineComponent> spline_;
    TubeMeshBuilder builder_;
};

} // namespace platform
