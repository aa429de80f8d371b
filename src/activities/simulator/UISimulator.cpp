/*
 * Fills the strip from the saved slimes, copies a chosen slime's settings to UIMain and the sheet,
 * and switches between the screens' root objects. A showing starts in onEnable(), which rebuilds
 * the cells with loadCell() and then applies entry 0 with onClickFood(). Both read
 * Global::m_slimeData by position, so the index a cell was given fits only until that list
 * changes, and the strip must then be rebuilt. The create, ASMR, sound and back handlers all go
 * through showScreen(), which finds the roots with screenObject().
 */
#include "activities/simulator/UISimulator.h"

#include "activities/simulator/Cell.h"
#include "activities/simulator/Global.h"
#include "activities/simulator/ResMgr.h"
#include "activities/simulator/VectorGrid.h"
#include "assets/SpriteLibrary.h"
#include "platform/core/Log.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "shell/ClickFeedback.h"

#include <string>
#include <utility>

namespace slime {

namespace {
// A cell's place in the strip, in the content's units.
constexpr float kCellPitch = 100.0f;

// Used for log text only. With no default case, a compiler can warn when a new state is left out;
// the final return covers values outside the enum.
const char* stateName(UI_STATE state) {
    switch (state) {
    case UI_STATE::MAIN:
        return "MAIN";
    case UI_STATE::SIMULATOR:
        return "SIMULATOR";
    case UI_STATE::CREATE:
        return "CREATE";
    case UI_STATE::ASMR:
        return "ASMR";
    case UI_STATE::SOUND:
        return "SOUND";
    case UI_STATE::DIALOG:
        return "DIALOG";
    }
    return "?";
}
} // namespace

// A button whose screen is not set is hidden, so it cannot lead to showScreen()'s error. The cells
// must exist before onClickFood(), which resets their thumbnails. With no saved slimes,
// onClickFood(0) logs an error and leaves the sheet as it was.
void UISimulator::onEnable() {
    const std::pair<platform::GameObject*, UI_STATE> buttons[] = {
        {m_btnCreate.get(), UI_STATE::CREATE}, {m_btnASMR.get(), UI_STATE::ASMR}, {m_btnSound.get(), UI_STATE::SOUND}};
    for (const auto& [button, state] : buttons) {
        if (button != nullptr) {
            button->setActive(screenObject(state) != nullptr);
        }
    }
    showChoosingPanels();
    loadCell();
    onClickFood(0);
}

// The button that brings the panels back shows exactly while they are hidden (a cell's tap hides them
// by name, without telling the strip).
void UISimulator::update() {
    platform::GameObject* button = m_objSlimesButton.get();
    if (button == nullptr || m_choosingPanels.empty()) {
        return;
    }
    // The first panel stands for the whole group. If it has been destroyed, the panels count as
    // hidden and the button shows. setActive() is called only on a change, not every frame.
    const platform::GameObject* first = m_choosingPanels.front().get();
    const bool choosing = first != nullptr && first->activeSelf();
    if (button->activeSelf() == choosing) {
        button->setActive(!choosing);
    }
}

// The list is emptied at once although the objects go later, so loadCell() can refill it in the
// same frame without mixing old and new cells.
void UISimulator::clearCells() {
    for (const platform::Ref<Cell>& cell : m_contentsList) {
        if (Cell* c = cell.get()) {
            // Out of sight and out of the ray cast at once; the object goes at the end of the frame.
            c->gameObject().setActive(false);
            platform::destroy(&c->gameObject());
        }
    }
    m_contentsList.clear();
}

// Works in two passes: the first makes the cells, the second places them once their number is
// known. Three slimes give a content size of 300 x 100 and cells at x = 0, 100 and 200.
void UISimulator::loadCell() {
    clearCells();
    platform::Transform* content = m_transContent.get();
    if (content == nullptr) {
        platform::Log::error("UISimulator: no strip content (m_transContent); the strip stays empty");
        return;
    }
    const std::vector<SlimeInfo>& slimes = Global::m_slimeData.m_slimeList;
    for (std::size_t i = 0; i < slimes.size(); ++i) {
        platform::GameObject* object = ResMgr::loadPrefab("CellModified", content);
        Cell* cell = object != nullptr ? object->getComponent<Cell>() : nullptr;
        if (cell == nullptr) {
            platform::Log::error("UISimulator: the strip entry template makes no Cell; the strip stays empty");
            // An object without a Cell never enters m_contentsList, so clearCells() could not find
            // it later; it has to be destroyed here.
            if (object != nullptr) {
                platform::destroy(object);
            }
            return;
        }
        // The position is handed to the cell together with this screen; m_contentsList[i]
        // therefore belongs to slimes[i].
        cell->SetInfo(slimes[i], this, static_cast<int>(i));
        m_contentsList.emplace_back(cell);
    }
    const float count = static_cast<float>(m_contentsList.size());
    if (auto* rect = content->gameObject().getComponent<platform::RectTransform>()) {
        rect->setSizeDelta({count * kCellPitch, kCellPitch});
    }
    for (std::size_t i = 0; i < m_contentsList.size(); ++i) {
        platform::GameObject& object = m_contentsList[i]->gameObject();
        if (auto* rect = object.getComponent<platform::RectTransform>()) {
            // Anchors and pivot all at (0, 1) make the anchored position a plain offset from the
            // content's top-left corner.
            rect->setAnchorMin({0, 1});
            rect->setAnchorMax({0, 1});
            rect->setPivot({0, 1});
            rect->setAnchoredPosition({static_cast<float>(i) * kCellPitch, 0});
        }
        object.transform().setLocalScale(platform::Vector3::one());
    }
}

void UISimulator::onClickFood(int index) {
    const std::vector<SlimeInfo>& slimes = Global::m_slimeData.m_slimeList;
    if (index < 0 || static_cast<std::size_t>(index) >= slimes.size()) {
        platform::Log::error("UISimulator: no saved slime " + std::to_string(index) + " (the list holds " +
                             std::to_string(slimes.size()) + ")");
        return;
    }
    // Taken by value, so the settings stay the same through all the calls below even if the list
    // were changed by one of them.
    const SlimeInfo slime = slimes[static_cast<std::size_t>(index)];
    // Text that does not parse as a colour gives white.
    const platform::Color color = platform::Color::parse(slime.m_strColor).value_or(platform::Color::white());
    UIMain* main = m_main.get();
    if (main != nullptr) {
        main->m_color = color;
        // If the sound cannot be loaded, the previous clip stays in use.
        if (const platform::AudioClipPtr clip = ResMgr::loadSound(slime.m_strSound)) {
            main->setAudio(clip);
        }
        main->m_fReadyDelay = slime.m_fDelay;
    } else {
        platform::Log::error("UISimulator: no UIMain (m_main); the slime's colour, sound and delay are not taken");
    }
    // UIMain fills its sheet reference only in its start(), which may not have run at the first
    // showing, so the sheet is then looked up by name.
    VectorGrid* sheet = main != nullptr ? main->m_VectorGrid.get() : nullptr;
    if (sheet == nullptr) {
        if (platform::GameObject* object = platform::GameObject::find("VectorGrid")) {
            sheet = object->getComponent<VectorGrid>();
        }
    }
    if (sheet != nullptr) {
        sheet->m_RestDistanceScalar = slime.m_fRestDistanceScalar;
        sheet->m_VelocityDamping = slime.m_fVelocityDamping;
        sheet->ChangeMaterial(slime.m_strMaterial);
        sheet->SetEffect(slime.m_nEffect, true);
        // The sheet is reset last, after feel, material and decoration are in place, and to the
        // colour that touches will paint.
        sheet->Reset(color);
    } else {
        platform::Log::error("UISimulator: no sheet (VectorGrid); slime " + std::to_string(index) + " shows nowhere");
    }
    for (const platform::Ref<Cell>& cell : m_contentsList) {
        if (Cell* c = cell.get(); c != nullptr && c->m_thumb != nullptr) {
            c->m_thumb->transform().setLocalScale(platform::Vector3::one());
        }
    }
    platform::Log::info("UISimulator: slime " + std::to_string(index) + " on the sheet (" + slime.m_strThumb + ", " +
                        slime.m_strColor + ")");
}

// Without a toggle the sound counts as on. The icon follows the toggle even when UIMain is
// missing.
void UISimulator::onSwitchSound() {
    const bool quiet = m_togSound != nullptr && m_togSound->isOn();
    if (UIMain* main = m_main.get()) {
        main->m_bSound = quiet;
    }
    if (platform::Image* icon = m_soundIcon.get()) {
        icon->sprite = std::string(quiet ? assets::sprites::kSoundOff : assets::sprites::kSoundOn);
    }
}

// SIMULATOR always resolves, falling back to this component's own object, so the way back cannot
// fail for want of a root. The other screens give null until they are set.
platform::GameObject* UISimulator::screenObject(UI_STATE state) const {
    switch (state) {
    case UI_STATE::SIMULATOR:
        return m_objSimulator != nullptr ? m_objSimulator.get() : &gameObject();
    case UI_STATE::CREATE:
        return m_objCreate.get();
    case UI_STATE::ASMR:
        return m_objASMR.get();
    case UI_STATE::SOUND:
        return m_objSound.get();
    case UI_STATE::MAIN:
    case UI_STATE::DIALOG:
        break;
    }
    return nullptr;
}

void UISimulator::showScreen(UI_STATE state) {
    // Looked up before anything is hidden, so a failed request leaves the current screen fully in
    // place.
    platform::GameObject* target = screenObject(state);
    if (target == nullptr) {
        platform::Log::error(std::string("UISimulator: no screen for ") + stateName(state) + "; the screen stays");
        return;
    }
    // The others go first, so the shown screen's own start-of-showing sees the simulator's state free.
    for (UI_STATE other : {UI_STATE::SIMULATOR, UI_STATE::CREATE, UI_STATE::ASMR, UI_STATE::SOUND}) {
        platform::GameObject* screen = screenObject(other);
        // Comparing with the target keeps a root that two states share from being switched off.
        // This may deactivate the component's own object; the method still runs to its end, since
        // deactivating does not destroy.
        if (screen != nullptr && screen != target && screen->activeSelf()) {
            screen->setActive(false);
        }
    }
    // The state is set before the target is activated, so its onEnable() already sees the new one.
    // A target that is already active is left alone and does not start over.
    if (UIMain* main = m_main.get()) {
        main->setState(state);
    }
    if (!target->activeSelf()) {
        target->setActive(true);
    }
}

void UISimulator::onClickCreate() {
    clickFeedback();
    showScreen(UI_STATE::CREATE);
}

void UISimulator::onClickASMR() {
    clickFeedback();
    showScreen(UI_STATE::ASMR);
}

void UISimulator::onClickSound() {
    clickFeedback();
    showScreen(UI_STATE::SOUND);
}

// Where the root carries this component, coming back runs onEnable() again: the strip is rebuilt
// and slime 0 goes on the sheet, not the one chosen before.
void UISimulator::onClickBack() {
    clickFeedback();
    showScreen(UI_STATE::SIMULATOR);
}

void UISimulator::onClickSlimes() {
    clickFeedback();
    showChoosingPanels();
}

// Only shows the panels; update() notices the change and hides the button that brought them back.
void UISimulator::showChoosingPanels() {
    for (const platform::Ref<platform::GameObject>& panel : m_choosingPanels) {
        if (platform::GameObject* object = panel.get()) {
            object->setActive(true);
        }
    }
}

} // namespace slime
