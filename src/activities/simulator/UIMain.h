#pragma once

// UIMain is the slime simulator's controller: it owns the touch input on the sheet and the sheet's
// looping touch sound, and it knows which screen is up (m_state, set only through setState by the
// scene's screen buttons).
//
// At start it finds the sheet (the object "VectorGrid") and the audio source on its own object, gives
// the sheet the first consistency (rest length 0.95, damping 0.05) and resets it to white. Every frame
// it runs the touch controller unless the pointer is over the UI, and lowers m_fUpDelay by the physics
// step length (see TouchController for the rules). A release is taken and the delay counts down also
// while the pointer is over the UI, so a drag that ends on the back bar still ends the press.
//
// m_bDown and m_fUpDelay are process-wide statics the sheet reads to decide whether its springs act;
// they go back to their start values with StaticReset::resetAll().

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace slime {

class VectorGrid;

/// The simulator's screens.
enum class UI_STATE { MAIN = 0, SIMULATOR = 1, CREATE = 2, ASMR = 3, SOUND = 4, DIALOG = 5 };

class UIMain : public platform::Component {
public:
    /// Touch strength; the sheet gets -0.5 x this value.
    float m_ImplosiveForce = 2.0f;
    /// Reach of a touch on the sheet (a squared distance).
    float m_ForceRadius = 0.5f;
    /// The sheet, found by the name "VectorGrid" at start.
    platform::Ref<VectorGrid> m_VectorGrid;
    /// The colour touches paint in the simulator and creation screens.
    platform::Color m_color = platform::Color::white();
    /// True silences the touch sound.
    bool m_bSound = false;
    /// The delay given to m_fUpDelay at each release (the chosen slime's).
    float m_fReadyDelay = 10.0f;
    /// The current press acts on the sheet.
    bool m_bSlimeEnable = false;
    UI_STATE m_state = UI_STATE::MAIN;
    /// The looping touch sound: the audio source on this object, taken at start.
    platform::Ref<platform::AudioSource> m_audio;
    /// Per touch index, the sheet point of the previous frame.
    std::vector<platform::Vector3> m_prePos;
    /// A press on the sheet is in progress; the sheet's springs act while it holds.
    static bool m_bDown;
    /// Seconds of delay left after the last release; while above 0 the sheet's springs still act.
    static float m_fUpDelay;
    /// Not read.
    float m_localCenterX = 0.0f;
    /// Vertical centre of the creation screen's preview circle, in reference units (1329 high).
    float m_localCenterY = 0.0f;

    void setState(UI_STATE state) { m_state = state; }
    /// The touch sound's clip; nullptr keeps the old one (error line).
    void setAudio(const platform::AudioClipPtr& clip);
    /// The pointer lies inside the creation screen's preview circle (radius 286 reference units,
    /// centred horizontally, at m_localCenterY).
    bool isInCircle() const;
    /// The same for a pointer position on a screen of this size, in pixels.
    static bool isInCircle(platform::Vector2 pointer, platform::Vector2 screen, float localCenterY);
    /// One frame of touch input: haptics and sound while dragging, the press start and end, the pushes.
    void TouchController();

protected:
    void start() override;
    void update() override;

private:
    void release();
    void pushTouches();
    bool soundWarned_ = false;
    bool hapticsWarned_ = false;
};

} // namespace slime
