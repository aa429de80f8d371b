#pragma once

// Cell is one entry of the simulator screen's strip of saved slimes: a button with the slime's picture
// (tinted with its colour when it has one) and, for a slime with a decoration, the decoration's picture
// in its corner. UISimulator makes one per saved slime from the template "Prefabs/CellModified"
// (registerTemplate puts Cell on the view assets::buildCellView makes) and calls SetInfo; a tap loads
// the slime onto the sheet through the strip (onClickFood) and hides the choosing panels, so the child
// plays on the whole sheet.

#include "activities/simulator/SlimeInfo.h"

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class Image;
} // namespace platform

namespace slime {

class UISimulator;

class Cell : public platform::Component {
public:
    /// The strip the cell belongs to.
    platform::Ref<UISimulator> m_parent;
    platform::Ref<platform::Button> m_button;
    /// The slime's picture ("NSprites/" + m_strThumb).
    platform::Ref<platform::Image> m_thumb;
    /// The decoration's picture ("NSprites/img_eff" + m_nEffect), hidden for a slime without one.
    platform::Ref<platform::Image> m_thumbEffect;
    /// The slime this cell shows.
    SlimeInfo m_info;
    /// Its index in Global::m_slimeData.
    int m_nIndex = 0;

    /// Registers "CellModified": the strip entry's view with a Cell wired to its button and pictures.
    static void registerTemplate();

    /// Shows `info` as entry `index` of `parent`: its picture, its decoration's picture (or none) and, when
    /// its colour parses with an alpha other than 0, the picture tinted with it. A picture that is not
    /// there leaves the old one (the loader's error line).
    void SetInfo(const SlimeInfo& info, UISimulator* parent, int index);
    /// The tap: the parent's onClickFood(m_nIndex), then "SelectionPanel", "MainBg" and "TopPanel" hide.
    void onClick();
};

} // namespace slime
