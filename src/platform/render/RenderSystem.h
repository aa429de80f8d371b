#pragma once

// The render subsystem: the one place the engine's frame meets the GPU. Game code never calls GL; it
// sets up cameras, lights, renderers, materials, textures and particle systems, and this subsystem draws
// them in phase 7 of the frame (after lateUpdate) through the GL backend in render/gl/.
//
// Two ways to run:
//   - in the game window: openWindow() makes a GL 3.3 core context on it; a frame is drawn into the
//     window's back buffer during the engine's render phase, and the window shows it with present().
//     A still frame is not drawn: when the frame's signature (FrameSignature.h: everything the renderer
//     reads) equals that of the last drawn frame, the render phase draws nothing and drewThisFrame()
//     says so, so the window neither swaps nor spends a core on redrawing the same picture. One more
//     frame is drawn after the last change, so a display that shows frames one swap late (a
//     compositor, more than two buffers) also ends on the still picture; redrawNextFrame() forces a
//     frame (the window was exposed or resized).
//   - headless: openOffscreen() makes the context on a hidden window of SDL's offscreen video driver
//     (Mesa through EGL; no X server) and draws into a framebuffer of Screen's size. A headless run
//     draws only when asked (renderNow, screenshots), since nobody sees the other frames; the state drawn
//     is the scenes' state after the last frame, exactly what that frame's render would have drawn.
//
// What a frame shows: every enabled camera, lowest depth first, clears the screen to its background
// colour and draws the renderers and particle systems of its culling mask: opaque ones first (Lit and
// Unlit shaders), then transparent meshes (Transparent, Particle and UI shaders) and particles together
// from back to front. The UI's draw list goes on top of everything. No camera: a black frame. What the
// materials may set, beyond "_Color" (times the vertex colours) and "_MainTex" (a TextureLibrary name,
// tiled and offset by the material's texture scale and offset):
//   - Lit: one directional light (Light::main(), or a soft default light when the scene has none) and
//     RenderSettings' ambient, a wide soft highlight and a rim light so a slime looks wet; floats
//     "_Specular" (highlight strength, 0.35), "_Shininess" (its exponent, 18) and "_Rim" (0.25).
//   - Particle: 2 x "_TintColor" x colour x texture, alpha blended, or added when the float "_Additive"
//     is not 0 (or the name says "Additive"); a particle system without a texture draws soft dots.
//
// With no GL context the subsystem draws nothing: opening fails with one log line saying why
// ("rendering is not available (...)"), and every later request for a frame or a screenshot returns
// false without touching GL or logging again.
//
//     platform::RenderSystem renderer(engine);      // App owns one and adds it to the engine
//     engine.addSubsystem(&renderer);
//     if (renderer.openOffscreen()) renderer.saveScreenshot("shots/menu.png");
//
// One RenderSystem is open at a time (current()); main thread only.

#include "platform/core/Engine.h"
#include "platform/render/FrameSignature.h"
#include "platform/render/Texture.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Window;

namespace platform {

namespace gl {
class GlContext;
class GlRenderer;
} // namespace gl

/// What the renderer has done, for tests, benchmarks and the log.
struct RenderStats {
    /// Frames drawn since it opened.
    std::uint64_t frames = 0;
    /// Draw calls of the last frame.
    int drawCalls = 0;
    /// Mesh buffer writes since it opened (whole buffers and dirty ranges alike).
    int meshBufferWrites = 0;
    /// Those that sent a whole buffer.
    int meshFullWrites = 0;
    /// Mesh bytes sent to the GPU since it opened.
    std::size_t meshBytes = 0;
    /// Texture uploads since it opened.
    int textureUploads = 0;
    /// Meshes with GPU buffers now.
    int cachedMeshes = 0;
};

class RenderSystem final : public EngineSubsystem {
public:
    /// A closed renderer bound to `engine`, whose loaded scenes it draws; it draws nothing until opened.
    explicit RenderSystem(Engine& engine);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    /// The open renderer, or nullptr.
    static RenderSystem* current();

