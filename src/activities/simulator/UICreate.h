#pragma once

// UICreate is the slime simulator's creation screen: the child composes a new slime from a consistency
// (three kinds, which the screen calls conditions), a colour (seven), a decoration (one of the effect
// pictures) and a sound (five), tries it on the sheet inside the preview circle, and completes it,
// which puts it at the front of the saved slime list (Global::addSlime, written at once).
//
// Showing: show() activates the screen's object and sets UIMain's state to CREATE; every time the
// object becomes active (onEnable) the screen starts over: both dialogs hidden, step 0, white paint,
// delay 10, the Condition tab, condition 0 (which resets the sheet to white), no colour, no decoration
// and the first sound. hide() deactivates it and then calls onClosed, through which the scene brings
// up the screen that follows.
//
// The handlers are bound to the screen's buttons by the scene: the tabs (onClickTab 0..3), the option
// thumbnails (onClickMat, onClickColor, onClickEffect), the sound arrows (onClickPre, onClickNext) and
// the complete dialog's confirm button (onClickComplete). An index outside an option table is a scene
// error: one error line, nothing changes. Every reference is weak; a missing one logs once per use and
// the step that needed it is skipped.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <array>
#include <functional>
#include <string_view>

namespace platform {
class Button;
class Image;
class ScrollRect;
class Text;
} // namespace platform

namespace slime {

class UIMain;
class VectorGrid;

class UICreate : public platform::Component {
public:
    platform::Ref<UIMain> m_main;
    /// The leave-without-saving dialog; hidden at each showing.
    platform::Ref<platform::GameObject> m_dlgQuit;
    /// The confirm-complete dialog; hidden at each showing and by onClickComplete.
    platform::Ref<platform::GameObject> m_dlgComplete;
    platform::Ref<platform::ScrollRect> m_scrollMaterial;
    platform::Ref<platform::ScrollRect> m_scrollColor;
    platform::Ref<platform::ScrollRect> m_scrollEffect;
    platform::Ref<platform::ScrollRect> m_scrollSound;
    /// The option thumbnails; the chosen one is drawn at 1.2 times its size.
    std::array<platform::Ref<platform::Image>, 3> m_thumbMaterial;
    std::array<platform::Ref<platform::Image>, 7> m_thumbColor;
    std::array<platform::Ref<platform::Image>, 5> m_thumbEffect;
    platform::Ref<platform::Button> m_btnMaterial;
    platform::Ref<platform::Button> m_btnColor;
    platform::Ref<platform::Button> m_btnEffect;
    platform::Ref<platform::Button> m_btnSound;
    platform::Ref<platform::Text> m_txtTitle;
    platform::Ref<platform::Text> m_txtContent;
    /// The sound names before, at and after the chosen one.
    platform::Ref<platform::Text> m_preText;
    platform::Ref<platform::Text> m_nextText;
    platform::Ref<platform::Text> m_curText;
    int m_nStep = 0;
    int m_nMatIndex = 0;
    int m_nColorIndex = -1;
    int m_nEffectIndex = -1;
    int m_nSoundIndex = 0;

    /// By condition: rest length factor, velocity damping and delay after release (Global's tables).
    static constexpr std::array<float, 3> m_RestDistanceScalar = {0.95f, 0.95f, 0.55f};
    static constexpr std::array<float, 3> m_VelocityDamping = {0.8f, 0.05f, 0.1f};
    static constexpr std::array<float, 3> m_fDelays = {10.0f, 10.0f, 0.0f};
    /// The seven colours, "#RRGGBBAA".
    static constexpr std::array<std::string_view, 7> m_color = {"#0FA083FF", "#F4A524FF", "#ED2993FF", "#5E5AA6FF",
                                                                "#5C8ECBFF", "#FFFFFFFF", "#000000FF"};
    /// The five sounds' clip names under "Sounds/" and their names on screen, in the same order.
    static constexpr std::array<std::string_view, 5> m_audios = {"slime", "waves", "fire", "forest", "rain"};
    static constexpr std::array<std::string_view, 5> m_strSound = {"Bubble Slime", "Water", "Fire", "Forest", "Rain"};

    /// Called after hide().
    std::function<void()> onClosed;

    /// Shows the screen (its showing's steps run) and sets UIMain's state to CREATE.
    void show();
    /// Hides the screen, then calls onClosed.
    void hide();

    /// Shows tab `index` (0 Condition, 1 Color, 2 Decoration, 3 Sound) with its title and hint; the tab's
    /// own button becomes non-interactable. Other indices change nothing.
    void onClickTab(int index);
    /// Condition `index`: the sheet's feel and delay from the tables, the sheet reset to white.
    void onClickMat(int index);
    /// Colour `index` for later touches (white for a negative index); the sheet is not reset.
    void onClickColor(int index);
    /// Decoration `index` on the upper two thirds of the sheet; negative removes it.
    void onClickEffect(int index);
    /// The sound before the chosen one, unless it is the first.
    void onClickPre();
    /// The sound after the chosen one, unless it is the last.
    void onClickNext();
    /// Sound `index`: the touch sound's clip and the three sound names.
    void setMusic(int index);
    /// Makes the composed slime, puts it first in the saved list (written before this returns), hides
    /// the complete dialog and asks for a store rating.
    void onClickComplete();

protected:
    void onEnable() override;

private:
    VectorGrid* sheet();
};

} // namespace slime
