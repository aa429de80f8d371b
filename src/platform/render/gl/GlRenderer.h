#pragma once

// The GL backend behind RenderSystem: it owns the context, the programs, the GPU caches and the
// offscreen frame, and draws one frame of the loaded scenes on request.
//
// A frame: gather the scene's items (SceneItems), then for each enabled camera by depth clear to its
// background colour and draw, among the items of its layers that may show in its view, the opaque ones
// (lit and unlit, grouped by program, material and mesh, depth written), then the transparent meshes and
// particle systems together from back to front (blended, depth tested but not written). Items of one
// mesh and material next to each other in that order go as one instanced draw (GlInstanceBuffer). The UI is drawn over
// everything, once. With no camera the frame is black. World space is left-handed and a front face runs clockwise, so
// GL is told clockwise fronts and back faces are culled (mirrored objects flip it per draw).

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/GlFramebuffer.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlParticlePass.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/render/gl/SceneItems.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Camera;
class Engine;
} // namespace platform

namespace platform::gl {

class GlEdgeFilter;
class GlInstanceBuffer;
class GlUiPass;

/// Counts of the last frame and of the renderer's life.
struct GlFrameStats {
    /// Frames drawn.
    std::uint64_t frames = 0;
    /// Draw calls of the last frame.
    int drawCalls = 0;
    /// Mesh buffer writes so far.
    MeshUploadStats meshUploads;
    /// Texture uploads so far.
    int textureUploads = 0;
    /// Meshes holding GPU buffers now.
    int cachedMeshes = 0;
};

class GlRenderer {
public:
    /// A renderer on this context; nullptr with the reason when the programs do not build.
    static std::unique_ptr<GlRenderer> create(std::unique_ptr<GlContext> context, std::string& error);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Draws the engine's loaded scenes into the window's back buffer or the offscreen frame of
    /// width x height; false with a log line when the offscreen frame cannot be made.
    bool drawFrame(const Engine& engine, int width, int height);
    /// Shows the frame (window contexts only).
    void present() { context_->swap(); }
    /// Blocks until GL has executed everything issued.
    void finish() { glFinish(); }
    /// The last drawn frame, RGBA8 rows bottom-up; sets width and height (0 before any frame).
    std::vector<std::uint8_t> readFrame(int& width, int& height);

    /// Multisampling of the scene (0: none; kAutomaticSamples on a GPU and the edge filter instead on a
    /// software rasteriser when negative).
    void setSamples(int samples) { samples_ = samples; }
    /// The samples a GPU draws the scene with unless asked otherwise.
    static constexpr int kAutomaticSamples = 4;
    /// The context it draws with.
    const GlContext& context() const { return *context_; }
    /// Counts so far (draw calls: of the last frame).
    GlFrameStats stats() const;

private:
    explicit GlRenderer(std::unique_ptr<GlContext> context);
    void drawCamera(const Camera& camera);
    void useProgram(const GlProgram& program);
    void useMaterial(const Material& material);
    void drawMeshes(const MeshItem& item, int firstInstance, int count);
    void beginBlend(bool additive);

    std::unique_ptr<GlContext> context_;
    GlShaders shaders_;
    std::unique_ptr<GlMeshCache> meshes_;
    std::unique_ptr<GlTextureCache> textures_;
    std::unique_ptr<GlParticlePass> particles_;
    std::unique_ptr<GlUiPass> ui_;
    std::unique_ptr<GlInstanceBuffer> instances_;
    std::unique_ptr<GlEdgeFilter> edges_;
    GlFramebuffer framebuffer_;
    int samples_ = -1;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t frame_ = 0;
    int drawCalls_ = 0;

    SceneItems items_;
    std::vector<int> opaque_;
    struct Blended {
        bool particles;
        int index;
        float depth;
    };
    std::vector<Blended> blended_;

    // Per camera: what the programs' per-camera uniforms are set from.
    struct View {
        Matrix4x4 viewProjection;
        Vector3 position;
        Vector3 lightDirection;
        Color lightColor;
        Color ambient;
        // The slime program's lights, brightest first, three floats each.
        int lightCount = 0;
        float lightDirections[3 * kMaxSlimeLights] = {};
        float lightColors[3 * kMaxSlimeLights] = {};
        float time = 0.0f;
    } view_;
    const GlProgram* bound_ = nullptr;
    // The material whose uniforms and texture the bound program holds.
    const Material* boundMaterial_ = nullptr;
};

} // namespace platform::gl