    /// Creates a window (hidden or shown per `flags`, SDL_WINDOW_OPENGL added) ready for openWindow(), its
    /// back buffer plain (multisampling happens in the renderer). nullptr with SDL's error when none opens.
    static SDL_Window* createWindow(const char* title, int width, int height, std::uint32_t flags);
    /// Opens on the game's window (from createWindow), drawing every frame that differs from the last drawn
    /// one; vsync when asked and offered.
    /// False, with one log line, when no GL 3.3 core context can be had.
    bool openWindow(SDL_Window* window, bool vsync);
    /// Opens headless on SDL's `videoDriver` (when empty: SDL_VIDEODRIVER if set, else "offscreen"), drawing on
    /// request only. False, with one log line, when no GL 3.3 core context can be had; later calls then
    /// fail at once, silently.
    bool openOffscreen(std::string_view videoDriver = {});
    /// True once open.
    bool isOpen() const { return backend_ != nullptr; }
    /// Why the last open failed; empty when it did not.
    const std::string& unavailableReason() const { return failure_; }
    /// "OpenGL ... on ..." once open.
    std::string description() const;
    /// True when the window waits for the display's refresh (window runs only).
    bool hasVsync() const;

    /// Draw in every frame's render phase (windows) or only on request (headless, the default).
    void setDrawEveryFrame(bool every) { everyFrame_ = every; }
    /// While drawing every frame, skip frames that would look like the last drawn one (on for windows).
    void setSkipStillFrames(bool skip);
    /// The next render phase draws, still or not (an exposed or resized window).
    void redrawNextFrame() { redraw_ = true; }
    /// True when the last render phase drew a frame, so the window has one to show.
    bool drewThisFrame() const { return drewThisFrame_; }
    /// Multisampling of the scene's geometry, window or headless: 0 for none, negative (the default) to
    /// let the renderer choose: 4 samples on a GPU, and on a software rasteriser, where samples cost the
    /// most, none but an edge filter over the scene. The UI is drawn without either, its edges being
    /// smooth in its images already.
    void setSamples(int samples);

    /// The engine's phase 7: draws the frame when drawing every frame, unless it is still (see above).
    void render() override;
    /// Draws the scenes' current state now; false when closed or the frame cannot be drawn.
    bool renderNow();
    /// Shows the drawn frame in the window (window runs; nothing headless).
    void present();
    /// Returns once the GPU has finished every frame drawn so far (timing and benchmarks).
    void waitForGpu();

    /// The last drawn frame as an image of the screen's size (pixel (0, 0) bottom-left, alpha 255);
    /// nullptr when closed or before any frame.
    TexturePtr readFrame() const;
    /// Draws the current state and writes it to `file` as PNG (top row first, as image files are), making
    /// the file's folders; a relative path is relative to the current directory. False when closed
    /// (silently: opening said why) or, with one log line, when the file cannot be written.
    bool saveScreenshot(const std::filesystem::path& file);

    /// Counts for tests and benchmarks; zeros while closed.
    RenderStats stats() const;

private:
    bool adopt(std::unique_ptr<gl::GlContext> context, const std::string& error);
    bool isStill();

    Engine& engine_;
    std::unique_ptr<gl::GlRenderer> backend_;
    std::string failure_;
    bool everyFrame_ = false;
    int samples_ = -1;

    bool skipStill_ = false;
    FrameSignature signature_;
    std::uint64_t drawnSignature_ = 0;
    bool redraw_ = true;    ///< nothing drawn yet, or a redraw was asked for
    bool settling_ = false; ///< the frame after a change is drawn once more
    bool drewThisFrame_ = false;
};

/// Writes an image (rows bottom-up, as textures are) to a PNG file, top row first; false with one log line
/// when it cannot be written. Makes the file's folders.
bool writePng(const Texture& image, const std::filesystem::path& file);

} // namespace platform
