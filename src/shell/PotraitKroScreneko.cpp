/*
 * Applies the screen settings in one pass whenever the component is enabled: first the optional
 * consent objects, then sleep timeout and frame rate, and last the main camera's aspect.
 */
#include "shell/PotraitKroScreneko.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Required.h"
#include "platform/device/Screen.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "shell/AspectRatio.h"

namespace slime {

void PotraitKroScreneko::onEnable() {
    if (isConsent) {
        // A key that was never stored reads 0, so a fresh store takes the else branch, which
        // leaves consentNext in whatever state the scene gave it.
        if (platform::Prefs::getInt("Accepted") != 0) {
            // The game also scheduled a call named "test" here, which names no operation and did nothing.
            if (platform::GameObject* obj = platform::required(consentObj, "PotraitKroScreneko.consentObj")) {
                obj->setActive(false);
            }
            // Tested apart from consentObj, so one missing reference does not keep the other
            // object from being switched.
            if (platform::GameObject* next = platform::required(consentNext, "PotraitKroScreneko.consentNext")) {
                next->setActive(true);
            }
        } else if (platform::GameObject* obj = platform::required(consentObj, "PotraitKroScreneko.consentObj")) {
            obj->setActive(true);
        }
    }
    platform::Screen::setSleepTimeout(sleepTime_On ? platform::SleepTimeout::NeverSleep
                                                   : platform::SleepTimeout::SystemSetting);
    platform::Application::setTargetFrameRate(60);
    const platform::Vector2 ratio = AspectRatio::GetAspectRatio(platform::Screen::width(), platform::Screen::height());
    if (platform::Camera* camera = platform::Camera::main()) {
        // The camera takes width over height as one number: a ratio of 9 to 16 gives 0.5625.
        camera->setAspect(ratio.x / ratio.y);
    } else {
        platform::Log::error("PotraitKroScreneko : no main camera; its aspect is left as it is");
    }
}

} // namespace slime
