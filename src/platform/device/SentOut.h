#pragma once

// Trips out of the app that the game itself starts: a web page (the privacy policy, the terms of use), a
// store page, the gallery picker. The player did not leave on purpose, so coming back from such a trip
// is not a return the game greets (the ads facade shows no app-open ad for it).
//
//     platform::markSentOut();            // the service that hands the player to another app
//     if (platform::takeSentOut()) { ... } // the one who handles the next focus return
//
// The services that send the player out mark it as they hand over (openUrl does so for every address it
// opens); the next focus return takes the mark, so it covers exactly one trip. A service that fails to
// hand over marks nothing. The mark is process-wide; StaticReset::resetAll() clears it. Main thread only.

namespace platform {

/// Notes that the game is sending the player out of the app now.
void markSentOut();
/// True when the game has sent the player out since the last call; clears the mark.
bool takeSentOut();
/// True while a trip the game started has not been taken by a focus return; leaves the mark.
bool isSentOut();

} // namespace platform
