#pragma once

// The mesh an object shows: a MeshFilter holds the object's shared mesh, which a MeshRenderer on the
// same object draws and a mesh collider may read. Several filters may hold one shared mesh. mesh()
// gives this object its own copy on first access (and from then on the filter holds that copy as its
// shared mesh), so code that edits "its" mesh every frame never changes the others.

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

#include <memory>

namespace platform {

/// How scenes, filters and colliders hold meshes.
using MeshPtr = std::shared_ptr<Mesh>;

class MeshFilter final : public Component {
public:
    /// The mesh drawn for this object, possibly shared with others; nullptr when none was given.
    const MeshPtr& sharedMesh() const { return sharedMesh_; }
    /// Uses this mesh as is (shared, no copy); the next mesh() makes a fresh per-object copy of it.
    void setSharedMesh(MeshPtr mesh);
    /// This object's own mesh: on the first access (after each setSharedMesh) a copy of the shared mesh,
    /// or a new empty mesh when there is none, which then becomes the shared mesh of this filter.
    const MeshPtr& mesh();
    /// Uses this mesh as the object's own (no copy is made on the next mesh()).
    void setMesh(MeshPtr mesh);
    /// True when the filter holds a mesh made or given as this object's own.
    bool hasOwnMesh() const { return ownsMesh_; }

private:
    MeshPtr sharedMesh_;
    bool ownsMesh_ = false;
};

} // namespace platform
