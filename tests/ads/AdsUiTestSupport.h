#pragma once

// The ads fixture with the UI running: an EventSystem, the 540 x 960 portrait screen, and the pointer
// driven through real input events (a frame per step), so controls are pressed the way a finger would.

#include "ads/AdsTestSupport.h"
#include "platform/device/Screen.h"
#include "platform/ui/Ui.h"

#include <string>
#include <vector>

namespace ads_testing {

class AdsUiTest : public AdsTest {
protected:
    AdsUiTest() {
        platform::Screen::setSize(540, 960);
        engine.addSubsystem(&events);
    }

    void send(platform::InputEventKind kind, platform::Vector2 at) {
        engine.input().push({kind, at});
        frames(1);
    }
    /// Presses and releases over the point, one frame each.
    void click(platform::Vector2 at) {
        send(platform::InputEventKind::PointerDown, at);
        send(platform::InputEventKind::PointerUp, at);
    }
    /// Clicks the centre of the named active object's rect; fails the test when there is none.
    void click(const std::string& name) {
        platform::GameObject* object = platform::GameObject::find(name);
        ASSERT_NE(object, nullptr) << name;
        auto* rect = object->getComponent<platform::RectTransform>();
        ASSERT_NE(rect, nullptr) << name;
        click(rect->screenCenter());
    }
    /// The events written so far that contain `text`.
    static int eventCount(const std::string& text) {
        int n = 0;
        for (const platform::LogLine& line : platform::Log::lines()) {
            n += line.kind == platform::LogKind::Event && line.text.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    /// The error lines written so far.
    static int errorCount() {
        int n = 0;
        for (const platform::LogLine& line : platform::Log::lines()) {
            n += line.kind == platform::LogKind::Error ? 1 : 0;
        }
        return n;
    }

    platform::EventSystem events;
};

} // namespace ads_testing
