#include "platform/device/Url.h"

#include "platform/core/Log.h"
#include "platform/device/PackageId.h"
#include "platform/device/SentOut.h"
#include "platform/device/detail/WindowedVideo.h"

#include <SDL.h>

#include <cstring>
#include <string>

namespace platform {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != prefix[i]) {
            return false;
        }
    }
    return true;
}

// The error line must stay one line and readable whatever the address holds.
std::string printable(std::string_view address) {
    constexpr size_t kMaxShown = 200;
    std::string out;
    for (const char c : address.substr(0, kMaxShown)) {
        const auto byte = static_cast<unsigned char>(c);
        out += (byte < 0x20 || byte == 0x7F) ? '?' : c;
    }
    if (address.size() > kMaxShown) {
        out += "...";
    }
    return out;
}

// Announces a checked address and gives it to the system's handler.
void handOver(std::string_view address) {
    const std::string text(address);
    Log::event("url " + text);
    if (detail::isWindowedVideo() && SDL_OpenURL(text.c_str()) != 0) {
        Log::error("Url : the system could not open " + text + ": " + SDL_GetError());
        return;
    }
    // The player is on their way to the browser because the game sent them; a headless run stands for
    // the browser that a scenario's focus loss and return then play.
    markSentOut();
}

} // namespace

bool isOpenableUrl(std::string_view address) {
    std::string_view rest;
    if (startsWithNoCase(address, "https://")) {
        rest = address.substr(8);
    } else if (startsWithNoCase(address, "http://")) {
        rest = address.substr(7);
    } else {
        return false;
    }
    if (rest.empty()) {
        return false;
    }
    // A space or a line break would let the address write a second line into the log, and a browser
    // would read it differently from the event that names it.
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

bool isStoreUrl(std::string_view address) {
    constexpr std::string_view kPrefix = "market://details?id=";
    return address.starts_with(kPrefix) && isPackageId(address.substr(kPrefix.size()));
}

bool openUrl(std::string_view address) {
    if (!isOpenableUrl(address)) {
        Log::error("Url : \"" + printable(address) + "\" is not an http or https address; nothing is opened");
        return false;
    }
    handOver(address);
    return true;
}

bool openStoreUrl(std::string_view address) {
    if (!isStoreUrl(address)) {
        Log::error("Url : \"" + printable(address) + "\" is not a store page address; nothing is opened");
        return false;
    }
    handOver(address);
    return true;
}

} // namespace platform
