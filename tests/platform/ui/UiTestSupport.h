#pragma once

// A fresh engine with an EventSystem, a 540 x 960 screen and a canvas laid out for 1080 x 1920 (so one
// canvas unit is half a pixel), and the pointer driven through real input events, a frame per step.

#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/ui/Ui.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace ui_test {

class UiTest : public testing_support::EngineTest {
protected:
    UiTest() {
        platform::Screen::setSize(540, 960);
        engine.addSubsystem(&events);
    }

    platform::Canvas& makeCanvas(std::string name = "Canvas", int sortingOrder = 0) {
        return platform::ui::makeCanvas(engine.activeScene(), std::move(name),
                                        {.sortingOrder = sortingOrder, .referenceResolution = {1080, 1920}});
    }

    void send(platform::InputEventKind kind, platform::Vector2 at) {
        engine.input().push({kind, at});
        frames(1);
    }
    void press(platform::Vector2 at) { send(platform::InputEventKind::PointerDown, at); }
    void moveTo(platform::Vector2 at) { send(platform::InputEventKind::PointerMove, at); }
    void release(platform::Vector2 at) { send(platform::InputEventKind::PointerUp, at); }
    void click(platform::Vector2 at) {
        press(at);
        release(at);
    }
    static platform::Vector2 centreOf(const platform::Component& c) {
        return c.gameObject().getComponent<platform::RectTransform>()->screenCenter();
    }

    /// Names of the objects under the point, top-most first.
    static std::vector<std::string> hitNames(platform::Vector2 at) {
        std::vector<std::string> names;
        for (const platform::UiHit& h : platform::UiRaycast::hitsAt(at)) {
            names.push_back(h.object->name());
        }
        return names;
    }

    platform::EventSystem events;
};

} // namespace ui_test
