/*
 * Builds strip entries, fills them and handles their taps. The template's builder wires the button
 * and the two child images to a new Cell, SetInfo fills the images from a SlimeInfo, and onClick
 * hands the stored index to the parent. SetInfo must run before a tap can load anything, as it
 * sets m_parent and m_nIndex. The parent, button and images are references that may come back
 * null, and each use checks for that.
 */
#include "activities/simulator/Cell.h"

#include "activities/simulator/ResMgr.h"
#include "activities/simulator/UISimulator.h"
#include "assets/simulator/SimulatorAssets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PrefabLibrary.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/ClickFeedback.h"

#include <array>
#include <optional>
#include <string>

namespace slime {

namespace {
// The panels of the choosing view, hidden by a tap so the sheet is all there is.
constexpr std::array<const char*, 3> kChoosingPanels = {"SelectionPanel", "MainBg", "TopPanel"};

// A missing child and a child without an image both give null; SetInfo then skips that picture.
platform::Image* childImage(platform::GameObject& root, const char* name) {
    platform::Transform* child = root.transform().find(name);
    return child != nullptr ? child->gameObject().getComponent<platform::Image>() : nullptr;
}
} // namespace

void Cell::registerTemplate() {
    platform::PrefabLibrary::add("CellModified", [](platform::Transform* parent) {
        platform::GameObject* root = assets::buildCellView(parent);
        auto* cell = root->addComponent<Cell>();
        cell->m_button = root->getComponent<platform::Button>();
        cell->m_thumb = childImage(*root, "Thumb");
        cell->m_thumbEffect = childImage(*root, "ThumbEffect");
        if (platform::Button* button = cell->m_button.get()) {
            button->onClick.bind(cell, &Cell::onClick);
        }
        return root;
    });
}

void Cell::SetInfo(const SlimeInfo& info, UISimulator* parent, int index) {
    m_info = info;
    m_parent = parent;
    m_nIndex = index;
    if (platform::Image* thumb = m_thumb.get()) {
        if (const platform::TexturePtr picture = ResMgr::loadSprite(info.m_strThumb)) {
            thumb->sprite = picture->name();
        }
        const std::optional<platform::Color> color = platform::Color::parse(info.m_strColor);
        // With alpha 0, as in the default "#FFFFFF00", the picture is drawn with white, in its own
        // colours, instead of fully transparent.
        thumb->color = color && color->a != 0.0f ? *color : platform::Color::white();
    }
    if (platform::Image* effect = m_thumbEffect.get()) {
        const bool decorated = info.m_nEffect >= 0;
        if (decorated) {
            if (const platform::TexturePtr picture = ResMgr::loadSprite("img_eff" + std::to_string(info.m_nEffect))) {
                effect->sprite = picture->name();
            }
        }
        // Set both ways, so a cell filled again shows the corner picture after a slime without
        // one. Effect -1 hides it; 0 loads "img_eff0".
        effect->gameObject().setActive(decorated);
    }
}

void Cell::onClick() {
    // The strip's own answer to a tap, as every button of the game gives one.
    clickFeedback();
    if (UISimulator* parent = m_parent.get()) {
        parent->onClickFood(m_nIndex);
    } else {
        platform::Log::error("Cell: no strip to load slime " + std::to_string(m_nIndex) + " through");
    }
    // The panels hide even when the parent is gone; a name not found is skipped.
    for (const char* name : kChoosingPanels) {
        if (platform::GameObject* panel = platform::GameObject::find(name)) {
            panel->setActive(false);
        }
    }
}

} // namespace slime
