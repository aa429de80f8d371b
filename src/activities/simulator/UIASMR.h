#pragma once

// UIASMR is the slime simulator's ASMR screen: the sheet turns a see-through grey over a picture, and
// touches paint it white (UIMain paints instead of pushing in this state), so a finger uncovers the
// picture in bright strokes. The picture is one of three of the game's own ("Textures/asmr0" .. 2) or
// one from the device gallery; the save button writes a screenshot of the sheet into the gallery.
//
// Showing: show() activates the screen's object and sets UIMain's state to ASMR; every time the object
// becomes active (onEnable) picture 0 goes on the sheet, the saved dialog hides and the screen's UI
// shows (a save cut short by closing the screen in its frame left it hidden). hide() deactivates
// it and then calls onClosed, through which the scene brings up the screen that follows.
//
// A picture (one of the three, or a gallery pick) removes the decoration, sets the delay after release
// to 10, lays the picture once over the whole sheet and resets the sheet to m_ASMRColor. A pick that
// returns no path or a file that does not load changes nothing. A gallery pick is drawn as the texture
// "ASMR/gallery", which each pick replaces, so the same or a same-named file can be picked again.
//
// Saving (onClickSave): m_objRoot (the screen's own UI) hides, and at the end of that frame the
// routine captureScreen takes the screen, shows m_objRoot again and saves the picture to the album
// "ASMR" as "test" (Gallery: Pictures/ASMR/test_<date-time>.png); the saved dialog shows only when the
// file was written.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/render/Texture.h"
#include "platform/routine/Operations.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace platform {
class Image;
}

namespace slime {

class UIMain;
class VectorGrid;

class UIASMR : public platform::Component {
    PLATFORM_OPERATIONS(UIASMR, PLATFORM_OP(UIASMR, captureScreen))

public:
    platform::Ref<UIMain> m_main;
    /// The gallery button's picture: the last picked picture once there is one.
    platform::Ref<platform::Image> m_image;
    /// The selection marks of the three pictures; the chosen one shows.
    std::array<platform::Ref<platform::Image>, 3> m_thumbSel;
    /// The screen's UI, hidden for the screenshot.
    platform::Ref<platform::GameObject> m_objRoot;
    /// The saved dialog.
    platform::Ref<platform::GameObject> m_dlgComplete;
    /// The sheet's colour over a picture.
    platform::Color m_ASMRColor{0.3f, 0.3f, 0.3f, 0.6f};

    /// The name a gallery pick is drawn under.
    static constexpr std::string_view kGalleryTexture = "ASMR/gallery";
    /// How many of the game's own pictures there are ("asmr0" .. "asmr2").
    static constexpr int kPictureCount = 3;

    /// Called after hide().
    std::function<void()> onClosed;

    /// Shows the screen (its showing's steps run) and sets UIMain's state to ASMR.
    void show();
    /// Hides the screen, then calls onClosed.
    void hide();

    /// Picture `index` (0..2) on the sheet, under the grey, and its selection mark.
    void onClickImage(int index);
    /// Asks for the gallery permission as the platform needs, and with it opens the picker.
    void onClickGallery();
    /// The picker's answer: a picture file, or nothing (changes nothing).
    void MediaPickCallback(const std::optional<std::filesystem::path>& path);
    /// Hides the screen's UI and saves a screenshot at the end of the frame (see above).
    void onClickSave();
    /// Hides the saved dialog.
    void onClickComplete();

protected:
    void onEnable() override;

private:
    platform::Routine captureScreen();
    /// The sheet under the grey with `texture` laid once over it.
    void coverSheet(VectorGrid& sheet, const platform::TexturePtr& texture);
};

} // namespace slime
