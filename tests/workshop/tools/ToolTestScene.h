#pragma once

// A small pouring stage: the slime's pour collider (tag "slime1") lying on a table collider (tag "table")
// in the part of the workshop where the tools pour (x about -3.2 to -0.6, z 3.2 to 4.4), a main camera
// 6 units above looking straight down and carrying the real `test`, and the sound manager with short
// named clips. The pointer is driven with real input events, a frame per step; sounds are observed as
// the platform events "sound NAME". Points are given in the world and turned into pixels through the
// camera, so a press lands exactly where the test says.

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "shell/SoundManager.h"
#include "shell/test.h"
#include "support/EngineFixture.h"

#include "platform/audio/AudioTestClips.h"

#include <string>

namespace tool_test {

/// The middle of the slime's pour collider, on its top face.
inline const platform::Vector3 kSlimeTop{-1.9f, 0.2f, 3.8f};
/// A point of the table beside the slime, on its top face.
inline const platform::Vector3 kTableTop{-1.9f, 0.0f, 5.4f};

class ToolTest : public testing_support::EngineTest {
protected:
    ToolTest() {
        platform::Screen::setSize(540, 960);
        engine.addSubsystem(&physics);
        engine.addSubsystem(&eventSystem);

        platform::GameObject* cam = platform::GameObject::create("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition({kSlimeTop.x, 6.0f, 4.2f});
        cam->transform().setEulerAngles({90, 0, 0});
        camera = cam->addComponent<platform::Camera>();
        controller = cam->addComponent<slime::test>();
        controller->maincamera = cam;

        platform::GameObject* managers = platform::GameObject::create("Managers");
        sound = managers->addComponent<slime::SoundManager>();
        sound->efxSource = managers->addComponent<platform::AudioSource>();
        sound->efxBackgrondSource = managers->addComponent<platform::AudioSource>();
        sound->BackgroundmusicSource = managers->addComponent<platform::AudioSource>();
        sound->spray = audio_test::tone("spray", 0.5, 8000);
        sound->nailpolish = audio_test::tone("nailpolish", 0.5, 8000);
        sound->paste = audio_test::tone("paste", 0.5, 8000);
        sound->cutting = audio_test::tone("cutting", 0.3, 8000);

        table = box("table", "table", {-1.9f, -0.5f, 4.2f}, {8, 1, 6});
        slimeCollider = box("slime", "slime1", {-1.9f, 0.1f, 3.8f}, {2.6f, 0.2f, 1.2f});
    }

    /// A box collider of this size centred at `centre`, tagged.
    static platform::GameObject* box(const std::string& name, const std::string& tag, platform::Vector3 centre,
                                     platform::Vector3 size) {
        platform::GameObject* object = platform::GameObject::create(name);
        object->setTag(tag);
        object->transform().setPosition(centre);
        object->addComponent<platform::BoxCollider>()->setSize(size);
        return object;
    }

    /// The pixel where the camera shows a world point.
    platform::Vector2 pixelOf(platform::Vector3 world) const {
        const platform::Vector3 p = camera->worldToScreenPoint(world);
        return {p.x, p.y};
    }
    /// What the pointer pick finds under the world point (the hit the tools see).
    platform::RaycastHit hitAt(platform::Vector3 world) const {
        platform::RaycastHit hit;
        platform::Physics::pointerPick(pixelOf(world), hit);
        return hit;
    }

    void send(platform::InputEventKind kind, platform::Vector3 at) {
        engine.input().push({kind, pixelOf(at)});
        frames(1);
    }
    void press(platform::Vector3 at = kSlimeTop) { send(platform::InputEventKind::PointerDown, at); }
    void moveTo(platform::Vector3 at) { send(platform::InputEventKind::PointerMove, at); }
    void release(platform::Vector3 at = kSlimeTop) { send(platform::InputEventKind::PointerUp, at); }

    static long eventCount(const std::string& text) {
        long n = 0;
        for (const platform::LogLine& line : platform::Log::lines()) {
            n += line.kind == platform::LogKind::Event && line.text == text;
        }
        return n;
    }
    static long errorCount(const std::string& text) {
        long n = 0;
        for (const platform::LogLine& line : platform::Log::lines()) {
            n += line.kind == platform::LogKind::Error && line.text.find(text) != std::string::npos;
        }
        return n;
    }

    platform::PhysicsWorld physics;
    platform::EventSystem eventSystem;
    platform::Camera* camera = nullptr;
    slime::test* controller = nullptr;
    slime::SoundManager* sound = nullptr;
    platform::GameObject* table = nullptr;
    platform::GameObject* slimeCollider = nullptr;
};

} // namespace tool_test
