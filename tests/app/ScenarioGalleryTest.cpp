/*
 * Runs scenario scripts in which a click leads to a gallery pick, and checks which picture the
 * pick hands back. The script sets up the next pick, its click reaches a button component through
 * the normal input, and the button logs the result for the script's next line to check. The log is
 * thus the only channel from the component back to the scenario.
 */
#include "app/ScenarioRunner.h"
#include "app/TempFolder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/device/Gallery.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace slime::app {
namespace {

// Stands for the ASMR screen's gallery button: each press picks a picture and says what it got.
class GalleryButton : public platform::Component {
protected:
    // Reacts only in the frame the pointer goes down, so one click makes one pick.
    void update() override {
        if (!platform::Input::pointerDown()) {
            return;
        }
        const std::string press = "pick " + std::to_string(++presses_) + ": ";
        // The callback holds press by reference, so it has to run before update returns.
        platform::Gallery::pickImage("Select Image", "image/*", 1024, [&](std::optional<std::filesystem::path> p) {
            // No path and a picture that fails to load both end as null and are logged as
            // "nothing".
            const platform::TexturePtr picture = p ? platform::Gallery::loadImage(*p, 512) : nullptr;
            platform::Log::info(press +
                                (picture ? std::to_string(picture->width()) + "x" + std::to_string(picture->height())
                                         : std::string("nothing")));
        });
    }

private:
    int presses_ = 0;
};

// A scenario puts a picture in the gallery for the next pick, or makes the next pick find nothing.
TEST(ScenarioGallery, APickLineGivesTheNextPickItsPicture) {
    platform::Log::setEcho(nullptr);
    app_tests::TempFolder folder;
    // An uneven size, 6 by 4, shows up swapped sides in the logged text.
    ASSERT_TRUE(platform::writePng(platform::Texture("cat", 6, 4, platform::Color::green()), folder / "cat.png"));
    ProgramOptions options;
    options.headless = true;
    options.dataDir = folder / "data";
    const std::vector<platform::SceneEntry> scenes = {
        {"first", [](platform::Scene& scene) { scene.createObject("Button")->addComponent<GalleryButton>(); }}};
    const std::string cat = folder / "cat.png";
    // The event must name this copy inside the data folder, not the source file.
    const std::string copy = (folder.path() / "data" / "Pictures" / "Scenario" / "cat.png").string();
    // One gallery line serves one pick: the second click finds nothing. Before the third, "none"
    // takes back the picture set just above it.
    const std::string script = "gallery pick \"" + cat +
                               "\"\n"
                               "click 10 10\n"
                               "expect log \"pick 1: 6x4\"\n"
                               "expect event \"gallery pick " +
                               copy +
                               "\"\n"
                               "click 10 10\n"
                               "expect log \"pick 2: nothing\"\n"
                               "gallery pick \"" +
                               cat +
                               "\"\n"
                               "gallery pick none\n"
                               "click 10 10\n"
                               "expect log \"pick 3: nothing\"\n";
    const ScenarioResult result = runScenarioText(script, options, scenes);
    EXPECT_EQ(result.exitCode, 0) << result.message;

    // A missing file fails the line when it runs, hence exit code 1 and not the 2 of a script that
    // cannot be parsed.
    const ScenarioResult missing = runScenarioText("gallery pick nowhere.png\n", options, scenes);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.message.find("cannot put nowhere.png in the gallery"), std::string::npos) << missing.message;
}

} // namespace
} // namespace slime::app
