/*
 * Forwards each preference call to the store chosen at that moment: the one last handed to use(),
 * or else an in-memory one built on first need.
 */
#include "platform/prefs/Prefs.h"

#include "platform/core/StaticReset.h"
#include "platform/prefs/PreferenceStore.h"

namespace platform {
namespace {

PreferenceStore* current = nullptr;

// Never destroyed, so code that runs during static destruction still finds a store.
PreferenceStore& fallback() {
    static PreferenceStore* const store = new PreferenceStore();
    return *store;
}

} // namespace

PLATFORM_STATIC_RESET(Prefs_store) {
    current = nullptr;
    // Assigning in place swaps the contents but keeps the object's address, so a reference to the
    // fallback taken earlier stays valid.
    fallback() = PreferenceStore();
}

int Prefs::getInt(std::string_view key, int def) {
    return store().getInt(key, def);
}
float Prefs::getFloat(std::string_view key, float def) {
    return store().getFloat(key, def);
}
std::string Prefs::getString(std::string_view key, std::string_view def) {
    return store().getString(key, def);
}
void Prefs::setInt(std::string_view key, int value) {
    store().setInt(key, value);
}
void Prefs::setFloat(std::string_view key, float value) {
    store().setFloat(key, value);
}
void Prefs::setString(std::string_view key, std::string_view value) {
    store().setString(key, value);
}
bool Prefs::hasKey(std::string_view key) {
    return store().hasKey(key);
}
void Prefs::deleteKey(std::string_view key) {
    store().deleteKey(key);
}
void Prefs::deleteAll() {
    store().deleteAll();
}
void Prefs::save() {
    store().flush();
}

void Prefs::use(PreferenceStore* store) {
    current = store;
}

// Chosen anew on each call, so a reference a caller keeps does not follow a later use().
PreferenceStore& Prefs::store() {
    return current != nullptr ? *current : fallback();
}

// The comparison protects a newer store: after use(&a) and then use(&b), release(&a) changes
// nothing, while release(&b) brings back the fallback.
void Prefs::release(const PreferenceStore* store) {
    if (current == store) {
        current = nullptr;
    }
}

} // namespace platform
