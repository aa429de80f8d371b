/*
 * Folds what a frame would show into one 64-bit value, fed strictly in sequence, so the order of
 * cameras, items and lists counts as much as their values. Each compute call starts a new Hasher
 * and feeds it the size, cameras and lights, then the gathered scene items, then the UI list. Mesh
 * data is the exception: meshContent hashes it apart and caches the result per mesh id, and only
 * that result enters the frame's hash. The serial number ties the cache together, marking new
 * entries, recording when a mesh was last drawn and timing the clean-up.
 */
#include "platform/render/FrameSignature.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SlimeSurface.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <string_view>

namespace platform {
namespace {

// Values go in as 64-bit words through a multiply-xorshift mix; floats by their bits, so -0 and 0 differ,
// which at worst draws one frame too many.
class Hasher {
public:
    // Each word is mixed into the running state, so the same values in another order give another
    // result. The shift brings high bits down into the low ones, which a multiplication alone
    // never does.
    void add(std::uint64_t v) {
        h_ = (h_ ^ v) * 0x9e3779b97f4a7c15ull;
        h_ ^= h_ >> 31;
    }
    // Goes through 32 unsigned bits so a negative number is not sign-extended: -1 enters as
    // 0x00000000ffffffff.
    void add(int v) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
    void add(bool v) { add(static_cast<std::uint64_t>(v ? 1 : 2)); }
    void add(float v) { add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
    // The length goes in beside the hash. std::hash is only sure to repeat within one run of the
    // program, so signatures must not be stored or compared across runs.
    void add(std::string_view s) {
        add(static_cast<std::uint64_t>(s.size()));
        add(static_cast<std::uint64_t>(std::hash<std::string_view>()(s)));
    }
    void add(Vector2 v) {
        add(v.x);
        add(v.y);
    }
    void add(Vector3 v) {
        add(v.x);
        add(v.y);
        add(v.z);
    }
    void add(Color c) {
        add(c.r);
        add(c.g);
        add(c.b);
        add(c.a);
    }
    void add(const Matrix4x4& m) {
        for (const float f : m.m) {
            add(f);
        }
    }
    void add(const UiRect& r) {
        add(r.x);
        add(r.y);
        add(r.width);
        add(r.height);
    }
    /// A texture by name: the name, and which image it resolves to now in which version, so a repaint or a
    /// texture registered later under the name (a downloaded picture) counts.
    void addTexture(std::string_view name) {
        // The name alone is enough for an empty one; a name that resolves to nothing adds a
        // marker, so the signature changes once a texture appears under it.
        add(name);
        if (name.empty()) {
            return;
        }
        const TexturePtr texture = TextureLibrary::findQuietly(name);
        if (texture == nullptr) {
            add(false);
            return;
        }
        add(texture->id());
        add(texture->version());
        // The sliced UI reads the border, which is not part of the version.
        const TextureBorder& border = texture->border();
        add(border.left);
        add(border.bottom);
        add(border.right);
        add(border.top);
    }
    void add(const Material& material) {
        add(material.name()); // the particle pass reads "Additive" in it
        add(static_cast<int>(material.shader()));
        // Properties are hashed in the order they were first set, so two materials with equal
        // values set in a different order hash differently.
        for (const auto& [name, color] : material.colors()) {
            add(std::string_view(name));
            add(color);
        }
        for (const auto& [name, value] : material.floats()) {
            add(std::string_view(name));
            add(value);
        }
        for (const auto& [name, texture] : material.textures()) {
            add(std::string_view(name));
            addTexture(texture);
        }
        add(material.mainTextureScale());
        add(material.mainTextureOffset());
    }

    /// Raw bytes of plain values (floats, ints), eight at a time.
    template <class T>
    void addSpan(const std::vector<T>& values) {
        // The count goes first, so a list and the same list with trailing zeros stay apart despite
        // the zero padding below. T must have no padding bytes, as they would be hashed too.
        add(static_cast<std::uint64_t>(values.size()));
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        const std::size_t size = values.size() * sizeof(T);
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t word = 0;
            // Copied with memcpy because the elements need not be aligned for 64-bit reads.
            std::memcpy(&word, bytes + i, 8);
            add(word);
        }
        // The rest that does not fill a word is padded with zeros: three 4-byte ints are 12 bytes,
        // one full word and a tail of 4.
        if (i < size) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + i, size - i);
            add(word);
        }
    }

    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

// Meshes not drawn for this many signatures are forgotten; checked as often.
constexpr std::uint64_t kMeshMaxAge = 120;

// The mesh hash comes in through contentOf, which keeps the cache in FrameSignature and this
// function free of state. Every item's mesh, material and system pointer must be valid, as they
// are dereferenced unchecked.
template <class ContentOf>
void addScene(Hasher& h, const gl::SceneItems& items, ContentOf contentOf) {
    h.add(static_cast<std::uint64_t>(items.meshes.size()));
    for (const gl::MeshItem& item : items.meshes) {
        h.add(contentOf(*item.mesh));
        h.add(item.indexStart);
        h.add(item.indexCount);
        h.add(item.model);
        h.add(item.layer);
        h.add(*item.material);
    }
    h.add(static_cast<std::uint64_t>(items.particles.size()));
    for (const gl::ParticleItem& item : items.particles) {
        h.add(item.system->transform().localToWorldMatrix());
        h.add(item.layer);
        h.add(*item.material);
        h.add(static_cast<int>(item.system->settings.simulationSpace));
        for (const Particle& p : item.system->particles()) {
            h.add(p.position);
            h.add(p.color);
            h.add(p.size);
            h.add(p.rotation);
        }
    }
}

void addUi(Hasher& h, const std::vector<UiDrawItem>& items) {
    h.add(static_cast<std::uint64_t>(items.size()));
    for (const UiDrawItem& item : items) {
        // The kind goes in before the fields that depend on it, as images and texts feed different
        // values from here on.
        h.add(static_cast<int>(item.kind));
        for (const Vector2 corner : item.corners) {
            h.add(corner);
        }
        h.add(item.pivot);
        h.add(item.color);
        h.add(item.sortingOrder);
        h.add(item.clipped);
        h.add(item.clipRect);
        if (item.kind == UiDrawKind::Image) {
            h.addTexture(item.sprite);
            h.add(static_cast<int>(item.imageType));
            h.add(item.preserveAspect);
            h.add(static_cast<int>(item.fillMethod));
            h.add(static_cast<int>(item.fillOrigin));
            h.add(item.fillAmount);
        } else {
            h.add(std::string_view(item.text));
            h.add(item.fontSize);
            h.add(static_cast<int>(item.alignment));
            h.add(item.bold);
            h.add(item.bestFit);
            h.add(item.minFontSize);
            h.add(item.maxFontSize);
        }
    }
}

} // namespace

