/*
 * Turns presses on the sheet into pushes or paint and keeps the touch loop in step with them. Each
 * frame update() hands control to TouchController(), or over the UI to release() alone, and then
 * runs the countdown. TouchController() opens a press by setting m_bSlimeEnable and m_bDown
 * together, pushTouches() works only while the press is open, and release() closes it and arms
 * m_fUpDelay. m_prePos carries each touch's sheet point from one frame to the next.
 */
#include "activities/simulator/UIMain.h"

#include "activities/detail/DeformerParts.h"
#include "activities/simulator/VectorGrid.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "shell/SoundManager.h"
#include "shell/VibrationManager.h"

#include <cmath>
#include <cstddef>

namespace slime {

using platform::Input;
using platform::Vector2;
using platform::Vector3;

bool UIMain::m_bDown = false;
float UIMain::m_fUpDelay = 0.0f;

// Statics outlive the component, so without this a press or delay left from an earlier run would
// still count as active in the next.
PLATFORM_STATIC_RESET(UIMain_pressState) {
    UIMain::m_bDown = false;
    UIMain::m_fUpDelay = 0.0f;
}

namespace {
// The preview circle of the creation screen, in reference units of a screen 1329 high.
constexpr float kReferenceHeight = 1329.0f;
constexpr float kCircleRadius = 286.0f;
// The paint of the ASMR screen.
constexpr float kColorRadius = 0.4f;
} // namespace

// A missing sheet or audio source is reported here once; the later methods test both references
// and quietly skip the work that needs them.
void UIMain::start() {
    if (platform::GameObject* sheet = platform::GameObject::find("VectorGrid")) {
        m_VectorGrid = sheet->getComponent<VectorGrid>();
    }
    if (m_VectorGrid == nullptr) {
        platform::Log::error("UIMain: no sheet (VectorGrid) in the scene; touches push nothing");
    }
    m_audio = gameObject().getComponent<platform::AudioSource>();
    if (m_audio == nullptr) {
        platform::Log::error("UIMain: no audio source on '" + gameObject().name() + "'; the sheet stays silent");
    }
    m_fReadyDelay = 10.0f;
    m_color = platform::Color::white();
    if (VectorGrid* sheet = m_VectorGrid.get()) {
        sheet->m_RestDistanceScalar = 0.95f;
        sheet->m_VelocityDamping = 0.05f;
        sheet->Reset(platform::Color::white());
    }
}

void UIMain::update() {
    if (platform::EventSystem::isPointerOverUI()) {
        // Nothing is pushed through the UI, but a press that ends here still ends.
        if (Input::pointerUp()) {
            release();
        }
    } else {
        TouchController();
    }
    // One physics step is taken off per frame, so the wait is counted in frames: with a step of
    // 0.02, a delay of 10 lasts about 500 of them. The last subtraction may end just below zero,
    // which the test treats as run out.
    if (m_fUpDelay > 0.0f) {
        m_fUpDelay -= platform::Time::fixedDeltaTime();
    }
}

// Only swaps the clip; playback is started by pushTouches().
void UIMain::setAudio(const platform::AudioClipPtr& clip) {
    if (clip == nullptr) {
        platform::Log::error("UIMain: no clip given; the touch sound stays as it was");
        return;
    }
    if (m_audio != nullptr) {
        m_audio->setClip(clip);
    }
}

bool UIMain::isInCircle(Vector2 pointer, Vector2 screen, float localCenterY) {
    if (screen.y <= 0.0f) {
        return false;
    }
    // Both axes scale by height alone, so the circle stays round at any aspect ratio. On a 1500 x
    // 2658 screen s is 0.5 and the centre x is 375; with localCenterY 600 a pointer at (750, 1200)
    // lies at distance 0, while one at (1322, 1200) lies at exactly 286 and counts as outside.
    const float s = kReferenceHeight / screen.y;
    const float dx = s * screen.x * 0.5f - s * pointer.x;
    const float dy = localCenterY - s * pointer.y;
    return std::sqrt(dx * dx + dy * dy) < kCircleRadius;
}

bool UIMain::isInCircle() const {
    return isInCircle(Input::pointerPosition(),
                      {static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height())},
                      m_localCenterY);
}

