/*
 * Maps names to builder functions and runs the matching builder on request. Names lose their
 * folder prefix both when registered and when looked up, so "Prefabs/Effect" and "Effect" reach
 * the same entry.
 */
#include "platform/core/PrefabLibrary.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <map>

namespace platform {
namespace {

constexpr std::string_view kFolder = "Prefabs/";

// std::less<> lets a string_view be looked up without building a string.
std::map<std::string, Prefab, std::less<>>& registry() {
    static std::map<std::string, Prefab, std::less<>> prefabs;
    return prefabs;
}

std::string_view withoutFolder(std::string_view name) {
    return name.starts_with(kFolder) ? name.substr(kFolder.size()) : name;
}

} // namespace

void PrefabLibrary::add(std::string name, Prefab make) {
    registry()[std::string(withoutFolder(name))] = std::move(make);
}

bool PrefabLibrary::contains(std::string_view name) {
    return registry().contains(withoutFolder(name));
}

GameObject* PrefabLibrary::instantiate(std::string_view name, Transform* parent) {
    const auto found = registry().find(withoutFolder(name));
    // An empty function counts as unknown, since calling it would throw.
    if (found == registry().end() || !found->second) {
        Log::error("prefab '" + std::string(name) + "' is not known");
        return nullptr;
    }
    // The scope stays open until the builder has returned, so components wait for the complete
    // copy.
    Engine::BuildScope scope(Engine::current());
    return found->second(parent);
}

std::vector<std::string> PrefabLibrary::names() {
    std::vector<std::string> out;
    for (const auto& entry : registry()) {
        out.push_back(entry.first);
    }
    return out;
}

void PrefabLibrary::clear() {
    registry().clear();
}

} // namespace platform
