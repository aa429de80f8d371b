#pragma once

// The request to rate the game in its store. The store page is another app: a child must never reach it
// without a grown-up, and the runtime has no gate of its own, so a request only says what it would open:
// the platform event "rating ID" (which scenarios test) and one plain line; the player stays in the game.
// Game code that does open the store page goes through the parental gate (slime::openStorePage).
//
//     platform::StoreRating::request(slime::Global::AppStoreID());
//
// Main thread only.

namespace platform {

class StoreRating {
public:
    /// Records a rating request for the app `appStoreId` (event "rating ID"); never leaves the game.
    static void request(unsigned int appStoreId);
};

} // namespace platform
