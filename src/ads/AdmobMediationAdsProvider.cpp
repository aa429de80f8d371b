/*
 * Answers each operation defined here through one shared helper, which writes an error line and
 * hands back false. Nothing is stored between calls, so their order does not matter.
 */
#include "ads/AdmobMediationAdsProvider.h"

#include "platform/core/Log.h"

#include <string>

namespace slime {
namespace {

// The constant false lets the bool operations return this call directly, while the void ones drop
// it. `operation` goes into the line as given: "ShowBannerAd" yields "AdmobMediationAdsProvider :
// ShowBannerAd is not implemented".
bool notImplemented(const char* operation) {
    platform::Log::error(std::string("AdmobMediationAdsProvider : ") + operation + " is not implemented");
    return false;
}

} // namespace

void AdmobMediationAdsProvider::Initialize() {
    notImplemented("Initialize");
}
// The three callbacks are left unnamed and are never called, here or in the other Show methods, so
// a caller learns of the refusal from the returned false alone.
bool AdmobMediationAdsProvider::ShowBannerAd(StatusCallback, StatusCallback, StatusCallback) {
    return notImplemented("ShowBannerAd");
}
bool AdmobMediationAdsProvider::ShowInterstitialAd(StatusCallback, StatusCallback, StatusCallback) {
    return notImplemented("ShowInterstitialAd");
}
bool AdmobMediationAdsProvider::ShowRewardedAd(StatusCallback, StatusCallback, StatusCallback) {
    return notImplemented("ShowRewardedAd");
}
void AdmobMediationAdsProvider::LoadBannerAD() {
    notImplemented("LoadBannerAD");
}
void AdmobMediationAdsProvider::LoadInterstitialAD() {
    notImplemented("LoadInterstitialAD");
}
void AdmobMediationAdsProvider::LoadRewardedAD() {
    notImplemented("LoadRewardedAD");
}
void AdmobMediationAdsProvider::LoadAppOpenAD() {
    notImplemented("LoadAppOpenAD");
}
// Asking is logged as an error too, so a caller that polls this check adds one line per call.
bool AdmobMediationAdsProvider::CheckRewardIsAvailable() {
    return notImplemented("CheckRewardIsAvailable");
}
bool AdmobMediationAdsProvider::CheckInterstitialIsAvailable() {
    return notImplemented("CheckInterstitialIsAvailable");
}
bool AdmobMediationAdsProvider::CheckBannerIsAvailable() {
    return notImplemented("CheckBannerIsAvailable");
}
void AdmobMediationAdsProvider::HideBanner() {
    notImplemented("HideBanner");
}
void AdmobMediationAdsProvider::ShowHideBanner() {
    notImplemented("ShowHideBanner");
}
void AdmobMediationAdsProvider::DestroyBanner() {
    notImplemented("DestroyBanner");
}

} // namespace slime
