// The knife on the pouring stage: a trigger blade carrying `cutter`, two lipsticks of three kinematic
// slices each, a bowl and the real `test` on the camera. The blade is moved onto a slice and the fixed
// step's trigger contact makes the cut, as in the workshop.

#include "ToolTestScene.h"

#include "platform/core/Transform.h"
#include "platform/kits/LocalPositionConstraint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "workshop/tools/cutter.h"

#include <string>
#include <vector>

namespace {

using platform::GameObject;
using platform::Vector3;

void expectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

const Vector3 kKnifeStart{0.336999f, 1.365f, 0.107f};

class Knife : public tool_test::ToolTest {
protected:
    Knife() {
        knife = GameObject::create("knife");
        knife->transform().setPosition(kKnifeStart);
        auto* blade = knife->addComponent<platform::BoxCollider>();
        blade->setSize({0.05f, 0.3f, 0.3f});
        blade->setIsTrigger(true);
        platform::AnimationClip back("knifeAnimation 0");
        back.positionKey("", 0.0f, kKnifeStart).positionKey("", 1.0f, kKnifeStart + Vector3{0, 1, 0});
        animator = knife->addComponent<platform::Animator>();
        animator->addState("knifeAnimation 0", std::move(back));
        animator->setEnabled(false); // switched off once it has brought the knife in
        constraint = knife->addComponent<platform::LocalPositionConstraint>();
        knifeCutter = knife->addComponent<slime::cutter>();
        knifeCutter->knife = knife;
        knifeCutter->maincamera = &controller->gameObject();
        controller->knife = knife;

        bowl = GameObject::create("bowl");
        bowl->transform().setPosition({3, 0, 3});
        knifeCutter->bowl = bowl;

        lipstick1 = lipstick("lipstick1", "lip", {3, 1, -4});
        lipstick2 = lipstick("lipstick2", "lip2", {-3, 1, -4});
        knifeCutter->lipstick1 = lipstick1;
        knifeCutter->lipstick2 = lipstick2;
        knifeCutter->lipstickback = lipstick1;
        knifeCutter->lipstickback2 = lipstick2;
        frames(1);
    }

    GameObject* lipstick(const std::string& name, const std::string& sliceTag, Vector3 at) {
        GameObject* root = GameObject::create(name);
        root->transform().setPosition(at);
        for (int i = 0; i < 3; ++i) {
            GameObject* slice = GameObject::create(name + " slice " + std::to_string(i), &root->transform());
            slice->setTag(sliceTag);
            slice->transform().setLocalPosition({0.6f * static_cast<float>(i), 0, 0});
            slice->addComponent<platform::BoxCollider>()->setSize({0.1f, 0.1f, 0.1f});
            slice->addComponent<platform::Rigidbody>(platform::RigidbodyDef{.useGravity = false, .isKinematic = true});
        }
        return root;
    }

    GameObject* slice(GameObject* lipstick, int i) {
        return GameObject::find(lipstick->name() + " slice " + std::to_string(i));
    }

    /// Puts the blade on the object and runs frames until a fixed step has reported the contact.
    void bladeOnto(GameObject* object) {
        knife->transform().setPosition(object->transform().position());
        frames(2);
    }

    GameObject* knife = nullptr;
    GameObject* bowl = nullptr;
    GameObject* lipstick1 = nullptr;
    GameObject* lipstick2 = nullptr;
    platform::Animator* animator = nullptr;
    platform::LocalPositionConstraint* constraint = nullptr;
    slime::cutter* knifeCutter = nullptr;
};

TEST_F(Knife, EachLipstickTakesThreeCutsAndItsThirdFinishesIt) {
    struct Lipstick {
        GameObject* object;
        const char* tag;
    };
    long cuts = 0;
    for (const Lipstick& l : {Lipstick{lipstick1, "lip"}, Lipstick{lipstick2, "lip2"}}) {
        SCOPED_TRACE(l.tag);
        ASSERT_EQ(knifeCutter->count, 0);
        constraint->setEnabled(true);
        animator->setEnabled(false);
        const Vector3 forward[] = {{0.644f, 1.708f, -4.73f}, {0.59f, 1.7f, -4.73f}};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            GameObject* s = slice(l.object, i);
            ASSERT_NE(s, nullptr);
            bladeOnto(s);
            ++cuts;
            EXPECT_EQ(eventCount("sound cutting"), cuts);
            EXPECT_EQ(s->tag(), "Untagged");
            EXPECT_EQ(s->transform().parent(), &bowl->transform());
            auto* body = s->getComponent<platform::Rigidbody>();
            EXPECT_TRUE(body->useGravity());
            EXPECT_FALSE(body->isKinematic());
            if (i < 2) {
                EXPECT_EQ(knifeCutter->count, i + 1);
                expectNear(knife->transform().localPosition(), kKnifeStart);
                runFor(1.0);
                expectNear(l.object->transform().localPosition(), forward[i]);
                EXPECT_FALSE(animator->enabled());
            }
        }
        // The third cut: the knife leaves, the lipstick's rest flies off, the controller takes over.
        EXPECT_EQ(knifeCutter->count, 0);
        EXPECT_TRUE(animator->enabled());
        EXPECT_EQ(animator->currentStateName(), "knifeAnimation 0");
        EXPECT_FALSE(constraint->enabled());
        runFor(5.0);
        expectNear(l.object->transform().localPosition(), {0, 0, -20});
        // camerarecaller: the camera is at the overview pose 2 s after the finish.
        expectNear(controller->transform().localPosition(), {-1.52f, 3.5f, 0.21f}, 1e-3f);
    }
}

TEST_F(Knife, AnythingButASliceLeavesTheKnifeAlone) {
    std::vector<GameObject*> others;
    for (const char* tag : {"Untagged", "Lipstick1", "lipstick 2", "Lip", "slime1"}) {
        GameObject* other = box(std::string("other ") + tag, tag, {0, 5, 0}, {0.1f, 0.1f, 0.1f});
        bladeOnto(other);
        knife->transform().setPosition(kKnifeStart);
        frames(2);
        EXPECT_EQ(other->tag(), tag);
        EXPECT_EQ(other->transform().parent(), nullptr);
    }
    EXPECT_EQ(knifeCutter->count, 0);
    EXPECT_EQ(eventCount("sound cutting"), 0);
    // A slice already cut is not cut again when the blade meets it once more.
    GameObject* first = slice(lipstick1, 0);
    bladeOnto(first);
    knife->transform().setPosition(kKnifeStart);
    frames(2);
    first->getComponent<platform::Rigidbody>()->setIsKinematic(true);
    bladeOnto(first);
    EXPECT_EQ(knifeCutter->count, 1);
    EXPECT_EQ(eventCount("sound cutting"), 1);
}

} // namespace
