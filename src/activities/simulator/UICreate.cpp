/*
 * Runs the screen on which a new slime is put together from a condition, a colour, a decoration
 * and a sound. Each choice handler checks its index, applies the choice to the preview through
 * UIMain or its sheet, and the chosen index is kept in a field. onEnable goes through the same
 * handlers to start a showing from known choices. onClickComplete builds the saved record from
 * those index fields and the tables, not from the preview, so a handler has to keep both in step.
 */
#include "activities/simulator/UICreate.h"

#include "activities/simulator/Global.h"
#include "activities/simulator/ResMgr.h"
#include "activities/simulator/UIMain.h"
#include "activities/simulator/VectorGrid.h"
#include "activities/simulator/detail/ScreenParts.h"
#include "platform/core/Log.h"
#include "platform/core/Required.h"
#include "platform/device/StoreRating.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <cstddef>
#include <string>

namespace slime {

using platform::Color;

namespace {

constexpr float kChosenScale = 1.2f;
// What a created slime keeps of the defaults: its picture number, material and thumbnail, and the
// colour text of "no colour chosen" (white, no tint on the strip).
constexpr int kCreatedTexture = 0;
constexpr std::string_view kCreatedMaterial = "food";
constexpr std::string_view kCreatedThumb = "food0";
// The same text as SlimeInfo's default m_strColor, so a slime made without a colour and a stored
// record whose colour was refused end up alike.
constexpr std::string_view kNoColour = "#FFFFFF00";

struct Tab {
    const char* title;
    const char* hint;
};
// The row order must match the view and button arrays in onClickTab: Condition goes with the
// material view, Decoration with the effect view.
constexpr std::array<Tab, 4> kTabs = {{
    {"Condition", "Choose a condition to create your own effect."},
    {"Color", "Choose a color to create your own effect."},
    {"Decoration", "Choose a decoration to create your own effect."},
    {"Sound", "Choose a sound to create your own effect."},
}};

// Logs an error for any index outside the table, negative ones included. Callers for which -1
// means "none" therefore test for it before calling.
bool inTable(int index, std::size_t size, std::string_view what) {
    if (index >= 0 && static_cast<std::size_t>(index) < size) {
        return true;
    }
    platform::Log::error("UICreate: no " + std::string(what) + " " + std::to_string(index) + "; nothing changes");
    return false;
}

void setText(const platform::Ref<platform::Text>& text, std::string_view value, std::string_view field) {
    if (platform::Text* t = platform::required(text, field)) {
        t->text = std::string(value);
    }
}

} // namespace

void UICreate::show() {
    detail::showScreen(gameObject(), m_main, UI_STATE::CREATE, "UICreate.m_main");
}

void UICreate::hide() {
    detail::hideScreen(gameObject(), onClosed);
}

// Puts the screen back to its starting choices each time it is enabled: the first tab, condition
// 0, no colour, no decoration and sound 0.
void UICreate::onEnable() {
    detail::setShown(m_dlgQuit, false, "UICreate.m_dlgQuit");
    detail::setShown(m_dlgComplete, false, "UICreate.m_dlgComplete");
    m_nStep = 0;
    // Both values are set again further down: onClickMat(0) puts in the delay of condition 0 and
    // onClickColor(-1) sets white.
    if (UIMain* m = platform::required(m_main, "UICreate.m_main")) {
        m->m_color = Color::white();
        m->m_fReadyDelay = 10.0f;
    }
    // A created slime is made of "food": the preview shows that surface, whatever screen came before.
    if (VectorGrid* grid = sheet()) {
        grid->ChangeMaterial(kCreatedMaterial);
    }
    onClickTab(0);
    onClickMat(0);
    onClickColor(-1);
    onClickEffect(-1);
    // setMusic does not store the index it is given, so the field is reset separately; otherwise
    // the previous showing's sound would be the one saved.
    m_nSoundIndex = 0;
    setMusic(0);
}

void UICreate::onClickTab(int index) {
    // An index without a tab is ignored silently here, with no error line, unlike in the other
    // handlers.
    if (index < 0 || static_cast<std::size_t>(index) >= kTabs.size()) {
        return;
    }
    const std::array<platform::ScrollRect*, 4> views = {m_scrollMaterial.get(), m_scrollColor.get(),
                                                        m_scrollEffect.get(), m_scrollSound.get()};
    const std::array<platform::Button*, 4> buttons = {m_btnMaterial.get(), m_btnColor.get(), m_btnEffect.get(),
                                                      m_btnSound.get()};
    // Views and buttons are handled one by one, so a missing reference costs an error line and the
    // rest still switch. With index 2 the third view is shown and its button disabled, while the
    // other three views hide and their buttons become clickable.
    for (std::size_t i = 0; i < views.size(); ++i) {
        const bool chosen = static_cast<std::size_t>(index) == i;
        if (views[i] != nullptr) {
            views[i]->gameObject().setActive(chosen);
        } else {
            platform::Log::error("Missing reference: UICreate scroll view " + std::to_string(i));
        }
        if (buttons[i] != nullptr) {
            buttons[i]->interactable = !chosen;
        } else {
            platform::Log::error("Missing reference: UICreate tab button " + std::to_string(i));
        }
    }
    const Tab& tab = kTabs[static_cast<std::size_t>(index)];
    setText(m_txtTitle, tab.title, "UICreate.m_txtTitle");
    setText(m_txtContent, tab.hint, "UICreate.m_txtContent");
}

// A condition is one row across three tables: delay, rest distance and damping. Only the delay
// table's size is checked, so the other two need at least as many rows.
void UICreate::onClickMat(int index) {
    if (!inTable(index, m_fDelays.size(), "condition")) {
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    if (UIMain* m = platform::required(m_main, "UICreate.m_main")) {
        m->m_fReadyDelay = m_fDelays[i];
    }
    if (VectorGrid* grid = sheet()) {
        grid->m_RestDistanceScalar = m_RestDistanceScalar[i];
        grid->m_VelocityDamping = m_VelocityDamping[i];
        grid->Reset(Color::white());
    }
    detail::markChosen(m_thumbMaterial, index, kChosenScale, "UICreate.m_thumbMaterial");
    // Stored even if UIMain or the sheet was missing, so the choice still reaches the saved
    // record.
    m_nMatIndex = index;
}

// A negative index means no colour: the preview turns white and the range check is skipped, so
// nothing is logged. White also stands in for a table text that Color::parse cannot read.
void UICreate::onClickColor(int index) {
    if (index >= 0 && !inTable(index, m_color.size(), "colour")) {
        return;
    }
    const Color colour =
        index < 0 ? Color::white() : Color::parse(m_color[static_cast<std::size_t>(index)]).value_or(Color::white());
    if (UIMain* m = platform::required(m_main, "UICreate.m_main")) {
        m->m_color = colour;
    }
    detail::markChosen(m_thumbColor, index, kChosenScale, "UICreate.m_thumbColor");
    m_nColorIndex = index;
}

void UICreate::onClickEffect(int index) {
    // The number of decorations is taken from the thumbnails. The index is saved unchanged, and
    // readRecord accepts at most SlimeInfo::kEffectCount - 1, which is 4, so more thumbnails than
    // that would need the limit raised too.
    if (index >= 0 && !inTable(index, m_thumbEffect.size(), "decoration")) {
        return;
    }
    if (VectorGrid* grid = sheet()) {
        grid->SetEffect(index, false);
    }
    detail::markChosen(m_thumbEffect, index, kChosenScale, "UICreate.m_thumbEffect");
    m_nEffectIndex = index;
}

void UICreate::onClickPre() {
    // Stops at the first sound without wrapping round; setMusic still runs and sets the same clip
    // again.
    if (m_nSoundIndex > 0) {
        --m_nSoundIndex;
    }
    setMusic(m_nSoundIndex);
}

void UICreate::onClickNext() {
    // The size is cast to int before the subtraction, so an empty table gives -1 instead of a huge
    // unsigned number. With three sounds, index 2 is not below 2 and stays.
    if (m_nSoundIndex < static_cast<int>(m_audios.size()) - 1) {
        ++m_nSoundIndex;
    }
    setMusic(m_nSoundIndex);
}

// Sets the clip and the three labels but leaves m_nSoundIndex to the callers. The index is checked
// against m_audios alone, so m_strSound needs a label for each clip.
void UICreate::setMusic(int index) {
    if (!inTable(index, m_audios.size(), "sound")) {
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    if (UIMain* m = platform::required(m_main, "UICreate.m_main")) {
        m->setAudio(ResMgr::loadSound(m_audios[i]));
    }
    // The neighbours' labels are blank at the ends: the first sound has no previous one and the
    // last has no next one.
    setText(m_preText, i > 0 ? m_strSound[i - 1] : "", "UICreate.m_preText");
    setText(m_nextText, i + 1 < m_strSound.size() ? m_strSound[i + 1] : "", "UICreate.m_nextText");
    setText(m_curText, m_strSound[i], "UICreate.m_curText");
}

void UICreate::onClickComplete() {
    // The selection indices are the screen's own, but they are public fields: one out of its table
    // would index past it, so it falls back to the showing's choice.
    const auto mat = static_cast<std::size_t>(inTable(m_nMatIndex, m_fDelays.size(), "condition") ? m_nMatIndex : 0);
    // The sign is tested first because -1 is a valid choice of no colour and must not be logged as
    // an error; the decoration below is handled the same way.
    const bool hasColour = m_nColorIndex >= 0 && inTable(m_nColorIndex, m_color.size(), "colour");
    const auto sound = static_cast<std::size_t>(inTable(m_nSoundIndex, m_audios.size(), "sound") ? m_nSoundIndex : 0);
    const bool hasEffect = m_nEffectIndex >= 0 && inTable(m_nEffectIndex, m_thumbEffect.size(), "decoration");

    SlimeInfo slime;
    slime.m_nTexture = kCreatedTexture;
    slime.m_fDelay = m_fDelays[mat];
    slime.m_fRestDistanceScalar = m_RestDistanceScalar[mat];
    slime.m_fVelocityDamping = m_VelocityDamping[mat];
    slime.m_nEffect = hasEffect ? m_nEffectIndex : -1;
    slime.m_strColor = std::string(hasColour ? m_color[static_cast<std::size_t>(m_nColorIndex)] : kNoColour);
    slime.m_strMaterial = std::string(kCreatedMaterial);
    // The clip's name is saved, not the clip, in the form ResMgr::loadSound takes.
    slime.m_strSound = std::string(m_audios[sound]);
    slime.m_strThumb = std::string(kCreatedThumb);
    // The slime is handed over before the save is called; the other way round, the save would run
    // before Global had been given it.
    Global::addSlime(slime);
    Global::saveDataNew();
    detail::setShown(m_dlgComplete, false, "UICreate.m_dlgComplete");
    platform::StoreRating::request(Global::AppStoreID());
    platform::Log::info("onClickComplete");
}

// Looked up afresh on each call instead of being kept, and the callers test the result for null
// before using it.
VectorGrid* UICreate::sheet() {
    return detail::sheetOf(platform::required(m_main, "UICreate.m_main"), "UICreate");
}

} // namespace slime
