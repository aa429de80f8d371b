/*
 * Stores each pose relative to the parent and works out world values by walking up the parents on
 * every call. Nothing is cached, so a change to an ancestor shows at once, and a deep hierarchy
 * costs more per read. The world setters go the other way, through the inverse of the parent's
 * pose. parent_ and the parent's children_ describe one link from both ends, so they must change
 * together.
 */
#include "platform/core/Transform.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace platform {

Transform::Transform() {
    isTransform_ = true;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::trs(localPosition_, localRotation_, localScale_);
    return parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return localToWorldMatrix().inverse();
}

Vector3 Transform::position() const {
    // The object's own rotation and scale do not move its origin, so only the parent's matrix is
    // applied.
    return parent_ != nullptr ? parent_->localToWorldMatrix().multiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vector3& p) {
    localPosition_ = parent_ != nullptr ? parent_->worldToLocalMatrix().multiplyPoint3x4(p) : p;
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const Quaternion& q) {
    // Chosen so that the parent's rotation times the local one gives q again in rotation().
    localRotation_ = parent_ != nullptr ? parent_->rotation().inverse() * q : q;
}

Vector3 Transform::lossyScale() const {
    if (parent_ == nullptr) {
        return localScale_;
    }
    // Scales multiply axis by axis and rotations are left out: x scales of 2 and 3 give 6.
    const Vector3 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Vector3 Transform::transformPoint(const Vector3& local) const {
    return localToWorldMatrix().multiplyPoint3x4(local);
}

Vector3 Transform::inverseTransformPoint(const Vector3& world) const {
    return worldToLocalMatrix().multiplyPoint3x4(world);
}

Vector3 Transform::transformDirection(const Vector3& local) const {
    return rotation() * local;
}

Vector3 Transform::inverseTransformDirection(const Vector3& world) const {
    return rotation().inverse() * world;
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject().name() == head) {
            if (slash == std::string_view::npos) {
                return c;
            }
            // A failed deeper search moves on to the next child of the same name: for "a/b" with
            // two children "a", the second is tried when the first has no "b".
            if (Transform* deeper = c->find(path.substr(slash + 1))) {
                return deeper;
            }
        }
    }
    return nullptr;
}

int Transform::siblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the removal, when the list is one shorter: moving A to 5 in A, B, C leaves B,
    // C, clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::detachFromParent() {
    if (parent_ != nullptr) {
        auto& s = parent_->children_;
        s.erase(std::find(s.begin(), s.end(), this));
        parent_ = nullptr;
    }
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // isChildOf counts the object itself, so it cannot become its own parent either. A loop would
    // keep the walks up the parents from ending.
    if (parent != nullptr && parent->isChildOf(*this)) {
        Log::error("Cannot make '" + parent->gameObject().name() + "' the parent of its own ancestor '" +
                   gameObject().name() + "'");
        return;
    }
    // Read before the link changes; afterwards these would be worked out through the new parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    Scene* formerScene = gameObject().scene();

    detachFromParent();
    if (parent != nullptr) {
        parent_ = parent;
        parent->children_.push_back(this);
    } else {
        gameObject().scene_ = formerScene;
    }

    if (worldPositionStays) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        const Vector3 p = parent_ != nullptr ? parent_->lossyScale() : Vector3{1, 1, 1};
        // A world scale of 6 under a parent scale of 2 gives 3. A parent axis near zero cannot be
        // divided by, so the world scale is kept as the local one.
        auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
        localScale_ = {safeDiv(worldScale.x, p.x), safeDiv(worldScale.y, p.y), safeDiv(worldScale.z, p.z)};
    }
    gameObject().engine_.onParentChanged(gameObject());
}

} // namespace platform
