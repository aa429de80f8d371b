/*
 * Connects a spring-driven soft body to the object's mesh. Pushes change only body_; update() then
 * steps the springs and writes the result to the mesh, so a push shows once that has run. Each
 * entry point that touches the body calls setUp() first and does nothing if it fails, so pushes
 * may come before start().
 */
#include "activities/SpringMeshDeformer.h"

#include "activities/detail/DeformerParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <cmath>
#include <string>

namespace slime {

namespace {
constexpr std::string_view kKind = "soft-body deformer";
}

bool SpringMeshDeformer::setUp() {
    return detail::setUpSoftBody(*this, kKind, deformingMesh, body_, setUpWarned_);
}

// Judges the uniformScale last stored, refusing zero, infinity and NaN. A usable scale rearms the
// warning, so each new bad spell logs one line rather than one per frame.
bool SpringMeshDeformer::scaleUsable() {
    if (uniformScale != 0.0f && std::isfinite(uniformScale)) {
        scaleWarned_ = false;
        return true;
    }
    if (!scaleWarned_) {
        platform::Log::error(std::string(kKind) + " on '" + gameObject().name() +
                             "': local scale x is 0, the slime is left as it is");
        scaleWarned_ = true;
    }
    return false;
}

void SpringMeshDeformer::start() {
    setUp();
}

void SpringMeshDeformer::update() {
    if (!setUp()) {
        return;
    }
    // Read every frame so that scaling the object at run time is followed; x stands for all three
    // axes.
    uniformScale = transform().localScale().x;
    if (!scaleUsable()) {
        return;
    }
    body_.springStep(platform::Time::deltaTime(), {springForce, damping, uniformScale});
    body_.write(*deformingMesh);
}

void SpringMeshDeformer::AddDeformingForce(platform::Vector3 point, float force) {
    if (!setUp()) {
        return;
    }
    const platform::Vector3 local = transform().inverseTransformPoint(point);
    body_.push(local, force, platform::Time::deltaTime(), uniformScale);
    pushFrame_ = platform::Time::frameCount();
    pushed_ = true;
}

// Unlike AddDeformingForce, this passes the point on without converting it from world space, and
// it does not count as a press for isPressed().
void SpringMeshDeformer::AddForceToVertex(int i, platform::Vector3 point, float force) {
    if (!setUp() || !validVertex(i)) {
        return;
    }
    body_.pushVertex(i, point, force, platform::Time::deltaTime(), uniformScale);
}

void SpringMeshDeformer::UpdateVertex(int i) {
    if (!setUp() || !validVertex(i) || !scaleUsable()) {
        return;
    }
    body_.springVertex(i, platform::Time::deltaTime(), {springForce, damping, uniformScale});
}

bool SpringMeshDeformer::validVertex(int i) const {
    if (i >= 0 && i < body_.vertexCount()) {
        return true;
    }
    platform::Log::error(std::string(kKind) + " on '" + gameObject().name() + "': no vertex " + std::to_string(i));
    return false;
}

// A push in frame 10 reads as pressed in frames 10 and 11, so a caller that runs before that
// frame's push still sees a held press without gaps. pushed_ keeps the answer false until the
// first push.
bool SpringMeshDeformer::isPressed() const {
    return pushed_ && platform::Time::frameCount() - pushFrame_ <= 1;
}

} // namespace slime
