// The three props that give a scene's slime model the chosen slime, over the statics that choose it.

#include "support/EngineFixture.h"

#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "shell/test.h"
#include "workshop/Butterflysceneconrtoller.h"
#include "workshop/Mermaidscenecontroller1.h"
#include "workshop/props/materialgetter.h"
#include "workshop/props/materialgetterskinmesh.h"
#include "workshop/props/materialselector.h"

#include <string>
#include <vector>

namespace {

using platform::GameObject;
using platform::MaterialPtr;

// Checks which material a slime model wears after each of the three props has acted on it. The
// choice comes from static values, namely three scene numbers and one handed-over material, which
// a test sets before it wakes the prop that reads them. The model helper makes a slime wearing its
// own material, and chosen wakes a filled prop beside it and returns what the slime wears
// afterwards. The result is compared with that own material or with one of the four prepared ones.
class SlimeMaterialProps : public testing_support::EngineTest {
protected:
    SlimeMaterialProps() {
        // The names count from 1 and the entries from 0, so four[2] is "slime 3".
        for (int i = 0; i < 4; ++i) {
            four.push_back(platform::makeMaterial("slime " + std::to_string(i + 1), platform::ShaderKind::Slime));
        }
    }

    /// A slime model drawn by renderer R with the scene's own material.
    template <class R>
    GameObject* model() {
        GameObject* slime = GameObject::create("slime");
        slime->addComponent<R>()->setSharedMaterial(own);
        return slime;
    }

    /// The material the model shows once a component of kind C is added to a new object.
    template <class C, class R>
    MaterialPtr chosen(void (*fill)(C&, GameObject*, const std::vector<MaterialPtr>&)) {
        GameObject* slime = model<R>();
        GameObject* holder = GameObject::create("holder");
        // An inactive holder keeps the new component from waking inside addComponent. The props
        // choose their material when they wake, so with an active holder they would run before
        // fill has set their fields.
        holder->setActive(false);
        fill(*holder->addComponent<C>(), slime, four);
        holder->setActive(true); // created with its fields filled, as a scene builds it
        return slime->getComponent<R>()->sharedMaterial();
    }

