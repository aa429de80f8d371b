/*
 * Loads a catalogue of games, collects a picture for each one worth advertising, and shows them as
 * a full-screen interstitial or a rotating banner. The catalogue comes from a cached copy if one
 * reads, otherwise from the server, and is then handed to two routines, one per kind, that walk
 * its entries. Each walk fills a pair of index-aligned lists, store ids and texture names, and
 * sets its kind's ready flag at the end. The show methods rely on that flag, pick a random slot,
 * and the click handlers use the same slot to find the store page. Showing an interstitial
 * silences sounds and notifies the ads facade; both ways of leaving it undo this.
 */
#include "ads/CrossPromotionManager.h"

#include "ads/AdsManager.h"
#include "ads/StorePage.h"
#include "ads/catalogue/NrbfString.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/device/DataFolder.h"
#include "platform/device/InstalledApps.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/web/PictureHeader.h"
#include "platform/web/WebClient.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace slime {

using platform::Log;

platform::Ref<CrossPromotionManager> CrossPromotionManager::Instance;

PLATFORM_STATIC_RESET(slime_CrossPromotionManager_Instance) {
    CrossPromotionManager::Instance = {};
}

namespace {

constexpr const char* kException = "CrossPromotion: Exception : ";
constexpr std::size_t kMaxFolderName = 64;

// Errors that another try cannot mend: the address is refused, the answer is too big or not a picture.
bool isLasting(platform::WebError error) {
    using platform::WebError;
    // Everything else counts as passing and is tried again until the Backoff gives no further
    // delay.
    return error == WebError::BadScheme || error == WebError::RedirectRefused || error == WebError::TooLarge ||
           error == WebError::DecodeFailed;
}

// The lines of one kind's walk, word for word as the game wrote them.
struct WalkTexts {
    // Also the stem of the cached file's name, as in "Banner3.png". Changing it would make the
    // pictures already cached under the old name go unfound.
    const char* name;
    const char* readServer;
    const char* failedServer;
    const char* loadedServer; // {0}: the index
    const char* allServer;
    const char* readLocal;
    const char* loadedLocal;
    const char* allLocal;
};

constexpr WalkTexts kInterstitialTexts{"Interstitial",
                                       "CrossPromotion: Reading Interstitial AD Image from Server...",
                                       "CrossPromotion: Unable to load Interstitial image from server!",
                                       "Image {0} Loaded Successfully.",
                                       "CrossPromotion: All Interstitial AD Images Loaded From Server!",
                                       "CrossPromotion: Reading Interstitial AD Image from local...",
                                       "CrossPromotion: Interstitial Image {0} Loaded Successfully.",
                                       "CrossPromotion: All Interstitial AD Images Loaded From Local!"};
constexpr WalkTexts kBannerTexts{"Banner",
                                 "CrossPromotion: Reading Banner AD Image from Server...",
                                 "CrossPromotion: Unable to load banner image from server!",
                                 "CrossPromotion: Banner Image {0} Loaded Successfully.",
                                 "CrossPromotion: All Banner AD Images Loaded From Server!",
                                 "CrossPromotion: Reading banner AD Image from local...",
                                 "CrossPromotion: Banner Image {0} Loaded Successfully.",
                                 "CrossPromotion: All Banner AD Images Loaded From Local!"};

std::string withIndex(std::string text, int index) {
    // Only the first marker is replaced: "Image {0} Loaded Successfully." with index 2 becomes
    // "Image 2 Loaded Successfully.", and text without a marker comes back unchanged.
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) {
        text.replace(at, 3, std::to_string(index));
    }
    return text;
}

