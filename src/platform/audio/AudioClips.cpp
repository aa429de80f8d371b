/*
 * Keeps one map from name to clip. An entry starts with either a finished clip or a function that
 * makes it, and find() turns the second form into the first.
 */
#include "platform/audio/AudioClips.h"

#include "platform/core/Log.h"

#include <cassert>
#include <map>

namespace platform {
namespace {

struct Entry {
    AudioClipPtr clip;
    std::function<AudioClipPtr()> make;
};

// Built on first use, so clips can be registered during static initialisation. The transparent
// std::less<> lets a string_view be looked up without making a string.
std::map<std::string, Entry, std::less<>>& registry() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

} // namespace

void AudioClips::add(AudioClipPtr clip) {
    assert(clip != nullptr);
    // The name is copied out first, because clip is moved from in the next statement.
    std::string name = clip->name();
    registry()[std::move(name)] = Entry{std::move(clip), nullptr};
}

void AudioClips::addLazy(std::string name, std::function<AudioClipPtr()> make) {
    assert(make != nullptr);
    registry()[std::move(name)] = Entry{nullptr, std::move(make)};
}

AudioClipPtr AudioClips::find(std::string_view name) {
    auto& entries = registry();
    const auto it = entries.find(name);
    if (it == entries.end()) {
        Log::error("Audio clip '" + std::string(name) + "' is not known");
        return nullptr;
    }
    Entry& entry = it->second;
    if (entry.clip == nullptr) {
        entry.clip = entry.make();
        // Dropping the function frees whatever it captured; later finds return the stored clip.
        entry.make = nullptr;
        assert(entry.clip != nullptr && entry.clip->name() == it->first && "a lazy clip makes itself under its name");
    }
    return entry.clip;
}

bool AudioClips::contains(std::string_view name) {
    return registry().contains(name);
}

std::vector<std::string> AudioClips::names() {
    std::vector<std::string> out;
    for (const auto& [name, entry] : registry()) {
        out.push_back(name);
    }
    return out;
}

void AudioClips::clear() {
    registry().clear();
}

} // namespace platform
