#pragma once

// UISound is the slime simulator's sound screen: four ambient loops (rain, forest, waves, fire) to
// squish the sheet to. Each button puts its loop on the screen's own audio source (taken at start, a
// looping source) and plays it from the start; another button switches to its loop. The sheet still
// answers touches (UIMain pushes it, without its touch sound, in this state).
//
// Showing: show() activates the screen's object and sets UIMain's state to SOUND. hide() deactivates
// it, which stops the loop (a source stops with its object), and then calls onClosed, through which
// the scene brings up the screen that follows. A missing clip or source is a scene error: one line,
// and the loop that was playing plays on.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <functional>
#include <string_view>

namespace slime {

class UIMain;

class UISound : public platform::Component {
public:
    platform::Ref<UIMain> m_main;
    platform::AudioClipPtr m_audioRain;
    platform::AudioClipPtr m_audioForest;
    platform::AudioClipPtr m_audioWave;
    platform::AudioClipPtr m_audioFire;
    /// The object's own audio source, taken at start.
    platform::Ref<platform::AudioSource> m_audioSource;

    /// Called after hide().
    std::function<void()> onClosed;

    /// Shows the screen and sets UIMain's state to SOUND.
    void show();
    /// Hides the screen (the loop stops), then calls onClosed.
    void hide();

    void onPlayRain();
    void onPlayForest();
    void onPlayWave();
    void onPlayFire();

protected:
    void start() override;

private:
    void play(const platform::AudioClipPtr& clip, std::string_view field);
};

} // namespace slime
