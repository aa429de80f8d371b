#include "SoftBodyTestScene.h"

#include "activities/Tesk_MultiTouch.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/Tween.h"

namespace {

using platform::GameObject;
using platform::InputEventKind;
using platform::Vector2;
using platform::Vector3;

// Three boxes tagged "Pop" under the camera, one per touch point; a spin shows as a change of
// rotation and height once the tweens run.
class SpinnerTest : public softbody_test::SoftBodyTest {
protected:
    SpinnerTest() {
        for (int i = 0; i < 3; ++i) {
            GameObject* pop = GameObject::create("pop" + std::to_string(i));
            pop->setTag("Pop");
            pop->transform().setPosition(worldOf(i));
            pop->addComponent<platform::BoxCollider>()->setSize({0.2f, 0.2f, 0.2f});
            pops[i] = pop;
        }
        GameObject* plain = GameObject::create("plain");
        plain->transform().setPosition({0, 0, 0.8f});
        plain->addComponent<platform::BoxCollider>()->setSize({0.2f, 0.2f, 0.2f});
        this->plain = plain;
    }

    static Vector3 worldOf(int i) { return {-0.5f + 0.5f * static_cast<float>(i), 0, 0}; }
    Vector2 screenOf(int i) const { return camera->worldToScreenPoint(worldOf(i)).xy(); }

    bool spinning(GameObject* o) const {
        return platform::Quaternion::angle(o->transform().rotation(), platform::Quaternion::identity()) > 0.01f ||
               o->transform().position().y != 0.0f;
    }

    void touch(InputEventKind kind, int finger, Vector2 at) { engine.input().push({kind, at, finger}); }

    GameObject* pops[3] = {};
    GameObject* plain = nullptr;
};

TEST_F(SpinnerTest, SingleModeSpinsWhatThePrimaryPointerHoldsAndIgnoresOtherTouches) {
    camera->gameObject().addComponent<slime::Tesk_MultiTouch>()->singletouch = true;
    touch(InputEventKind::TouchDown, 1, screenOf(0));
    touch(InputEventKind::TouchDown, 2, screenOf(2));
    frames(10);
    EXPECT_TRUE(spinning(pops[0]));
    EXPECT_FALSE(spinning(pops[1]));
    EXPECT_FALSE(spinning(pops[2]));
    const float y = pops[0]->transform().position().y;
    EXPECT_GE(y, 0.0f);
    EXPECT_LE(y, 0.1487f);
}

// Each frame a touch begins or moves over a "Pop" object starts its tweens; a touch held still, a touch
// lifted, or one over an object without the tag starts nothing.
TEST_F(SpinnerTest, MultiModeSpinsBeganAndMovedTouchesOnly) {
    camera->gameObject().addComponent<slime::Tesk_MultiTouch>()->singletouch = false;
    const auto tweening = [](GameObject* o) { return platform::Tween::isTweening(o->transform()); };
    touch(InputEventKind::TouchDown, 1, screenOf(0));
    frames(1); // finger 1 began
    EXPECT_TRUE(tweening(pops[0]));
    platform::Tween::killTarget(pops[0]->transform());

    touch(InputEventKind::TouchDown, 2, screenOf(1));
    frames(1); // finger 1 stationary, finger 2 began
    EXPECT_FALSE(tweening(pops[0]));
    EXPECT_TRUE(tweening(pops[1]));

    touch(InputEventKind::TouchUp, 1, screenOf(0));
    frames(1); // finger 1 ended
    EXPECT_FALSE(tweening(pops[0]));

    touch(InputEventKind::TouchMove, 2, screenOf(2));
    frames(1); // finger 2 moved onto the third
    EXPECT_TRUE(tweening(pops[2]));

    touch(InputEventKind::TouchMove, 2, camera->worldToScreenPoint(plain->transform().position()).xy());
    frames(1);
    EXPECT_FALSE(tweening(plain));
}

TEST(Tesk_MultiTouch, RandomNumbersStayInTheirRange) {
    slime::Tesk_MultiTouch spinner;
    for (int i = 0; i < 200; ++i) {
        const float f = spinner.getRandomNumber(0.054f, 0.1487f);
        ASSERT_GE(f, 0.054f);
        ASSERT_LE(f, 0.1487f);
    }
}

} // namespace
