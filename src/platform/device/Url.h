#pragma once

// Opening a web address in the system's browser, as a phone hands a link to its browser app. The game
// opens its privacy-policy and terms-of-use pages this way; the addresses come from the build settings,
// so they are outside input and are checked before anything is opened.
//
//     platform::openUrl("https://example.com/slime/privacy-policy");
//
// Only http and https addresses with something after "://" and no spaces or control characters are
// opened. An accepted address writes the platform event "url ADDRESS" (which scenarios test) and, in a
// windowed run, is handed to SDL_OpenURL; tests and headless runs never start a browser. An address
// handed over marks the player as sent out by the game (platform/device/SentOut.h), so the return from
// the browser is known as one. Anything else writes one error line and opens nothing.
//
// Store pages are a second, narrower kind: openStoreUrl opens only "market://details?id=" followed by a
// package id (letters, digits, underscores and dots), the address the store app answers on a phone; it
// announces and hands over exactly as openUrl does. The two are kept apart so that a web link from the
// settings can never be a store address and the other way round. Game code reaches both through the
// parental gate (shell/ParentalGate.h), never directly. Main thread only.

#include <string_view>

namespace platform {

/// True when the address is one openUrl accepts: http:// or https:// (any letter case), followed by at
/// least one character, with no byte below 0x21 and no DEL anywhere.
bool isOpenableUrl(std::string_view address);

/// Opens an accepted address (event "url ADDRESS", then the browser in a window) and returns true; any
/// other address writes one error line and returns false. A browser that fails to start writes one
/// error line but still counts as opened (it marks no trip out of the app).
bool openUrl(std::string_view address);

/// True when the address is "market://details?id=" followed by 1 to 255 letters, digits, underscores
/// and dots, with no empty dot-separated part.
bool isStoreUrl(std::string_view address);

/// Opens a store address as openUrl opens a web one (event "url ADDRESS", sent-out mark) and returns
/// true; anything else writes one error line and returns false.
bool openStoreUrl(std::string_view address);

} // namespace platform
