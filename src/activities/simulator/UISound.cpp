/*
 * Plays one of four clips at a time through a single shared audio source. The button handlers
 * differ only in the clip and the field name they pass to play(), which checks source and clip
 * before it changes anything.
 */
#include "activities/simulator/UISound.h"

#include "activities/simulator/UIMain.h"
#include "activities/simulator/detail/ScreenParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <string>

namespace slime {

// Looks only when the reference is empty, so a source assigned beforehand is kept and play() can
// call this again at no cost.
void UISound::start() {
    if (m_audioSource == nullptr) {
        m_audioSource = gameObject().getComponent<platform::AudioSource>();
    }
}

void UISound::show() {
    detail::showScreen(gameObject(), m_main, UI_STATE::SOUND, "UISound.m_main");
}

void UISound::hide() {
    detail::hideScreen(gameObject(), onClosed);
}

void UISound::onPlayRain() {
    play(m_audioRain, "UISound.m_audioRain");
}

void UISound::onPlayForest() {
    play(m_audioForest, "UISound.m_audioForest");
}

void UISound::onPlayWave() {
    play(m_audioWave, "UISound.m_audioWave");
}

void UISound::onPlayFire() {
    play(m_audioFire, "UISound.m_audioFire");
}

// The field name serves only the error line for a clip that was not assigned.
void UISound::play(const platform::AudioClipPtr& clip, std::string_view field) {
    // A press in the frame the screen came up arrives before its start.
    start();
    platform::AudioSource* source = m_audioSource.get();
    if (source == nullptr) {
        platform::Log::error("UISound: no audio source on '" + gameObject().name() + "'; nothing plays");
        return;
    }
    if (clip == nullptr) {
        platform::Log::error("Missing reference: " + std::string(field));
        return;
    }
    // The clip goes in first, because play() starts whatever the source holds.
    source->setClip(clip);
    source->play();
}

} // namespace slime
