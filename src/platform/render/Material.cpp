/*
 * Stores material properties in small lists searched by name, and keeps a global table of shared
 * materials. Every write replaces an existing entry or appends a new one, so a name occurs once
 * per list and the order of first setting is kept; comparison and hashing elsewhere build on that.
 * Library keys have the folder prefix removed on both registration and look-up, so either spelling
 * finds the same material.
 */
#include "platform/render/Material.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cassert>
#include <map>

namespace platform {

namespace {

constexpr Color kDefaultTint{0.5f, 0.5f, 0.5f, 0.5f};
constexpr std::string_view kFolder = "Materials/";

// A linear search. The pointer it returns is good only until the list grows, since an append may
// move the entries.
template <class T>
T* findProperty(std::vector<std::pair<std::string, T>>& list, std::string_view property) {
    for (auto& [name, value] : list) {
        if (name == property) {
            return &value;
        }
    }
    return nullptr;
}

template <class T>
const T* findProperty(const std::vector<std::pair<std::string, T>>& list, std::string_view property) {
    for (const auto& [name, value] : list) {
        if (name == property) {
            return &value;
        }
    }
    return nullptr;
}

template <class T>
void putProperty(std::vector<std::pair<std::string, T>>& list, std::string_view property, T value) {
    if (T* existing = findProperty(list, property)) {
        *existing = std::move(value);
    } else {
        list.emplace_back(std::string(property), std::move(value));
    }
}

// Ignores order. Equal sizes and unique names make the one-way check enough: if each entry of a
// has its equal in b, b has no room for an extra one.
template <class T>
bool sameProperties(const std::vector<std::pair<std::string, T>>& a, const std::vector<std::pair<std::string, T>>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    return std::all_of(a.begin(), a.end(), [&b](const auto& entry) {
        const T* other = findProperty(b, entry.first);
        return other != nullptr && *other == entry.second;
    });
}

// The transparent std::less<> lets look-ups take a string_view without building a string.
std::map<std::string, MaterialPtr, std::less<>>& registry() {
    static std::map<std::string, MaterialPtr, std::less<>> materials;
    return materials;
}

// Strips one leading prefix, case-sensitively: "Materials/Floor" becomes "Floor", and "Floor"
// stays as it is.
std::string_view withoutFolder(std::string_view name) {
    return name.starts_with(kFolder) ? name.substr(kFolder.size()) : name;
}

} // namespace

Material::Material() : Material("Default") {}

// Adds directly to the list, which is still empty here, so no name can be doubled.
Material::Material(std::string name, ShaderKind shader) : name_(std::move(name)), shader_(shader) {
    colors_.emplace_back("_Color", Color::white());
    if (shader_ == ShaderKind::Particle) {
        colors_.emplace_back("_TintColor", kDefaultTint);
    }
}

void Material::setShader(ShaderKind shader) {
    shader_ = shader;
    // The check keeps a tint that was set earlier, and keeps the name unique in the list.
    // Switching away from Particle does not remove the tint.
    if (shader_ == ShaderKind::Particle && !hasColor("_TintColor")) {
        colors_.emplace_back("_TintColor", kDefaultTint);
    }
}

void Material::setColor(std::string_view property, Color color) {
    putProperty(colors_, property, color);
}

Color Material::getColor(std::string_view property) const {
    if (const Color* value = findProperty(colors_, property)) {
        return *value;
    }
    Log::error("material '" + name_ + "' has no colour '" + std::string(property) + "'");
    return Color::black();
}

bool Material::hasColor(std::string_view property) const {
    return findProperty(colors_, property) != nullptr;
}

void Material::setFloat(std::string_view property, float value) {
    putProperty(floats_, property, value);
}

float Material::getFloat(std::string_view property) const {
    if (const float* value = findProperty(floats_, property)) {
        return *value;
    }
    Log::error("material '" + name_ + "' has no float '" + std::string(property) + "'");
    return 0.0f;
}

bool Material::hasFloat(std::string_view property) const {
    return findProperty(floats_, property) != nullptr;
}

void Material::setTexture(std::string_view property, std::string texture) {
    putProperty(textures_, property, std::move(texture));
}

std::string Material::getTexture(std::string_view property) const {
    const std::string* value = findProperty(textures_, property);
    return value != nullptr ? *value : std::string();
}

// Textures are compared by name, not by image. A property that one material has and the other
// lacks makes them differ, even if its value is empty.
bool Material::sameLook(const Material& other) const {
    return shader_ == other.shader_ && mainTextureScale_ == other.mainTextureScale_ &&
           mainTextureOffset_ == other.mainTextureOffset_ && sameProperties(colors_, other.colors_) &&
           sameProperties(floats_, other.floats_) && sameProperties(textures_, other.textures_);
}

MaterialPtr makeMaterial(std::string name, ShaderKind shader, Color color) {
    auto material = std::make_shared<Material>(std::move(name), shader);
    material->setColor(color);
    return material;
}

void MaterialLibrary::add(MaterialPtr material) {
    assert(material != nullptr);
    // The key must be copied out before the pointer is moved into the table. It is fixed from then
    // on, so a later setName leaves the material under its old key.
    std::string name(withoutFolder(material->name()));
    registry()[std::move(name)] = std::move(material);
}

MaterialPtr MaterialLibrary::find(std::string_view name) {
    const auto& materials = registry();
    const auto it = materials.find(withoutFolder(name));
    if (it == materials.end()) {
        // Logs the name as the caller wrote it, prefix included.
        Log::error("material '" + std::string(name) + "' is not known");
        return nullptr;
    }
    return it->second;
}

bool MaterialLibrary::contains(std::string_view name) {
    return registry().contains(withoutFolder(name));
}

std::vector<std::string> MaterialLibrary::names() {
    std::vector<std::string> out;
    for (const auto& entry : registry()) {
        out.push_back(entry.first);
    }
    return out;
}

void MaterialLibrary::clear() {
    registry().clear();
}

} // namespace platform
