#pragma once

// A small soft-body stage: a 540 x 960 screen with an EventSystem, a main camera 3 units above the
// origin looking straight down (so the screen's centre looks at the origin), the sound and haptics
// managers with named test clips, and helpers to put a slime dome under the camera and drive the
// pointer with real input events, a frame per step. Sounds and haptics are observed as the platform
// events "sound NAME" and "haptic light" in the log.

#include "assets/SlimeDome.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/EventSystem.h"
#include "shell/SoundManager.h"
#include "shell/VibrationManager.h"
#include "support/EngineFixture.h"

#include "platform/audio/AudioTestClips.h"

#include <string>

namespace softbody_test {

inline const platform::Vector2 kCentre{270, 480};

class SoftBodyTest : public testing_support::EngineTest {
protected:
    SoftBodyTest() {
        platform::Screen::setSize(540, 960);
        engine.addSubsystem(&physics);
        engine.addSubsystem(&eventSystem);
        platform::GameObject* cam = platform::GameObject::create("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition({0, 3, 0});
        cam->transform().setEulerAngles({90, 0, 0});
        camera = cam->addComponent<platform::Camera>();

        platform::GameObject* managers = platform::GameObject::create("Managers");
        sound = managers->addComponent<slime::SoundManager>();
        sound->efxSource = managers->addComponent<platform::AudioSource>();
        sound->efxBackgrondSource = managers->addComponent<platform::AudioSource>();
        sound->BackgroundmusicSource = managers->addComponent<platform::AudioSource>();
        sound->slime = audio_test::tone("slime", 0.5);
        sound->crusher1 = audio_test::tone("crusher1", 0.5);
        sound->crusher = {audio_test::tone("crusher_a", 0.3)};
        sound->slimesound = {audio_test::tone("slimesound_a", 0.3)};
        haptics = managers->addComponent<slime::VibrationManager>();
    }

    /// A dome slime at the origin with a box collider around it and a deformer of kind D.
    template <class D>
    D* addSlime(const std::string& name = "Slime", platform::Vector3 position = {}) {
        platform::GameObject* object = platform::GameObject::create(name);
        object->transform().setPosition(position);
        object->addComponent<platform::MeshFilter>()->setSharedMesh(slime::assets::makeSlimeDome({.resolution = 24}));
        object->addComponent<platform::MeshRenderer>();
        auto* box = object->addComponent<platform::BoxCollider>();
        box->setCenter({0, 0.14f, 0});
        box->setSize({1, 0.28f, 1});
        return object->addComponent<D>();
    }

    /// An audio source of its own with a clip of this name, for the inputs' `slime` sources.
    platform::AudioSource* ownSource(const std::string& clip) {
        auto* source = platform::GameObject::create(clip + " source")->addComponent<platform::AudioSource>();
        source->setClip(audio_test::tone(clip, 0.5));
        return source;
    }

    void send(platform::InputEventKind kind, platform::Vector2 at, int frameCount = 1) {
        engine.input().push({kind, at});
        frames(frameCount);
    }
    void press(platform::Vector2 at = kCentre) { send(platform::InputEventKind::PointerDown, at); }
    void moveTo(platform::Vector2 at) { send(platform::InputEventKind::PointerMove, at); }
    void release(platform::Vector2 at = kCentre) { send(platform::InputEventKind::PointerUp, at); }

    static long eventCount(const std::string& text) {
        long n = 0;
        for (const platform::LogLine& line : platform::Log::lines()) {
            n += line.kind == platform::LogKind::Event && line.text == text;
        }
        return n;
    }
    static long lineCount(const std::string& text) {
        long n = 0;
        for (const platform::LogLine& line : platform::Log::lines()) {
            n += line.kind != platform::LogKind::Event && line.text.find(text) != std::string::npos;
        }
        return n;
    }

    platform::PhysicsWorld physics;
    platform::EventSystem eventSystem;
    platform::Camera* camera = nullptr;
    slime::SoundManager* sound = nullptr;
    slime::VibrationManager* haptics = nullptr;
};

} // namespace softbody_test
