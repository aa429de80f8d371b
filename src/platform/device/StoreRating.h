#pragma once

// The request to rate the game in its store. The store page is another app: a child must never reach it
// without a grown-up, so the request goes out only through the parental gate of the cross-promotion
// screens, which this build does not have yet. Until it does, a request only says what it would open:
// the platform event "rating ID" (which scenarios test) and one plain line; the player stays in the game.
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
