#pragma once

// Particles as camera-facing quads: every live particle becomes four corners around its world position,
// spanning its size along the camera's right and up and turned by its rotation in the screen plane,
// coloured with its colour. The quads stream through one buffer each draw. The particle program gives
// 2 x _TintColor x colour x texture; a material with the float "_Additive" set (or "Additive" in its
// name) adds its light to what is behind, otherwise particles are alpha blended, sorted back to front.
// A material without a main texture draws the soft round dot.

#include "platform/math/Vector3.h"
#include "platform/render/gl/GlQuadBuffers.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/render/gl/SceneItems.h"

#include <cstdint>
#include <vector>

namespace platform::gl {

/// The camera's frame the quads face.
struct BillboardFrame {
    /// The camera's world position, for back-to-front sorting.
    Vector3 position;
    /// Its view direction.
    Vector3 forward;
    /// Its right and up: the quads' edges.
    Vector3 right;
    Vector3 up;
};

class GlParticlePass {
public:
    GlParticlePass();
    ~GlParticlePass();
    GlParticlePass(const GlParticlePass&) = delete;
    GlParticlePass& operator=(const GlParticlePass&) = delete;

    /// Draws one system's particles with the particle program bound and blending set by the caller;
    /// returns the draw calls made.
    int draw(const ParticleItem& item, const BillboardFrame& camera, const GlProgram& program, GlTextureCache& textures,
             std::uint64_t frame);
    /// True when the material adds light rather than blending over.
    static bool isAdditive(const Material& material);

private:
    using Vertex = QuadVertex;
    void ensureIndices(int quads);

    GlQuadBuffers buffers_;
    int indexQuads_ = 0;
    std::vector<Vertex> scratch_;
    std::vector<Vector3> positions_;
    std::vector<int> order_;
    std::vector<float> depth_;
};

} // namespace platform::gl
