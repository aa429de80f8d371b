// What the face-wash bottles add on the pouring stage: the squeeze of the tube and its contents, the
// strand laid by the real SplineGenerator while the bottle is over the slime, and facewashmover's
// blindness over the UI.

#include "ToolTestScene.h"

#include "platform/core/Transform.h"
#include "platform/kits/SplineComponent.h"
#include "platform/kits/TubeGenerator.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Ui.h"
#include "workshop/props/SplineGenerator.h"
#include "workshop/tools/facewash2mover.h"
#include "workshop/tools/facewashmover.h"

#include <memory>
#include <vector>

namespace {

using platform::GameObject;
using platform::Vector3;
using tool_test::kSlimeTop;
using tool_test::kTableTop;

// A skinned mesh of one triangle whose blend shape 0 squeezes it.
platform::SkinnedMeshRenderer* squeezable(const std::string& name, platform::Transform& parent) {
    auto mesh = std::make_shared<platform::Mesh>(name);
    mesh->setVertices({{0, 0, 0}, {0.1f, 0, 0}, {0, 0.1f, 0}});
    mesh->setTriangles({0, 1, 2});
    mesh->addBlendShape("squeeze", {{0.02f, 0, 0}, {-0.02f, 0, 0}, {0, -0.02f, 0}});
    auto* renderer = GameObject::create(name, &parent)->addComponent<platform::SkinnedMeshRenderer>();
    renderer->setSharedMesh(mesh);
    return renderer;
}

class FaceWash : public tool_test::ToolTest {
protected:
    /// A face-wash bottle of class T with its tube, contents and strand, wired as the workshop wires them.
    template <class T>
    T* addBottle(platform::Ref<GameObject> T::*bottleField, platform::Ref<GameObject> T::*strandField,
                 platform::Ref<GameObject> slime::test::*testField) {
        bottle = GameObject::create("facewash");
        bottle->transform().setPosition({-1, 1, 2});
        T* tool = bottle->addComponent<T>();
        tool->*bottleField = bottle;
        tool->camera = &controller->gameObject();
        controller->*testField = bottle;
        tube = squeezable("tube", bottle->transform());
        inner = squeezable("inner", bottle->transform());
        tool->tubeblend = &tube->gameObject();
        tool->innerblend = &inner->gameObject();

        GameObject* strandObject = GameObject::create("strand");
        strand = strandObject->addComponent<platform::SplineComponent>();
        strandObject->addComponent<platform::TubeGenerator>();
        strandObject->addComponent<platform::MeshRenderer>();
        GameObject* manager = GameObject::create("scenemanager");
        maker = manager->addComponent<slime::SplineGenerator>();
        maker->spline = strandObject;
        maker->tool = bottle;
        maker->setEnabled(false);
        tool->*strandField = manager;
        frames(1);
        return tool;
    }

    float squeeze() const {
        EXPECT_EQ(tube->getBlendShapeWeight(0), inner->getBlendShapeWeight(0));
        return tube->getBlendShapeWeight(0);
    }

    GameObject* bottle = nullptr;
    platform::SkinnedMeshRenderer* tube = nullptr;
    platform::SkinnedMeshRenderer* inner = nullptr;
    platform::SplineComponent* strand = nullptr;
    slime::SplineGenerator* maker = nullptr;
};

TEST_F(FaceWash, SqueezesAndLaysItsStrandOnlyOverTheSlimeAndKeepsItAfterTheEnd) {
    addBottle(&slime::facewash2mover::facewash2, &slime::facewash2mover::scenemanger2spline, &slime::test::facewash2);
    EXPECT_EQ(squeeze(), 0);
    press({-1.6f, 0.2f, 3.7f});
    for (int i = 0; i < 10; ++i) {
        moveTo({-1.6f + 0.03f * static_cast<float>(i), 0.2f, 3.7f});
    }
    EXPECT_EQ(squeeze(), 100);
    EXPECT_TRUE(maker->enabled());
    const int laid = strand->pointCount();
    EXPECT_GE(laid, 8);
    // The strand lies on the slime under the bottle.
    const Vector3 last = strand->getPoint(laid - 1, platform::SplineSpace::World).position;
    EXPECT_NEAR(last.y, 0.2f, 1e-3f);
    EXPECT_NEAR(last.x, bottle->transform().position().x, 0.05f);

    // Off the slime the bottle stays where it was: the strand gains no length over the table.
    moveTo(kTableTop);
    moveTo(kTableTop + Vector3{0.4f, 0, 0});
    const Vector3 stillLast = strand->getPoint(strand->pointCount() - 1, platform::SplineSpace::World).position;
    EXPECT_NEAR(stillLast.x, last.x, 1e-3f);
    EXPECT_NEAR(stillLast.z, last.z, 1e-3f);

    release(kTableTop + Vector3{0.4f, 0, 0});
    EXPECT_EQ(squeeze(), 0);
    EXPECT_FALSE(maker->enabled());
    const int afterRelease = strand->pointCount();
    runFor(6.0); // the pour ends 5 s after the first touch
    EXPECT_FALSE(bottle->getComponent<slime::facewash2mover>()->enabled());
    EXPECT_EQ(strand->pointCount(), afterRelease);
    const platform::Mesh* tubeMesh = strand->gameObject().getComponent<platform::TubeGenerator>()->tubeMesh();
    ASSERT_NE(tubeMesh, nullptr);
    EXPECT_GT(tubeMesh->vertexCount(), 0);
}

// facewashmover alone skips its frame over the UI, so a release over a panel leaves it squeezing.
struct UiCase {
    const char* name;
    bool facewash1;
    float squeezeAfter;
    bool makerAfter;
};

class FaceWashOverUi : public FaceWash, public ::testing::WithParamInterface<UiCase> {};

TEST_P(FaceWashOverUi, ReleaseOverAPanel) {
    const UiCase& c = GetParam();
    if (c.facewash1) {
        addBottle(&slime::facewashmover::facewash, &slime::facewashmover::scenemangerspline, &slime::test::facewash);
    } else {
        addBottle(&slime::facewash2mover::facewash2, &slime::facewash2mover::scenemanger2spline,
                  &slime::test::facewash2);
    }
    press();
    moveTo(kSlimeTop + Vector3{0.1f, 0, 0});
    ASSERT_EQ(squeeze(), 100);
    platform::Canvas& canvas =
        platform::ui::makeCanvas(engine.activeScene(), "Canvas", {.referenceResolution = {1080, 1920}});
    platform::ui::makeImage(canvas.transform(), "Panel", platform::RectDef::stretch());
    frames(1);
    release(kSlimeTop + Vector3{0.1f, 0, 0});
    EXPECT_EQ(squeeze(), c.squeezeAfter);
    EXPECT_EQ(maker->enabled(), c.makerAfter);
}

INSTANTIATE_TEST_SUITE_P(Bottles, FaceWashOverUi,
                         ::testing::Values(UiCase{"facewashmover", true, 100, true},
                                           UiCase{"facewash2mover", false, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
