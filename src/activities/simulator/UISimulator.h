#pragma once

// UISimulator is the slime simulator's main screen: the strip of saved slimes over the sheet, and the
// switch between the simulator's screens.
//
// The strip: each time the screen is shown (its object activated) it builds one Cell per slime of
// Global::m_slimeData, in list order, under m_transContent (100 units a cell, from the top left), and
// puts slime 0 on the sheet exactly as a tap on its cell would (onClickFood). A tap loads that slime's
// colour, touch sound, delay after lift, feel (rest factor and damping), material, decoration (over
// the whole sheet) and resets the sheet to its colour. The sound toggle (m_togSound, on = quiet) tells
// UIMain whether touches sound.
//
// The screens: the scene gives the root object of each screen (m_objSimulator for this one, which is
// the object this component sits on unless set, m_objCreate, m_objASMR, m_objSound) and binds its
// buttons to the show handlers. showScreen(state) hides every other screen, shows that one (so its own
// "each time it is shown" runs in its onEnable) and sets UIMain's state; a screen the scene did not
// give stays where it was, with one error line. The choosing panels ("SelectionPanel", "MainBg",
// "TopPanel"), which a tap on a cell hides, come back with onClickSlimes and at every showing.

#include "activities/simulator/UIMain.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

#include <array>
#include <vector>

namespace platform {
class Image;
class Toggle;
} // namespace platform

namespace slime {

class Cell;

class UISimulator : public platform::Component {
public:
    platform::Ref<UIMain> m_main;
    /// On silences the touch sound.
    platform::Ref<platform::Toggle> m_togSound;
    /// The strip's content rect; the cells hang from its top-left corner.
    platform::Ref<platform::Transform> m_transContent;
    /// The cells of the current showing, in list order.
    std::vector<platform::Ref<Cell>> m_contentsList;

    /// The screens' root objects; m_objSimulator empty means this component's own object.
    platform::Ref<platform::GameObject> m_objSimulator;
    platform::Ref<platform::GameObject> m_objCreate;
    platform::Ref<platform::GameObject> m_objASMR;
    platform::Ref<platform::GameObject> m_objSound;
    /// The buttons that open the other screens; each is shown only while its screen is given.
    platform::Ref<platform::GameObject> m_btnCreate;
    platform::Ref<platform::GameObject> m_btnASMR;
    platform::Ref<platform::GameObject> m_btnSound;
    /// The panels of the choosing view, shown again by onClickSlimes (a tap on a cell hides them).
    std::vector<platform::Ref<platform::GameObject>> m_choosingPanels;
    /// Shown while the choosing panels are hidden: the button that brings them back.
    platform::Ref<platform::GameObject> m_objSlimesButton;
    /// The icon on the sound toggle: the loudspeaker, crossed out while the toggle is on.
    platform::Ref<platform::Image> m_soundIcon;

    /// Puts slime `index` of Global::m_slimeData on the sheet (see above); an index outside the list
    /// changes nothing (error line). Cells' thumbnails go back to scale 1.
    void onClickFood(int index);
    /// UIMain.m_bSound = the sound toggle's on state.
    void onSwitchSound();
    /// Rebuilds the strip: one cell per saved slime, the cells of an earlier showing removed.
    void loadCell();

    /// Shows the screen of `state` (SIMULATOR, CREATE, ASMR or SOUND), hides the others and sets
    /// UIMain's state to it; MAIN and DIALOG have no screen of their own and change nothing.
    void showScreen(UI_STATE state);
    /// The strip screen's buttons: click feedback, then the screen.
    void onClickCreate();
    void onClickASMR();
    void onClickSound();
    /// The other screens' way back: click feedback, then this screen.
    void onClickBack();
    /// Brings the choosing panels back over the sheet.
    void onClickSlimes();

protected:
    void onEnable() override;
    void update() override;

private:
    platform::GameObject* screenObject(UI_STATE state) const;
    void showChoosingPanels();
    void clearCells();
};

} // namespace slime
