#include "activities/simulator/UIASMR.h"

#include "activities/simulator/ResMgr.h"
#include "activities/simulator/UIMain.h"
#include "activities/simulator/VectorGrid.h"
#include "activities/simulator/detail/ScreenParts.h"
#include "platform/core/Log.h"
#include "platform/core/Required.h"
#include "platform/device/Gallery.h"
#include "platform/device/ScreenCapture.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"

#include <memory>
#include <string>

namespace slime {

namespace {
// The picker is asked for pictures up to this size; the sheet draws them at most this big.
constexpr int kPickSize = 1024;
constexpr int kSheetPictureSize = 512;
} // namespace

void UIASMR::show() {
    detail::showScreen(gameObject(), m_main, UI_STATE::ASMR, "UIASMR.m_main");
}

void UIASMR::hide() {
    detail::hideScreen(gameObject(), onClosed);
}

void UIASMR::onEnable() {
    onClickImage(0);
    detail::setShown(m_dlgComplete, false, "UIASMR.m_dlgComplete");
    // A save cut short by the screen closing in its frame (the routine stops with the object) would
    // otherwise leave the buttons hidden for good.
    detail::setShown(m_objRoot, true, "UIASMR.m_objRoot");
}

void UIASMR::coverSheet(VectorGrid& sheet, const platform::TexturePtr& texture) {
    sheet.SetEffect(-1, false);
    if (UIMain* m = platform::required(m_main, "UIASMR.m_main")) {
        m->m_fReadyDelay = 10.0f;
    }
    if (texture) {
        sheet.SetTexture(texture);
        // One picture over the whole sheet, not the slime surface's repeat.
        if (platform::MeshRenderer* renderer = sheet.m_meshRenderer.get()) {
            renderer->material()->setMainTextureScale({1.0f, 1.0f});
            renderer->material()->setMainTextureOffset({0.0f, 0.0f});
        }
    }
    sheet.Reset(m_ASMRColor);
}

void UIASMR::onClickImage(int index) {
    if (index < 0 || index >= kPictureCount) {
        platform::Log::error("UIASMR: no picture " + std::to_string(index) + "; nothing changes");
        return;
    }
    if (VectorGrid* sheet = detail::sheetOf(platform::required(m_main, "UIASMR.m_main"), "UIASMR")) {
        // A picture that does not load leaves the sheet's texture; the grey and the reset still come.
        coverSheet(*sheet, ResMgr::loadTexture("asmr" + std::to_string(index)));
    }
    detail::showChosen(m_thumbSel, index, "UIASMR.m_thumbSel");
}

void UIASMR::onClickGallery() {
    using platform::Gallery;
    using platform::GalleryPermission;
    switch (Gallery::permission()) {
    case GalleryPermission::Denied:
        Gallery::openAppSettings();
        break;
    case GalleryPermission::ShouldAsk:
        Gallery::requestPermission();
        break;
    case GalleryPermission::Granted: {
        const platform::Ref<UIASMR> self = this;
        Gallery::pickImage("Select Image", "image/*", kPickSize, [self](std::optional<std::filesystem::path> path) {
            if (UIASMR* screen = self.get()) {
                screen->MediaPickCallback(path);
            }
        });
        break;
    }
    }
}

void UIASMR::MediaPickCallback(const std::optional<std::filesystem::path>& path) {
    if (!path) {
        return;
    }
    const platform::TexturePtr loaded = platform::Gallery::loadImage(*path, kSheetPictureSize);
    if (!loaded) {
        return;
    }
    VectorGrid* sheet = detail::sheetOf(platform::required(m_main, "UIASMR.m_main"), "UIASMR");
    if (sheet == nullptr) {
        return;
    }
    // Drawn under the game's own name for it: the file's name could be any texture's, and a second pick
    // of the same file must replace the first.
    auto picture = std::make_shared<platform::Texture>(std::string(kGalleryTexture), loaded->width(), loaded->height(),
                                                       loaded->pixels());
    platform::TextureLibrary::add(picture);
    coverSheet(*sheet, picture);
    if (platform::Image* image = m_image.get()) {
        image->sprite = picture->name();
    }
    detail::showChosen(m_thumbSel, -1, "UIASMR.m_thumbSel");
    platform::Log::info("ASMR: the sheet shows the picture " + path->filename().string());
}

void UIASMR::onClickSave() {
    detail::setShown(m_objRoot, false, "UIASMR.m_objRoot");
    startRoutine("captureScreen");
}

platform::Routine UIASMR::captureScreen() {
    co_await platform::WaitForEndOfFrame{};
    const platform::TexturePtr shot = platform::ScreenCapture::capture("ASMR capture");
    detail::setShown(m_objRoot, true, "UIASMR.m_objRoot");
    if (!shot) {
        platform::Log::error("UIASMR: the screen could not be captured; nothing is saved");
        co_return;
    }
    // The dialog says "saved": it shows only when the file is there.
    if (platform::Gallery::savePicture(*shot, "ASMR", "test")) {
        detail::setShown(m_dlgComplete, true, "UIASMR.m_dlgComplete");
    }
}

void UIASMR::onClickComplete() {
    detail::setShown(m_dlgComplete, false, "UIASMR.m_dlgComplete");
}

} // namespace slime