std::uint64_t FrameSignature::meshContent(const Mesh& mesh) {
    // Creates a zeroed entry for an unknown mesh. Keying by id is sound because Mesh gives copies
    // and moved-to meshes ids of their own.
    MeshEntry& entry = meshes_[mesh.id()];
    // Zero in seen means a new entry, since compute raises serial_ to at least 1 first. Without
    // that test a mesh whose change count is 0 would match the fresh entry and keep content 0.
    if (entry.seen == 0 || entry.changeCount != mesh.changeCount()) {
        Hasher h;
        h.addSpan(mesh.vertices());
        h.addSpan(mesh.normals());
        h.addSpan(mesh.colors());
        h.addSpan(mesh.uv());
        h.addSpan(mesh.triangles());
        entry.content = h.value();
        entry.changeCount = mesh.changeCount();
    }
    entry.seen = serial_;
    return entry.content;
}

std::uint64_t FrameSignature::compute(const Engine& engine, int width, int height) {
    // Must come before any meshContent call, which stamps entries with this number.
    ++serial_;
    Hasher h;
    h.add(width);
    h.add(height);
    for (const Camera* camera : Camera::allCameras()) {
        h.add(camera->viewMatrix());
        h.add(camera->projectionMatrix());
        h.add(camera->transform().position());
        h.add(camera->backgroundColor());
        h.add(camera->cullingMask());
    }
    // Every light the slime shader reads; the first is the main light, the lit shader's one.
    const std::vector<Light*> lights = Light::lights(kSlimeLightCount);
    h.add(static_cast<std::uint64_t>(lights.size()));
    for (const Light* light : lights) {
        h.add(light->direction());
        h.add(light->color());
        h.add(light->intensity());
    }
    h.add(RenderSettings::ambientLight());

    gl::gatherSceneItems(engine, items_);
    addScene(h, items_, [this](const Mesh& mesh) { return meshContent(mesh); });
    // Glitter twinkles with game time, so a frame that shows it is never still.
    const bool twinkles = std::any_of(items_.meshes.begin(), items_.meshes.end(), [](const gl::MeshItem& item) {
        return item.material->shader() == ShaderKind::Slime && readSlimeSurface(*item.material).glitter > 0.0f;
    });
    // Time is added only when needed, because it would otherwise make every frame differ while the
    // game clock runs.
    if (twinkles) {
        h.add(Time::time());
    }
    UiDrawList::build(ui_);
    addUi(h, ui_);
    // At serial 240 a mesh last seen at 119 is 121 old and goes, while one seen at 120 stays until
    // the check at 360.
    if (serial_ % kMeshMaxAge == 0) {
        std::erase_if(meshes_, [this](const auto& entry) { return serial_ - entry.second.seen > kMeshMaxAge; });
    }
    return h.value();
}

} // namespace platform
