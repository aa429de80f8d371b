/*
 * Connects a spline component to the mesh builder. A refresh finds the spline, makes sure the
 * filter has a mesh to write into, works out the matrix between the two objects and hands all
 * three to the builder, which decides how much to redo. The late update is the same refresh behind
 * an enabled check.
 */
#include "platform/kits/TubeGenerator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/kits/SplineComponent.h"
#include "platform/render/MeshFilter.h"

namespace platform {

SplineComponent* TubeGenerator::spline() const {
    if (SplineComponent* set = spline_.get()) {
        return set;
    }
    return gameObject().getComponent<SplineComponent>();
}

const Mesh* TubeGenerator::tubeMesh() const {
    const MeshFilter* filter = gameObject().getComponent<MeshFilter>();
    return filter != nullptr ? filter->sharedMesh().get() : nullptr;
}

void TubeGenerator::refresh(bool full) {
    SplineComponent* source = spline();
    if (source == nullptr) {
        Log::error("tube on '" + gameObject().name() + "': no spline to follow");
        return;
    }
    MeshFilter* filter = gameObject().getComponent<MeshFilter>();
    if (filter == nullptr) {
        filter = gameObject().addComponent<MeshFilter>();
    }
    // Putting in a new mesh also makes the builder start over, since it remembers the id of the
    // mesh it last wrote.
    if (!filter->hasOwnMesh() || filter->sharedMesh() == nullptr) {
        filter->setMesh(std::make_shared<Mesh>(gameObject().name() + " tube"));
    }
    Mesh& mesh = *filter->sharedMesh();
    Matrix4x4 toMesh;
    if (&source->gameObject() != &gameObject()) {
        // Read right to left: spline local space to world, then world to this object's local
        // space. On one object both spaces are the same.
        toMesh = transform().worldToLocalMatrix() * source->transform().localToWorldMatrix();
    }
    if (full) {
        builder_.rebuild(source->spline(), mesh, toMesh);
    } else {
        builder_.update(source->spline(), mesh, toMesh);
    }
}

void TubeGenerator::lateUpdate() {
    SplineComponent* source = spline();
    // Testing for null here keeps a tube without a spline from logging an error every frame, as
    // refresh() would.
    if (source == nullptr || !source->isActiveAndEnabled()) {
        return;
    }
    refresh();
}

} // namespace platform
