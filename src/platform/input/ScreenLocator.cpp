#include "platform/input/ScreenLocator.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

struct Entry {
    std::string name;
    Locator locate;
};

// Function-local, so a module may register from a static initialiser.
std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}

} // namespace

void ScreenLocator::add(std::string name, Locator locator) {
    auto& list = entries();
    const auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.name == name; });
    if (it != list.end()) {
        it->locate = std::move(locator);
        return;
    }
    list.push_back({std::move(name), std::move(locator)});
}

void ScreenLocator::remove(std::string_view name) {
    std::erase_if(entries(), [&](const Entry& e) { return e.name == name; });
}

std::optional<LocatedPoint> ScreenLocator::locate(GameObject& object) {
    // A copy, so a locator that registers another while answering cannot invalidate the loop.
    const std::vector<Entry> list = entries();
    for (const Entry& e : list) {
        if (auto located = e.locate(object)) {
            return located;
        }
    }
    return std::nullopt;
}

} // namespace platform