    // What each model wears at the start; finding it again at the end means the prop left the
    // slime alone.
    MaterialPtr own = platform::makeMaterial("scene slime", platform::ShaderKind::Slime);
    std::vector<MaterialPtr> four;
};

// This and fillSkin hide the different field names of the two props behind one signature, so
// chosen can take either.
void fillSelector(slime::materialselector& c, GameObject* slime, const std::vector<MaterialPtr>& mats) {
    c.slime = slime;
    c.mat = mats;
}

void fillSkin(slime::materialgetterskinmesh& c, GameObject* slime, const std::vector<MaterialPtr>& mats) {
    c.slimematerial = slime;
    c.materials = mats;
}

struct Statics {
    int test, mermaid, butterfly;
    int selector; ///< entry materialselector takes, -1 for the scene's own
    int skin;     ///< entry materialgetterskinmesh takes
};

TEST_F(SlimeMaterialProps, TheSceneNumbersChooseTheEntry) {
    // The selector follows the first number alone: 1 to 4 give entries 0 to 3, while 0 and 5 keep
    // the scene's own. The skin prop skips 3 there, so {3, 0, 0} gives it nothing, but it also
    // looks at the other two numbers: {3, 3, 0} gives entry 2 and {0, 0, 4} entry 3. The first
    // number wins over both, as {2, 3, 4} gives entry 1, and mermaid wins over butterfly, as {0,
    // 3, 4} gives entry 2.
    const Statics cases[] = {
        {0, 0, 0, -1, -1}, {1, 0, 0, 0, 0},  {2, 0, 0, 1, 1}, {3, 0, 0, 2, -1}, {4, 0, 0, 3, 3},  {5, 0, 0, -1, -1},
        {3, 3, 0, 2, 2},   {0, 0, 4, -1, 3}, {2, 3, 4, 1, 1}, {1, 3, 0, 0, 0},  {0, 3, 4, -1, 2},
    };
    for (const Statics& c : cases) {
        // All three numbers are written for each row because statics keep their values; one left
        // out would carry over from the row before.
        slime::test::scenenumber = c.test;
        slime::Mermaidscenecontroller1::scenenumber = c.mermaid;
        slime::Butterflysceneconrtoller::scenenumber = c.butterfly;
        const auto expected = [&](int entry) { return entry < 0 ? own : four[static_cast<std::size_t>(entry)]; };
        const MaterialPtr bySelector = chosen<slime::materialselector, platform::MeshRenderer>(fillSelector);
        const MaterialPtr bySkin = chosen<slime::materialgetterskinmesh, platform::SkinnedMeshRenderer>(fillSkin);
        EXPECT_EQ(bySelector, expected(c.selector))
            << "selector, test " << c.test << " mermaid " << c.mermaid << " butterfly " << c.butterfly;
        EXPECT_EQ(bySkin, expected(c.skin))
            << "skin, test " << c.test << " mermaid " << c.mermaid << " butterfly " << c.butterfly;
    }
}

TEST_F(SlimeMaterialProps, TheyActOnceWhenCreated) {
    slime::test::scenenumber = 1;
    GameObject* slime = model<platform::MeshRenderer>();
    auto* selector = GameObject::create("selector")->addComponent<slime::materialselector>();
    selector->slime = slime;
    selector->mat = four;
    // Filled after it woke: it found no slime then and writes one error line, and later changes do nothing.
    frames(2);
    // Had the selector acted late, the slime would now wear four[0], and had it acted again after
    // this change, four[1]. Still wearing its own material rules out both.
    slime::test::scenenumber = 2;
    frames(2);
    EXPECT_EQ(slime->getComponent<platform::MeshRenderer>()->sharedMaterial(), own);
}

TEST_F(SlimeMaterialProps, AShortListWritesOneErrorAndKeepsTheScenesMaterial) {
    // Scene number 4 asks for entry 3, but the list filled in below ends at entry 1.
    slime::test::scenenumber = 4;
    GameObject* slime = model<platform::MeshRenderer>();
    GameObject* holder = GameObject::create("holder");
    holder->setActive(false);
    auto* selector = holder->addComponent<slime::materialselector>();
    selector->slime = slime;
    selector->mat = {four[0], four[1]};
    holder->setActive(true);
    EXPECT_EQ(slime->getComponent<platform::MeshRenderer>()->sharedMaterial(), own);
    EXPECT_TRUE(platform::Log::hasLine("materialselector.mat[3]"));
}

TEST_F(SlimeMaterialProps, TheGetterTakesTheHandedOverMaterialAndKeepsItsOwnWithoutOne) {
    for (const bool handedOver : {true, false}) {
        // Null stands for no handover. It is written on the second pass too, or the material from
        // the first pass would still be there.
        slime::test::scenematerial = handedOver ? four[2] : nullptr;
        GameObject* slime = model<platform::MeshRenderer>();
        GameObject* holder = GameObject::create("holder");
        holder->setActive(false);
        holder->addComponent<slime::materialgetter>()->slimematerial = slime;
        holder->setActive(true);
        EXPECT_EQ(slime->getComponent<platform::MeshRenderer>()->sharedMaterial(), handedOver ? four[2] : own);
    }
}

TEST_F(SlimeMaterialProps, ATextureChoiceGivesTheSelectionMaterialWithThatTexture) {
    GameObject* slime = model<platform::MeshRenderer>();
    // The holder is active here, so the getter wakes with empty fields. That does not matter for
    // this test, as textureselection is called by hand after they are filled.
    auto* getter = GameObject::create("getter")->addComponent<slime::materialgetter>();
    getter->slimematerial = slime;
    getter->selectionmat = four[0];
    getter->slimeTexture = {"stripes", "dots"};
    getter->textureselection(1);
    auto* renderer = slime->getComponent<platform::MeshRenderer>();
    EXPECT_EQ(renderer->material()->mainTexture(), "dots");
    EXPECT_EQ(four[0]->mainTexture(), "") << "the shared selection material stays untouched";
    // Out of range: one error line, nothing changes.
    getter->textureselection(2);
    // Two textures make 0 and 1 the valid choices, so 2 is just past the end and -1 just before
    // the start.
    getter->textureselection(-1);
    EXPECT_EQ(renderer->material()->mainTexture(), "dots");
    EXPECT_TRUE(platform::Log::hasLine("materialgetter.slimeTexture has no entry 2"));
}

} // namespace
