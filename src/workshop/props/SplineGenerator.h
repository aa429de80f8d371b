#pragma once

// The strand maker of the face-wash pours. While enabled it looks straight down from the face-wash
// bottle (`tool`) each frame and, when something lies below, sets the next point of the strand's
// spline there: one point a frame, in world space, white, normal up, size 0.03. The strand object
// (`spline`) carries the spline kit's SplineComponent and the TubeGenerator that turns it into a mesh.
//
// The face-wash tools enable it while the bottle is over the slime and disable it on release; a
// disabled maker keeps its points and index, so the next stroke continues the same strand (the tube
// then joins the last point of the earlier stroke to the first of the new one). Nothing clears the
// points during the scene. Stop() ends the growth for good.
//
// The components of `spline` are looked up on the first frame the maker runs; without a spline
// component it writes one error line and does nothing after.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/kits/Spline.h"
#include "platform/kits/SplineComponent.h"
#include "platform/kits/TubeGenerator.h"
#include "platform/routine/Operations.h"

#include <vector>

namespace slime {

class SplineGenerator : public platform::Component {
    PLATFORM_OPERATIONS(SplineGenerator, PLATFORM_OP(SplineGenerator, Rebuild), PLATFORM_OP(SplineGenerator, Stop))

public:
    /// How far below the bottle the strand looks for something to lie on.
    static constexpr float kRayDistance = 1000.0f;
    /// The thickness of each strand point.
    static constexpr float kPointSize = 0.03f;

    /// The strand object: a SplineComponent and a TubeGenerator.
    platform::Ref<platform::GameObject> spline;
    /// The face-wash bottle whose position is followed.
    platform::Ref<platform::GameObject> tool;

    /// Brings the strand's tube up to date now (not a full rebuild).
    void Rebuild();
    /// Ends the strand's growth; the points stay.
    void Stop();

    /// Index of the next point to set.
    int nextPointIndex() const { return pointIndex; }
    /// False once Stop() ran.
    bool isGenerating() const { return isSplineGenerate; }

protected:
    void start() override;
    void update() override;

private:
    /// A strand point at `position` with the strand's colour, normal and size.
    static platform::SplinePoint strandPoint(platform::Vector3 position);

    platform::Ref<platform::SplineComponent> splineCompute;
    platform::Ref<platform::TubeGenerator> tubeGenerator;
    std::vector<platform::SplinePoint> splinePoints;
    int pointIndex = 0;
    bool isSplineGenerate = true;
    bool setUp_ = false;
};

} // namespace slime
