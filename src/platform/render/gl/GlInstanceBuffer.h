#pragma once

// Where every mesh draw takes its object's matrices from: one buffer per camera pass holding, for each
// drawn sub-mesh in draw order, its object-to-world matrix and its normal matrix. Meshes that share a
// material and a mesh then go to GL as one instanced draw, reading consecutive entries, instead of a
// draw each: a software rasteriser pays a fixed cost per draw call, and a box of 80 cubes is 80 calls.
//
// GL 3.3 (and GLES 3.0) has no base instance, so each draw points the instance attributes of its mesh's
// vertex array at its first entry (point()).

#include "platform/math/Matrix4x4.h"
#include "platform/render/gl/GlShaders.h"

#include <vector>

namespace platform::gl {

/// One instance's data as the vertex program reads it: four model columns, three normal columns.
struct InstanceData {
    float model[16];
    float normal[9];
};

class GlInstanceBuffer {
public:
    /// Needs a current GL context.
    GlInstanceBuffer();
    ~GlInstanceBuffer();
    GlInstanceBuffer(const GlInstanceBuffer&) = delete;
    GlInstanceBuffer& operator=(const GlInstanceBuffer&) = delete;

    /// Forgets the entries of the last pass.
    void clear() { data_.clear(); }
    /// Adds an entry for an object with this object-to-world matrix; returns its index.
    int add(const Matrix4x4& model);
    /// Sends the entries to GL; before any point().
    void upload();
    /// With a mesh's vertex array bound: the next instanced draw's instance 0 is entry `first`.
    void point(int first) const;

    /// Sets the instance attributes of the bound vertex array to advance once per instance (the
    /// vertex array keeps it); done once when the vertex array is made.
    static void declare();

private:
    GLuint buffer_ = 0;
    std::vector<InstanceData> data_;
};

/// The inverse transpose of the upper 3x3 (column-major), which keeps normals perpendicular under
/// non-uniform scale.
void normalMatrixOf(const Matrix4x4& model, float out[9]);

} // namespace platform::gl
