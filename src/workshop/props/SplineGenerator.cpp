/*
 * Lays a strand beneath a moving tool by dropping a ray from it each frame and appending the hit
 * to a spline. `start` must find the spline before `update` does anything, and `isSplineGenerate`
 * switches the laying on and off. `Rebuild` is separate and left to the caller.
 */
#include "workshop/props/SplineGenerator.h"

#include "platform/core/Log.h"
#include "platform/core/Required.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

namespace slime {

using platform::Vector3;

void SplineGenerator::start() {
    splinePoints.clear();
    platform::GameObject* strand = platform::required(spline, "SplineGenerator.spline");
    if (strand == nullptr) {
        return;
    }
    splineCompute = strand->getComponent<platform::SplineComponent>();
    tubeGenerator = strand->getComponent<platform::TubeGenerator>();
    if (!splineCompute) {
        platform::Log::error("SplineGenerator: " + strand->name() + " has no SplineComponent");
        return;
    }
    splineCompute->setType(platform::SplineType::CatmullRom);
    // Set last, so any failure above leaves `update` idle. A strand without a tube generator does
    // not count as a failure.
    setUp_ = true;
}

platform::SplinePoint SplineGenerator::strandPoint(Vector3 position) {
    platform::SplinePoint point;
    point.type = platform::SplinePointType::SmoothMirrored;
    point.position = position;
    point.color = platform::Color{1.0f, 1.0f, 1.0f, 1.0f};
    point.normal = Vector3::up();
    point.size = kPointSize;
    // Catmull-Rom curves take their direction from neighbouring points, so the tangents can stay
    // zero.
    point.tangent = Vector3{};
    point.tangent2 = Vector3{};
    return point;
}

void SplineGenerator::update() {
    if (!setUp_ || !isSplineGenerate) {
        return;
    }
    platform::SplineComponent* compute = splineCompute.get();
    platform::GameObject* bottle = tool.get();
    if (compute == nullptr || bottle == nullptr) {
        // The strand or the bottle went away with the scene's end; nothing to lay any more.
        setUp_ = false;
        // Logged once, since the cleared flag stops later updates. If both are gone, the tool is
        // the one named.
        platform::Log::error(std::string("Missing reference: SplineGenerator.") + (bottle ? "spline" : "tool"));
        return;
    }
    const platform::Ray down{bottle->transform().position(), Vector3::down()};
    platform::RaycastHit hit;
    // Over empty space no point is added, so the strand later runs straight on to the next hit.
    if (!platform::Physics::raycast(down, hit, kRayDistance)) {
        return;
    }
    const platform::SplinePoint point = strandPoint(hit.point);
    // The index moves on only when the point is accepted, so a refused one is tried again at the
    // same index and `splinePoints` lists only accepted points. There is no distance check: a
    // still bottle adds a point every frame.
    if (compute->setPoint(pointIndex, point, platform::SplineSpace::World)) {
        splinePoints.push_back(point);
        ++pointIndex;
    }
}

void SplineGenerator::Rebuild() {
    if (platform::SplineComponent* compute = splineCompute.get()) {
        compute->rebuild(false);
    }
}

void SplineGenerator::Stop() {
    // Ends the laying but keeps the points already placed.
    isSplineGenerate = false;
}

} // namespace slime
