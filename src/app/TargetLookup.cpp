/*
 * Turns a name or path into objects, and objects into a point on the screen. findAll() collects
 * the matches through matchesPath(), and the two other lookups choose from that list, so they
 * share its order and its rule for what matches. locateName() narrows the list step by step, and
 * the step that leaves nothing decides which problem is reported.
 */
#include "app/TargetLookup.h"

#include "platform/input/ScreenLocator.h"

#include <cstdio>

namespace slime::app {

bool matchesPath(const platform::GameObject& object, std::string_view path) {
    // Compares the last part, then recurses to the parent with the rest. For "a/b" the object must
    // be named "b" and its direct parent "a"; what lies above "a" is not checked.
    const size_t slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (object.name() != last) {
        return false;
    }
    if (slash == std::string_view::npos) {
        return true;
    }
    const platform::GameObject* parent = object.parentObject();
    return parent != nullptr && matchesPath(*parent, path.substr(0, slash));
}

std::vector<platform::GameObject*> findAll(const platform::Engine& engine, std::string_view name) {
    std::vector<platform::GameObject*> found;
    engine.forEachObject(
        [&](platform::GameObject* o) {
            // Objects already marked for destruction are left out, so callers treat them as
            // missing.
            if (!o->isDestroyPending() && matchesPath(*o, name)) {
                found.push_back(o);
            }
            return true;
        },
        true);
    return found;
}

platform::GameObject* findPreferActive(const platform::Engine& engine, std::string_view name) {
    const std::vector<platform::GameObject*> all = findAll(engine, name);
    for (platform::GameObject* o : all) {
        if (o->activeInHierarchy()) {
            return o;
        }
    }
    return all.empty() ? nullptr : all.front();
}

PointLookup locateName(const platform::Engine& engine, std::string_view name) {
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + std::string&&.
    std::string quoted(1, '"');
    quoted += name;
    quoted += '"';
    std::vector<platform::GameObject*> active;
    const std::vector<platform::GameObject*> all = findAll(engine, name);
    for (platform::GameObject* o : all) {
        if (o->activeInHierarchy()) {
            active.push_back(o);
        }
    }
    if (all.empty()) {
        return {std::nullopt, "no object " + quoted + " is in the loaded scenes"};
    }
    if (active.empty()) {
        return {std::nullopt, quoted + " is inactive"};
    }

    // Fallbacks, filled while the loop looks for a topmost point. With matches off screen, covered
    // and topmost, in that order, the third wins; without it the covered one is used, and the
    // off-screen point only serves the message.
    std::optional<platform::Vector2> firstOnScreen;
    std::optional<platform::Vector2> firstOffScreen;
    for (platform::GameObject* o : active) {
        const std::optional<platform::LocatedPoint> located = platform::ScreenLocator::locate(*o);
        if (!located) {
            continue;
        }
        if (located->onScreen && located->topmost) {
            return {located->point, {}};
        }
        if (located->onScreen && !firstOnScreen) {
            firstOnScreen = located->point;
        }
        if (!located->onScreen && !firstOffScreen) {
            firstOffScreen = located->point;
        }
    }
    if (firstOnScreen) {
        return {firstOnScreen, {}};
    }
    if (firstOffScreen) {
        // Two floats in %g take at most 12 characters each, so the text fits with room to spare.
        char where[64];
        std::snprintf(where, sizeof where, "(%g, %g)", firstOffScreen->x, firstOffScreen->y);
        return {std::nullopt, quoted + " is off screen at " + where};
    }
    return {std::nullopt, "no screen locator knows where " + quoted + " is (nothing that draws it is registered)"};
}

} // namespace slime::app
