// The ASMR screen's save, played by the real game (tests/scenarios/simulator_asmr.scn, headless): the
// picture it writes into the gallery is a PNG that opens, of the screen's size, showing the painted
// sheet without the screen's own buttons.

#include "app/TempFolder.h"

#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path gameBinary() {
    if (const char* env = std::getenv("SLIME_GAME"); env != nullptr && *env != '\0') {
        return env;
    }
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "slime";
}

std::vector<std::uint8_t> readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The mean brightness (0..1) of a box given in pixels from the top-left, as a screenshot is looked at.
float brightness(const platform::Texture& shot, int minX, int minTop, int maxX, int maxTop) {
    float sum = 0;
    int n = 0;
    for (int top = minTop; top <= maxTop; ++top) {
        for (int x = minX; x <= maxX; ++x) {
            const platform::Color c = shot.getPixel(x, shot.height() - 1 - top);
            sum += 0.3f * c.r + 0.6f * c.g + 0.1f * c.b;
            ++n;
        }
    }
    return sum / static_cast<float>(n);
}

TEST(SimulatorSave, TheASMRSaveWritesAPngOfTheSheetWithoutTheScreensButtons) {
    const fs::path game = gameBinary();
    ASSERT_TRUE(fs::exists(game)) << game;
    app_tests::TempFolder folder;
    const fs::path data = folder.path() / "data";
    const fs::path log = folder.path() / "asmr.log";
    const std::string command = "cd '" + folder.path().string() + "' && ASAN_OPTIONS=detect_leaks=0 '" + game.string() +
                                "' --headless --script '" SLIME_TEST_SCENARIO_DIR "/simulator_asmr.scn' --data-dir '" +
                                data.string() + "' --log '" + log.string() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << log;

    std::vector<fs::path> saved;
    for (const auto& entry : fs::directory_iterator(data / "Pictures" / "ASMR")) {
        saved.push_back(entry.path());
    }
    ASSERT_EQ(saved.size(), 1u) << "one picture, and no part file left";
    const fs::path& file = saved.front();
    EXPECT_EQ(file.extension(), ".png");
    EXPECT_EQ(file.filename().string().rfind("test_", 0), 0u) << file;

    const std::vector<std::uint8_t> bytes = readBytes(file);
    std::string error;
    const platform::TexturePtr shot = platform::Texture::tryDecode("saved", bytes, error);
    ASSERT_NE(shot, nullptr) << error;
    EXPECT_EQ(shot->width(), 540);
    EXPECT_EQ(shot->height(), 960);

    // The stroke painted from (120, 440) to (420, 400) and on to (300, 580), counted from the top, is
    // bright on the grey sheet; where the screen's white card lay (rows 650 to 850) the sheet shows.
    const float stroke = brightness(*shot, 200, 410, 340, 440);
    const float grey = brightness(*shot, 380, 650, 520, 700);
    EXPECT_GT(stroke, grey * 2.0f) << stroke << " against " << grey;
    EXPECT_LT(brightness(*shot, 60, 770, 480, 830), 0.5f) << "the screen's card is in the picture";
}

} // namespace
