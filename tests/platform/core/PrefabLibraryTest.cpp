/*
 * Registers a builder function under a prefab name, asks for copies of it and checks their state,
 * parent and names. The library is static, so the fixture empties it before and after each test.
 */
#include "platform/core/PrefabLibrary.h"

#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

#include <string>

namespace {

class Labelled : public platform::Component {
public:
    std::string label;
    // The marker tells an awake that did not run from one that ran before the label was filled,
    // which would leave an empty string here.
    std::string seenAtAwake = "not awoken";

protected:
    void awake() override { seenAtAwake = label; }
};

class PrefabLibraryTest : public testing_support::EngineTest {
protected:
    PrefabLibraryTest() { platform::PrefabLibrary::clear(); }
    void TearDown() override {
        platform::PrefabLibrary::clear();
        EngineTest::TearDown();
    }
};

// A copy's fields are filled before anything of it awakes, as a scene builder's are; names with or
// without the folder reach the same template.
TEST_F(PrefabLibraryTest, CopiesAwakeOnlyOnceTheyAreBuilt) {
    platform::PrefabLibrary::add("Prefabs/Piece", [](platform::Transform* parent) {
        platform::GameObject* root = platform::GameObject::create("Piece", parent);
        auto* labelled = root->addComponent<Labelled>();
        // Set after addComponent on purpose: an awake run inside that call would record the label
        // while still empty.
        labelled->label = "filled";
        return root;
    });
    EXPECT_TRUE(platform::PrefabLibrary::contains("Piece"));
    platform::GameObject* holder = platform::GameObject::create("Holder");
    platform::GameObject* copy = platform::PrefabLibrary::instantiate("Piece", &holder->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getComponent<Labelled>()->seenAtAwake, "filled");
    EXPECT_EQ(&copy->transform().parent()->gameObject(), holder);
    EXPECT_NE(platform::PrefabLibrary::instantiate("Prefabs/Piece"), copy);
    // The folder is stripped from the listed name, and asking by both spellings adds no second
    // entry.
    EXPECT_EQ(platform::PrefabLibrary::names(), std::vector<std::string>{"Piece"});

    // An unknown name gives null and a log line.
    EXPECT_EQ(platform::PrefabLibrary::instantiate("Missing"), nullptr);
    EXPECT_TRUE(platform::Log::hasLine("prefab 'Missing' is not known"));
}

} // namespace
