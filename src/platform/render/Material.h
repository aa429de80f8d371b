#pragma once

// Materials: how a renderer's surface looks. A Material is a plain value (copy it to get an
// independent one) naming one of the runtime's few shaders and holding its properties: colours
// ("_Color", the main colour; "_TintColor" for particles), floats, and textures by name ("_MainTex",
// the main texture). The GL renderer reads them each draw; nothing here touches the GPU.
//
// Ownership: materials are shared through std::shared_ptr<Material>. A renderer's sharedMaterial is
// the asset itself (the same object for every renderer that uses it, so code may compare materials
// by identity); MeshRenderer::material() gives the renderer its own copy on first access. Scene code
// hands a chosen material between scenes as such a pointer.
//
// MaterialLibrary is the name registry: asset code registers the game's materials at start-up and
// scenes and the resource folder "Materials/" look them up by name.

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// The shaders the renderer knows: lit (vertex colours and a soft highlight), unlit, alpha-blended
/// unlit, additive-style particles tinted by "_TintColor", screen-space UI, and the wet slime surface
/// (lit by up to four lights, two highlights, rim, edge tint, optional glitter and bands; its
/// properties are listed in docs/render.md). Slime draws in the opaque queue.
enum class ShaderKind { Lit, Unlit, Transparent, Particle, UI, Slime };

class Material {
public:
    /// A lit material named "Default" with white "_Color".
    Material();
    /// A material of this shader with its default properties: white "_Color", and for Particle a
    /// grey half-transparent "_TintColor" (0.5, 0.5, 0.5, 0.5).
    explicit Material(std::string name, ShaderKind shader = ShaderKind::Lit);

    /// The asset name, used by the library and in logs.
    const std::string& name() const { return name_; }
    /// Renames the material (the library keeps its own key).
    void setName(std::string name) { name_ = std::move(name); }
    /// Which shader draws it.
    ShaderKind shader() const { return shader_; }
    /// Switches the shader; properties stay, and a Particle shader gains "_TintColor" if missing.
    void setShader(ShaderKind shader);

    /// The main colour, property "_Color".
    Color color() const { return getColor("_Color"); }
    /// Sets "_Color".
    void setColor(Color color) { setColor("_Color", color); }
    /// The main texture's name, property "_MainTex"; empty for none.
    std::string mainTexture() const { return getTexture("_MainTex"); }
    /// Sets "_MainTex" (a texture name; empty for none).
    void setMainTexture(std::string texture) { setTexture("_MainTex", std::move(texture)); }
    /// Tiling of the main texture (1, 1 unless set).
    Vector2 mainTextureScale() const { return mainTextureScale_; }
    /// Sets the tiling of the main texture.
    void setMainTextureScale(Vector2 scale) { mainTextureScale_ = scale; }
    /// Offset of the main texture ((0, 0) unless set).
    Vector2 mainTextureOffset() const { return mainTextureOffset_; }
    /// Sets the offset of the main texture.
    void setMainTextureOffset(Vector2 offset) { mainTextureOffset_ = offset; }

    /// Sets a colour property, adding it if new.
    void setColor(std::string_view property, Color color);
    /// The colour property; an unknown one logs one line and gives black.
    Color getColor(std::string_view property) const;
    /// True when the material has this colour property.
    bool hasColor(std::string_view property) const;
    /// Sets a float property, adding it if new.
    void setFloat(std::string_view property, float value);
    /// The float property; an unknown one logs one line and gives 0.
    float getFloat(std::string_view property) const;
    /// True when the material has this float property.
    bool hasFloat(std::string_view property) const;
    /// Sets a texture property to a texture name (empty for none), adding it if new.
    void setTexture(std::string_view property, std::string texture);
    /// The texture name of the property; empty when unset or unknown (no log: "no texture" is normal).
    std::string getTexture(std::string_view property) const;

    /// Colour properties in the order they were first set.
    const std::vector<std::pair<std::string, Color>>& colors() const { return colors_; }
    /// Float properties in the order they were first set.
    const std::vector<std::pair<std::string, float>>& floats() const { return floats_; }
    /// Texture properties in the order they were first set.
    const std::vector<std::pair<std::string, std::string>>& textures() const { return textures_; }

    /// Same shader, properties and texture placement (names are not compared).
    bool sameLook(const Material& other) const;

private:
    std::string name_;
    ShaderKind shader_ = ShaderKind::Lit;
    std::vector<std::pair<std::string, Color>> colors_;
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, std::string>> textures_;
    Vector2 mainTextureScale_{1.0f, 1.0f};
    Vector2 mainTextureOffset_{0.0f, 0.0f};
};

/// How every renderer and scene refers to a material.
using MaterialPtr = std::shared_ptr<Material>;

/// Makes a new shared material (a convenience for asset code and tests).
MaterialPtr makeMaterial(std::string name, ShaderKind shader = ShaderKind::Lit, Color color = Color::white());

/// The materials the game knows by name, registered once by asset code; keeps them alive until
/// replaced or cleared. Main thread only.
class MaterialLibrary {
public:
    /// Registers a material under its own name, replacing any of that name.
    static void add(MaterialPtr material);
    /// The material of this name; a leading "Materials/" is ignored. nullptr with one log line when unknown.
    static MaterialPtr find(std::string_view name);
    /// True when a material of this name (with or without "Materials/") is registered; writes nothing.
    static bool contains(std::string_view name);
    /// Every registered name, sorted.
    static std::vector<std::string> names();
    /// Forgets every material; renderers that hold one keep it alive.
    static void clear();
};

} // namespace platform
