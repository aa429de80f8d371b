/*
 * Checks where the game's data folder lies and that it gets created, the lock that gives the
 * folder one holder at a time, and the list of locators asked for an object's screen point.
 * Environment variables, the chosen folder and the locators belong to the whole process, so the
 * tests that change them put them back: by scope for the variables, by StaticReset for the folder,
 * and in the fixture's destructor for the locators.
 */
#include "app/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/device/DataFolder.h"
#include "platform/input/ScreenLocator.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace platform {
namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // Keeps the name pointer without copying it, so the name must outlive the object; string
    // literals do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied into a string, because the text getenv points to may change once setenv is
            // called.
            old_ = old;
        }
        set(value);
    }
    // A variable that did not exist before is removed again and not left as an empty one.
    ~ScopedEnv() { set(old_ ? old_->c_str() : nullptr); }

private:
    void set(const char* value) {
        if (value != nullptr) {
            ::setenv(name_, value, 1);
        } else {
            ::unsetenv(name_);
        }
    }

    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, DefaultFollowsXdgDataHomeThenHome) {
    const ScopedEnv home("HOME", "/home/kid");
    {
        const ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(defaultDataFolder(), std::filesystem::path("/data/xdg/slime-workshop"));
    }
    {
        // A relative XDG_DATA_HOME is ignored, and the path under HOME is used as if the variable
        // were not set.
        const ScopedEnv xdg("XDG_DATA_HOME", "relative/xdg");
        EXPECT_EQ(defaultDataFolder(), std::filesystem::path("/home/kid/.local/share/slime-workshop"));
    }
    const ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(defaultDataFolder(), std::filesystem::path("/home/kid/.local/share/slime-workshop"));
    StaticReset::resetAll();
    EXPECT_EQ(dataFolder(), defaultDataFolder());
}

TEST(DataFolder, CreatesTheChosenFolderOrSaysWhyNot) {
    Log::setEcho(nullptr);
    app_tests::TempFolder temp;
    // Neither a nor b exists yet, so the parent folder has to be created as well.
    setDataFolder(temp.path() / "a" / "b");
    EXPECT_TRUE(createDataFolder());
    EXPECT_TRUE(std::filesystem::is_directory(temp.path() / "a" / "b"));

    std::ofstream(temp / "file") << "x";
    // "file" is a regular file, so no folder can be made below it.
    setDataFolder(temp.path() / "file" / "sub");
    Log::clear();
    EXPECT_FALSE(createDataFolder());
    EXPECT_TRUE(Log::hasLine("cannot be created"));
    StaticReset::resetAll();
}

TEST(DataFolderLock, OneHolderAtATimeUntilItLetsGo) {
    Log::setEcho(nullptr);
    app_tests::TempFolder temp;
    DataFolderLock first;
    DataFolderLock second;
    ASSERT_EQ(first.lock(temp.path()), DataFolderLock::Result::Locked);
    EXPECT_TRUE(first.isHeld());
    // The lock must hold between two objects of one process; a lock owned by the process as a
    // whole, like fcntl's, would let the second one in.
    EXPECT_EQ(second.lock(temp.path()), DataFolderLock::Result::InUse) << "two opens in one process conflict too";
    EXPECT_FALSE(second.isHeld());
    EXPECT_EQ(second.holder(), static_cast<long>(::getpid()));

    first.unlock();
    EXPECT_EQ(second.lock(temp.path()), DataFolderLock::Result::Locked);
    {
        // Goes out of scope right after its refusal: its destructor must not release the lock that
        // second holds.
        DataFolderLock third;
        EXPECT_EQ(third.lock(temp.path()), DataFolderLock::Result::InUse);
    }
    EXPECT_TRUE(second.isHeld()) << "a refused lock takes nothing from the holder";
}

TEST(DataFolderLock, AFolderThatCannotHoldTheFileSaysWhyAndLocksNothing) {
    Log::setEcho(nullptr);
    Log::clear();
    app_tests::TempFolder temp;
    DataFolderLock lock;
    // Locking does not create the folder; a missing one is Unavailable, which is different from
    // InUse.
    EXPECT_EQ(lock.lock(temp.path() / "missing"), DataFolderLock::Result::Unavailable);
    EXPECT_FALSE(lock.isHeld());
    EXPECT_TRUE(Log::hasLine("cannot be opened"));
}

class ScreenLocatorTest : public testing_support::EngineTest {
protected:
    // Runs even when a check ends the test early, and before the engine fixture is torn down, so
    // no locator holding a pointer to a game object stays registered.
    ~ScreenLocatorTest() override {
        ScreenLocator::remove("first");
        ScreenLocator::remove("second");
    }
};

TEST_F(ScreenLocatorTest, AsksInOrderTakesTheFirstAnswerAndReplacesByName) {
    GameObject* known = GameObject::create("Known");
    GameObject* other = GameObject::create("Other");
    // Answers for one object only; nullopt passes the question on to the next locator, which is
    // how "other" gets 2 from the second.
    ScreenLocator::add("first", [known](GameObject& o) -> std::optional<LocatedPoint> {
        return &o == known ? std::optional<LocatedPoint>(LocatedPoint{{1, 1}}) : std::nullopt;
    });
    ScreenLocator::add("second", [](GameObject&) -> std::optional<LocatedPoint> { return LocatedPoint{{2, 2}}; });
    EXPECT_FLOAT_EQ(ScreenLocator::locate(*known)->point.x, 1);
    EXPECT_FLOAT_EQ(ScreenLocator::locate(*other)->point.x, 2);

    // Replacing keeps the place in the order: had "first" moved behind "second", the answer for
    // other would still be 2.
    ScreenLocator::add("first", [](GameObject&) -> std::optional<LocatedPoint> { return LocatedPoint{{3, 3}}; });
    EXPECT_FLOAT_EQ(ScreenLocator::locate(*other)->point.x, 3);
    ScreenLocator::remove("first");
    ScreenLocator::remove("second");
    EXPECT_FALSE(ScreenLocator::locate(*known).has_value());
}

} // namespace
} // namespace platform