// Runs for every pointer-up, even when the press was never accepted, so the delay is armed then
// too.
void UIMain::release() {
    if (m_audio != nullptr && m_audio->isPlaying()) {
        m_audio->pause();
    }
    m_bSlimeEnable = false;
    m_bDown = false;
    m_fUpDelay = m_fReadyDelay;
}

void UIMain::TouchController() {
    SoundManager* sound = detail::soundManager("UIMain", soundWarned_);
    if (Input::pointerHeld() && detail::pointerMoved()) {
        if (VibrationManager* haptics = detail::vibrationManager("UIMain", hapticsWarned_)) {
            haptics->Vibratesoft();
        }
        if (sound != nullptr) {
            sound->RandomizeSfx(sound->slimesound);
        }
    }
    // Down is handled before up and the push comes last, so a tap that starts and ends within one
    // frame finishes closed and pushes nothing.
    if (Input::pointerDown()) {
        if (sound != nullptr) {
            sound->RandomizeSfx(sound->slimesound);
        }
        const int first = Input::touchCount() > 0 ? Input::getTouch(0).fingerId : 0;
        if (!platform::EventSystem::isPointerOverUI(first)) {
            m_bSlimeEnable = true;
        } else {
            // A press that the UI claims counts only inside the preview circle of the creation
            // screen; anywhere else the flag is cleared, and the held frames that follow do
            // nothing.
            m_bSlimeEnable = m_state == UI_STATE::CREATE && isInCircle();
        }
        if (m_bSlimeEnable) {
            m_bDown = true;
            // Without this the first push of a new press would be dragged from where the last one
            // ended.
            m_prePos.clear();
        }
    }
    if (Input::pointerUp()) {
        release();
    }
    if (Input::touchCount() > 0 && Input::pointerHeld() && m_bSlimeEnable) {
        pushTouches();
    }
}

void UIMain::pushTouches() {
    if (m_audio != nullptr) {
        // In creation, sliding out of the circle pauses the loop, but the pushes below go on.
        const bool sounding = m_state == UI_STATE::SIMULATOR || (m_state == UI_STATE::CREATE && isInCircle());
        if (sounding) {
            if (!m_bSound && !m_audio->isPlaying()) {
                m_audio->play();
            }
        } else if (m_audio->isPlaying()) {
            m_audio->pause();
        }
    }
    VectorGrid* sheet = m_VectorGrid.get();
    platform::Camera* camera = platform::Camera::main();
    if (sheet == nullptr || camera == nullptr) {
        return;
    }
    const float sheetZ = sheet->gameObject().transform().position().z;
    const float distance = sheetZ - camera->gameObject().transform().position().z;
    for (int i = 0; i < Input::touchCount(); ++i) {
        // The point is taken as far along the ray as the sheet lies from the camera in z, then set
        // to the sheet's z so that the push stays in its plane.
        Vector3 point = camera->screenPointToRay(Input::getTouch(i).position).getPoint(distance);
        point.z = sheetZ;
        const auto index = static_cast<std::size_t>(i);
        // A touch seen for the first time gets its own point as the previous one, so its first
        // push has no movement. As i rises from 0, one append is enough to make the index valid.
        if (m_prePos.size() <= index) {
            m_prePos.push_back(point);
        }
        if (m_state == UI_STATE::ASMR) {
            sheet->AddGridColor(point, 0.0f, kColorRadius, platform::Color::white());
        } else {
            sheet->AddGridForce(point, m_prePos[index], -0.5f * m_ImplosiveForce, m_ForceRadius, m_color, true);
        }
        m_prePos[index] = point;
    }
}

} // namespace slime
