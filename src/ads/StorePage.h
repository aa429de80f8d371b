#pragma once

// Opening another game's store page, as the cross-promotion pictures and the rate-us dialog do: the
// package id goes through the catalogue's id check (catalogue/StoreId.h) into a "market://details?id="
// address, and the address opens only once a grown-up has passed the parental gate
// (shell/ParentalGate.h), with the platform's store-page opener (event "url market://details?id=ID").
//
//     openStorePage(CP_AdsManager::bannerPackages[bannerShownID]);
//
// An id that is not a package id (catalogue text is untrusted) shows no gate and opens nothing: one
// error line. Main thread only.

#include <functional>
#include <string_view>

namespace slime {

/// Shows the gate for the store page of `packageId` and returns true; false (one error line, no gate)
/// for an id that is not a package id or while another gate is up.
bool openStorePage(std::string_view packageId);
/// As above; `afterOpened` runs once the gate is passed and the page has been handed over.
bool openStorePage(std::string_view packageId, std::function<void()> afterOpened);

} // namespace slime