// A PNG written beside its place and renamed over it, so a run killed mid-write leaves no half picture.
bool savePicture(const platform::Texture& texture, const std::filesystem::path& file) {
    std::filesystem::path partial = file;
    // Appends to the name without a separator, so "Banner3.png" becomes "Banner3.png.partial" in
    // the same folder, which keeps the rename within one file system.
    partial += ".partial";
    if (!platform::writePng(texture, partial)) {
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        // This overwrites ec with the result of the removal, so the rename's failure is reported
        // by the return value alone.
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

} // namespace

void CrossPromotionManager::awake() {
    Instance = this;
    // Both values must be settled before loading starts: the link is what the server routine
    // fetches, and the account name decides the cache folder.
    _plistLink = platform::BuildSettings::getString("crossPromotion.catalogueLink", _plistLink);
    _accountName = platform::BuildSettings::getString("crossPromotion.accountName", _accountName);
}

void CrossPromotionManager::Initialize(std::function<void()> onInitialized) {
    // One callback is held at a time, so a second call replaces the first. It runs once a
    // catalogue has been read, and one registered after that waits for another read.
    onInitialized_ = std::move(onInitialized);
}

bool CrossPromotionManager::isFolderName(std::string_view name) {
    // An empty name passes on purpose: cacheFolder then uses the common folder without a
    // subfolder. The refused names are those that could lead out of that folder or are unfit as a
    // single path part.
    if (name == "." || name == ".." || name.size() > kMaxFolderName) {
        return false;
    }
    for (const char c : name) {
        // The cast matters for names beyond ASCII: where char is signed, their bytes are negative
        // and would otherwise count as control characters below 0x20.
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

std::optional<std::filesystem::path> CrossPromotionManager::cacheFolder() const {
    if (!isFolderName(_accountName)) {
        return std::nullopt;
    }
    std::filesystem::path folder = platform::dataFolder() / "CrossPromotionData";
    // With the account name "abc" the folder is CrossPromotionData/abc; with an empty one it is
    // CrossPromotionData itself.
    if (!_accountName.empty()) {
        folder /= _accountName;
    }
    return folder;
}

bool CrossPromotionManager::settleCachePath() {
    const std::optional<std::filesystem::path> folder = cacheFolder();
    if (!folder) {
        Log::error("CrossPromotion: the account name \"" + _accountName.substr(0, kMaxFolderName) +
                   "\" is not a folder name; nothing is loaded");
        return false;
    }
    // The picture walks take their folder from this path's parent, so catalogue and pictures
    // always share one folder.
    _crossPromotionCommonLinkPath = *folder / "CommonLink.save";
    return true;
}

void CrossPromotionManager::LoadCrossPromotionData() {
    if (loadStarted_) {
        Log::info("CrossPromotion: the catalogue is already loading or loaded");
        return;
    }
    if (!settleCachePath()) {
        return;
    }
    // Set only after the path is settled, so a refused account name does not use up the one start.
    // A failed download does not clear it, and later calls in the same run then end at the check
    // above.
    loadStarted_ = true;
    std::error_code ec;
    // The error_code form does not throw: a path that cannot be examined counts as no file and
    // leads to the server.
    if (std::filesystem::is_regular_file(_crossPromotionCommonLinkPath, ec)) {
        Log::info("CrossPromotion: File Found! Loading from file");
        LoadDataFileFromLocal();
    } else {
        Log::info("CrossPromotion: No file found! Loading  from server");
        startRoutine("LoadDataFileFromServer");
    }
}

std::optional<CrossPromotionData> CrossPromotionManager::JsonConverter(std::string_view jsonString) const {
    catalogue::CrossPromotionRead read = catalogue::readCrossPromotionJson(jsonString);
    // Two degrees of failure: text that does not read as a whole gives no catalogue, while a
    // problem with a single entry is logged and the remaining entries are used.
    if (!read.ok) {
        Log::error(kException + read.error);
        return std::nullopt;
    }
    for (const std::string& problem : read.problems) {
        Log::error("CrossPromotion: " + problem + "; the entry is left out");
    }
    return std::move(read.data);
}

platform::Routine CrossPromotionManager::LoadDataFileFromServer() {
    // Started by name it may come before LoadCrossPromotionData: the cache's place is settled first, so
    // nothing is ever written beside the program instead.
    if (!settleCachePath()) {
        co_return;
    }
    platform::Backoff backoff(retry);
    for (;;) {
        Log::info("CrossPromotion: Loading Data from server...");
        const platform::WebResponse response = co_await platform::Engine::current().web().getText(_plistLink, limits);
        if (response.ok()) {
            // Parsed before anything is stored, so text that does not read never replaces a good
            // cached copy. What gets saved is the response text itself, which the next run passes
            // through this same converter.
            std::optional<CrossPromotionData> data = JsonConverter(response.text);
            // A catalogue that does not read is neither kept nor fetched again: the server sends what it has.
            if (!data) {
                co_return;
            }
            crossPromotionData = std::move(*data);
            Log::info("CrossPromotion: Data loaded in object....");
            std::string error;
            std::error_code ec;
            std::filesystem::create_directories(_crossPromotionCommonLinkPath.parent_path(), ec);
            if (ec) {
                Log::error(kException + std::string("the cache folder cannot be made: ") + ec.message());
            } else if (!catalogue::saveNrbfStringFile(_crossPromotionCommonLinkPath, response.text, &error)) {
                Log::error(kException + error);
            }
            // Without a copy the pictures still show in this run; the next run fetches everything again.
            notifyInitialized();
            // The walks start after the callback, so being initialised means the catalogue is
            // known, not that pictures are in; the ready flags tell that.
            startWalks(Source::Server);
            co_return;
        }
        Log::error("CrossPromotion: Unable to Load Cross promotion! Check your URL!");
        // Checked before asking for a delay, so a refused address ends the routine at the first
        // try instead of using up the retries.
        if (isLasting(response.error)) {
            Log::error("CrossPromotion: the catalogue address is refused (" +
                       std::string(platform::webErrorName(response.error)) + "); no cross-promotion in this run");
            co_return;
        }
        const std::optional<float> wait = backoff.nextDelay();
        if (!wait) {
            Log::error("CrossPromotion: no catalogue after " + std::to_string(backoff.failures()) +
                       " tries; no cross-promotion in this run");
            co_return;
        }
        co_await platform::WaitForSecondsRealtime{*wait};
    }
}

void CrossPromotionManager::LoadDataFileFromLocal() {
    if (!settleCachePath()) {
        return;
    }
    std::string error;
    std::optional<std::string> text = catalogue::loadNrbfStringFile(_crossPromotionCommonLinkPath, &error);
    // A file that cannot be opened and one whose text does not parse both leave data empty. Either
    // way the server routine takes over, and a successful fetch saves a new copy to the same path.
    std::optional<CrossPromotionData> data = text ? JsonConverter(*text) : std::nullopt;
    if (!data) {
        Log::error("CrossPromotion: <color=Red>Error while opening CommonLink.plist file locally!</color>");
        if (!text) {
            Log::error("CrossPromotion: " + error);
        }
        startRoutine("LoadDataFileFromServer");
        return;
    }
    crossPromotionData = std::move(*data);
    notifyInitialized();
    startWalks(Source::Local);
}

void CrossPromotionManager::notifyInitialized() {
    if (onInitialized_) {
        // Taken first: the callback may start another load on this manager.
        std::function<void()> done = std::move(onInitialized_);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly.
        // Otherwise a later read could call the old callback a second time.
        onInitialized_ = {};
        done();
    }
}

void CrossPromotionManager::startWalks(Source source) {
    const bool server = source == Source::Server;
    // The two kinds are independent: each has its own routine, counter and ready flag. An empty
    // list starts no walk, so that kind's flag is not set from here.
    if (!crossPromotionData.interstitialGamesList.interstitialDataList.empty()) {
        if (server) {
            Log::info("CrossPromotion: Interstitial Data found! Loading started..");
        }
        startRoutine(server ? "LoadingCrossPromotionInterstitialADImageFromServer"
                            : "LoadingCrossPromotionInterstitialADImageFromLocal");
    }
    if (!crossPromotionData.bannerGamesList.bannerDataList.empty()) {
        if (server) {
            Log::info("CrossPromotion: Banner Data found! Loading started..");
        }
        startRoutine(server ? "LoadingCrossPromotionBannerADImageFromServer"
                            : "LoadingCrossPromotionBannerADImageFromLocal");
    }
}

void CrossPromotionManager::LoadCrossPromotionInterstitialADFromServer() {
    // Starts the walk without looking at the list first. With no catalogue loaded the walk finds
    // zero entries, logs that no picture came in and leaves the kind not ready.
    startRoutine("LoadingCrossPromotionInterstitialADImageFromServer");
}
void CrossPromotionManager::LoadCrossPromotionBannerADFromServer() {
    startRoutine("LoadingCrossPromotionBannerADImageFromServer");
}
platform::Routine CrossPromotionManager::LoadingCrossPromotionInterstitialADImageFromServer() {
    // The four routines without parameters exist so that startRoutine can find them by name; the
    // work is in walkPictures. Renaming one means changing the strings in startWalks as well.
    return walkPictures(Kind::Interstitial, Source::Server);
}
platform::Routine CrossPromotionManager::LoadingCrossPromotionInterstitialADImageFromLocal() {
    return walkPictures(Kind::Interstitial, Source::Local);
}
platform::Routine CrossPromotionManager::LoadingCrossPromotionBannerADImageFromServer() {
    return walkPictures(Kind::Banner, Source::Server);
}
platform::Routine CrossPromotionManager::LoadingCrossPromotionBannerADImageFromLocal() {
    return walkPictures(Kind::Banner, Source::Local);
}

platform::TexturePtr CrossPromotionManager::readCachedPicture(const std::filesystem::path& file,
                                                              const std::string& name) const {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return nullptr;
    }
    // One byte past the cap tells a file that is too big from one that just fits.
    std::vector<std::uint8_t> bytes(platform::kMaxPictureBytes + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer ends the read early, so gcount gives the true length and the
    // unused rest is cut off before the header is read.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    const platform::PictureHeader header = platform::readPictureHeader(bytes);
    // Size, format and dimensions are checked from the header before decoding, so a small file
    // that claims huge sides is turned away without its pixels being unpacked. The caller answers
    // an empty result by downloading the picture again.
    if (bytes.size() > platform::kMaxPictureBytes || header.format == platform::PictureFormat::Unknown ||
        header.width > platform::kMaxPictureSide || header.height > platform::kMaxPictureSide) {
        return nullptr;
    }
    std::string error;
    return platform::Texture::tryDecode(name, bytes, error);
}

void CrossPromotionManager::keepPicture(Kind kind, const std::string& storeId, const platform::TexturePtr& texture) {
    // Only the texture's name goes into the sprite list, so the library has to hold the texture
    // for that name to be found later.
    platform::TextureLibrary::add(texture);
    if (kind == Kind::Interstitial) {
        // Id and name are pushed together so both lists keep the same order. Slots are not
        // catalogue indices: if entry 0 is installed, entry 1 lands in slot 0 under the texture
        // name "cp/interstitial/1".
        interstitialStoreID.push_back(storeId);
        interstitialSprites.push_back(texture->name());
    } else {
        bannerStoreID.push_back(storeId);
        bannerSprites.push_back(texture->name());
    }
}

platform::Routine CrossPromotionManager::walkPictures(Kind kind, Source source) {
    const bool interstitial = kind == Kind::Interstitial;
    const WalkTexts& texts = interstitial ? kInterstitialTexts : kBannerTexts;
    // A reference to the member, so progress outlives the routine: a walk started again goes on
    // from the entry reached, and after a finished one it goes straight to the closing branch.
    std::int32_t& counter = interstitial ? _interstitialADCounter : _bannerADCounter;
    if (!settleCachePath()) {
        co_return;
    }
    const std::filesystem::path folder = _crossPromotionCommonLinkPath.parent_path();
    const std::string ownId = platform::ownPackageId();
    platform::Backoff backoff(retry);
    for (;;) {
        // The entries are read afresh each pass: the catalogue is a member and stays, but is not held by reference
        // across a wait.
        const auto entries = [&] {
            // Both kinds are copied into BannerData, since the walk needs just the store id and
            // the two picture addresses.
            std::vector<BannerData> out;
            if (interstitial) {
                for (const InterstitialData& e : crossPromotionData.interstitialGamesList.interstitialDataList) {
                    out.push_back({e.storeID, e.portraitImagePath, e.landscapeImagePath});
                }
            } else {
                out = crossPromotionData.bannerGamesList.bannerDataList;
            }
            return out;
        }();
        if (counter >= static_cast<std::int32_t>(entries.size())) {
            Log::info(source == Source::Server ? texts.allServer : texts.allLocal);
            // One picture is enough to be ready. The flag thereby promises a non-empty list, which
            // the random pick in the interstitial's show method depends on.
            const bool any = interstitial ? !interstitialSprites.empty() : !bannerSprites.empty();
            if (!any) {
                Log::error(std::string("CrossPromotion: no ") + texts.name + " picture came in; none is shown");
            }
            (interstitial ? _isCrossPromotionInterstitialReady : _isCrossPromotionBannerReady) = any;
            co_return;
        }
        // A copy that lives in the routine's frame. The address references taken below point into
        // it and stay valid while the download is awaited.
        const BannerData entry = entries[static_cast<std::size_t>(counter)];
        const int index = counter;
        // A game the player already has, or this game itself, is passed over for good: the counter
        // moves on and no list slot is filled.
        if (IsAppInstalled(entry.storeID) || entry.storeID == ownId) {
            ++counter;
            continue;
        }
        // Names come from the index alone: catalogue text never reaches a path or a texture name.
        const std::filesystem::path file = folder / (std::string(texts.name) + std::to_string(index) + ".png");
        const std::string textureName =
            std::string("cp/") + (interstitial ? "interstitial/" : "banner/") + std::to_string(index);
        // A picture missing from the cache falls through to the download below, so a local walk
        // can mend single gaps. After a failed download and its wait, the loop comes back here and
        // tries the cache first again.
        if (source == Source::Local) {
            Log::info(texts.readLocal);
            if (platform::TexturePtr cached = readCachedPicture(file, textureName)) {
                keepPicture(kind, entry.storeID, cached);
                Log::info(withIndex(texts.loadedLocal, index));
                ++counter;
                continue;
            }
            Log::error(std::string("CrossPromotion: ") + texts.name + " picture " + std::to_string(index) +
                       " is not in the cache; it is fetched again");
        }
        Log::info(texts.readServer);
        // Asked anew at each try, so turning the device between two tries can change the address.
        // In portrait with an empty portrait address, the landscape one is used.
        const bool portrait = platform::Screen::isPortrait();
        const std::string& first = portrait ? entry.portraitImagePath : entry.landscapeImagePath;
        const std::string& other = portrait ? entry.landscapeImagePath : entry.portraitImagePath;
        const platform::WebResponse response =
            co_await platform::Engine::current().web().getPicture(first.empty() ? other : first, limits, textureName);
        if (response.ok() && response.texture != nullptr) {
            std::error_code ec;
            std::filesystem::create_directories(folder, ec);
            // If the folder could not be made, the picture is not written at all. Either failure
            // is only logged: the downloaded texture is still kept and shown in this run.
            if (ec || !savePicture(*response.texture, file)) {
                Log::error(kException + std::string("the picture cannot be written to the cache: ") +
                           (ec ? ec.message() : file.filename().string()));
            }
            keepPicture(kind, entry.storeID, response.texture);
            Log::info(withIndex(texts.loadedServer, index));
            // Each game gets its full number of tries; without the reset, earlier failures would
            // count against the next picture.
            backoff.reset();
            ++counter;
            continue;
        }
        Log::error(texts.failedServer);
        std::optional<float> wait;
        // A lasting error leaves wait empty, just as running out of tries does, so both end in the
        // same branch.
        if (!isLasting(response.error)) {
            wait = backoff.nextDelay();
        }
        if (!wait) {
            // Left out: nothing is added for it, and the walk goes on with the next game.
            Log::error(std::string("CrossPromotion: ") + texts.name + " picture " + std::to_string(index) +
                       " is left out (" + std::string(platform::webErrorName(response.error)) + ")");
            backoff.reset();
            ++counter;
            continue;
        }
        co_await platform::WaitForSecondsRealtime{*wait};
    }
}

bool CrossPromotionManager::IsAppInstalled(std::string_view bundleID) const {
    return platform::isAppInstalled(bundleID);
}

bool CrossPromotionManager::IsInterstitialShowing() const {
    const platform::GameObject* panel = interstitialADGameObject.get();
    // The panel's own active state is the only record of whether the interstitial is up, so hiding
    // the panel by other means also counts as closed.
    return panel != nullptr && panel->activeSelf();
}

void CrossPromotionManager::ShowCrossPromotionInterstitialAD(StatusCallback onCompleteCallBack,
                                                             StatusCallback onSkippedCallBack,
                                                             StatusCallback onFailedCallBack) {
    if (!_isCrossPromotionInterstitialReady) {
        Log::info("CrossPromotion: CrossPromotion Interstitial is not ready yet!");
        return;
    }
    platform::GameObject* panel = interstitialADGameObject.get();
    platform::Image* image = interstitialADImage.get();
    if (panel == nullptr || image == nullptr) {
        Log::error(kException + std::string("the interstitial panel or its image is missing"));
        return;
    }
    if (panel->activeSelf()) {
        Log::info("CrossPromotion: the interstitial is already up");
        return;
    }
    // Stored only after all checks have passed, so a refused call does not replace the callbacks
    // of an interstitial that is already up.
    _onCompleteInterstitialAdCallBack = std::move(onCompleteCallBack);
    _onSkippedInterstitialAdCallBack = std::move(onSkippedCallBack);
    _onFailedInterstitialAdCallBack = std::move(onFailedCallBack);
    silenced_.clear();
    for (platform::AudioSource* source : platform::Engine::current().findObjectsOfType<platform::AudioSource>()) {
        // The volume is noted before it is set to 0. A source that was already silent is noted as
        // 0 and stays silent after the restore.
        silenced_.emplace_back(source, source->volume());
        source->setVolume(0.0f);
    }
    _currentInterstitialADIndex = platform::Random::range(0, static_cast<int>(interstitialSprites.size()));
    panel->setActive(true);
    image->sprite = interstitialSprites[static_cast<std::size_t>(_currentInterstitialADIndex)];
    image->preserveAspect = true;
    HideCrossPromotionBanner();
    // A full-screen ad like the network's: no interstitial of the facade over it, nor right after it.
    if (AdsManager* ads = AdsManager::Instance.get()) {
        ads->NoteFullScreenAdShown();
        // Remembers that the facade was told, so closeInterstitial reports the end only for a
        // showing it had announced.
        notedToFacade_ = true;
    }
}

void CrossPromotionManager::restoreVolumes() {
    for (const auto& [source, volume] : silenced_) {
        // A source destroyed while the interstitial was up gives an empty reference and is
        // skipped.
        if (platform::AudioSource* s = source.get()) {
            s->setVolume(volume);
        }
    }
    silenced_.clear();
}

void CrossPromotionManager::closeInterstitial() {
    if (StatusCallback done = std::move(_onCompleteInterstitialAdCallBack)) {
        _onCompleteInterstitialAdCallBack = {};
        // Runs while the panel is still active. A callback that asks for another interstitial is
        // therefore refused as already up, and the clearing below cannot wipe newly stored
        // callbacks.
        done(kInterstitialStatus);
    }
    // Tap and close both report through the complete callback; the skipped and failed ones are
    // dropped without being called.
    _onCompleteInterstitialAdCallBack = {};
    _onSkippedInterstitialAdCallBack = {};
    _onFailedInterstitialAdCallBack = {};
    if (platform::GameObject* panel = interstitialADGameObject.get()) {
        panel->setActive(false);
    }
    if (AdsManager* ads = AdsManager::Instance.get(); ads != nullptr && notedToFacade_) {
        ads->NoteFullScreenAdGone(true);
    }
    notedToFacade_ = false;
}

void CrossPromotionManager::showFacadeBanner() const {
    if (AdsManager* ads = AdsManager::Instance.get()) {
        ads->ShowBanner({}, {}, {});
    }
}

void CrossPromotionManager::OnCrossPromotionInterstitialADClicked() {
    // Once the panel is down, a repeated tap ends here, so callbacks, store page and banner are
    // not triggered twice.
    if (!IsInterstitialShowing()) {
        return;
    }
    restoreVolumes();
    const auto at = static_cast<std::size_t>(_currentInterstitialADIndex);
    // Copied before closing, because the callback run by closeInterstitial is outside code and may
    // change this manager's state. An index beyond the list gives an empty id.
    const std::string storeId = at < interstitialStoreID.size() ? interstitialStoreID[at] : std::string();
    closeInterstitial();
    openStorePage(storeId);
    showFacadeBanner();
}

void CrossPromotionManager::OnCrossPromotionInterstitialADClosed() {
    if (!IsInterstitialShowing()) {
        return;
    }
    closeInterstitial();
    restoreVolumes();
    Log::info("CrossPromotion: Closing interstitial AD CP");
    if (platform::Camera::main() != nullptr) {
        platform::AudioListener::setEnabled(true);
    }
    showFacadeBanner();
}

void CrossPromotionManager::ShowCrossPromotionBannerAD() {
    if (!_isCrossPromotionBannerReady) {
        return;
    }
    const AdsManager* ads = AdsManager::Instance.get();
    // Without a facade the bottom place is used.
    const bool top = ads != nullptr && ads->bannerPlacement == AdsManager::BannerPlacement::Top;
    _bannerADGameObject = top ? topBannerADGameObject : bottomBannerADGameObject;
    // Cancelled first so that a second call restarts the rotation instead of leaving two timers
    // changing the picture.
    cancelInvoke("RefreshCrossPromotionBannerAD");
    // The first picture comes after 0.1 seconds, the following ones at the catalogue's refresh
    // time.
    invokeRepeating("RefreshCrossPromotionBannerAD", 0.1f,
                    static_cast<float>(crossPromotionData.bannerGamesList.bannerRefreshTime));
}

void CrossPromotionManager::RefreshCrossPromotionBannerAD() {
    platform::Image* place = _bannerADGameObject.get();
    if (place == nullptr || bannerSprites.empty()) {
        Log::error(kException + std::string("the banner place is missing"));
        return;
    }
    // Switched off while the sprite changes and on again afterwards, which also brings back a
    // place that was hidden. The random pick may land on the same picture twice running.
    place->gameObject().setActive(false);
    _currentBannerADIndex = platform::Random::range(0, static_cast<int>(bannerSprites.size()));
    place->sprite = bannerSprites[static_cast<std::size_t>(_currentBannerADIndex)];
    place->preserveAspect = true;
    place->gameObject().setActive(true);
}

void CrossPromotionManager::OnCrossPromotionBannerClicked() {
    const auto at = static_cast<std::size_t>(_currentBannerADIndex);
    // Covers an empty list as well as a negative index, which the cast turns into a huge number.
    if (at >= bannerStoreID.size()) {
        Log::error(kException + std::string("no banner is shown"));
        return;
    }
    Log::info(bannerStoreID[at]);
    openStorePage(bannerStoreID[at]);
}

void CrossPromotionManager::HideCrossPromotionBanner() {
    // The timer has to stop before the place is hidden, since each refresh switches the place on
    // again. Calling this before a banner was ever shown does no harm: the place reference is then
    // empty.
    cancelInvoke("RefreshCrossPromotionBannerAD");
    if (platform::Image* place = _bannerADGameObject.get()) {
        place->gameObject().setActive(false);
    }
}

} // namespace slime
