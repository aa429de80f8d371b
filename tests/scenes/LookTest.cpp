// Plays the look scenarios with the real game, headless, and checks that each screenshot shows its
// screen: many colours (not a blank or a lone clear colour) and the screen's own panel colour where that
// panel lies, on the 540 x 960 window and, for the menu, on a taller phone's 540 x 1170 too.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
};

struct Sample {
    int x, y;
    Rgb expected;
};

struct Shot {
    const char* file;
    std::vector<Sample> samples;
    /// The run that took it: "" for 540 x 960, "tall" for 540 x 1170.
    const char* run = "";
};

struct LookRun {
    const char* scenario;
    const char* folder;
    int width, height;
};

const LookRun kRuns[] = {
    {"look_consent", "", 540, 960},           {"look_menu", "", 540, 960},      {"look_menu", "tall", 540, 1170},
    {"slime_player_press", "", 540, 960},     {"guess_round", "", 540, 960},    {"poke_slime", "", 540, 960},
    {"slime_magnet", "", 540, 960},           {"racket_slime", "", 540, 960},   {"slime_toy_hunt", "", 540, 960},
    {"slime_painter", "", 540, 960},          {"crunch_slime", "", 540, 960},   {"look_activities", "", 540, 960},
    {"slime_simulator", "", 540, 960},        {"look_splash", "", 540, 960},    {"rate_us", "", 540, 960},
    {"promotion_store_page", "", 540, 960},   {"look_simulator", "", 540, 960}, {"look_workshop", "", 540, 960},
    {"look_workshop_variants", "", 540, 960},
};

constexpr Rgb kConsentCard{255, 250, 240};
constexpr Rgb kLoadingSky{158, 217, 255};
constexpr Rgb kMenuPink{255, 222, 237};
constexpr Rgb kCardWhite{255, 255, 255};
constexpr Rgb kUnicorn{242, 140, 217};
constexpr Rgb kButterfly{255, 166, 64};
constexpr Rgb kSwitchOff{204, 204, 209};
// The workshops' slime pictures: the unicorn's pink and its lighter core, the rainbow's lighter core and
// its sea-blue body, the butterfly's sunny body and its lighter core.
constexpr Rgb kUnicornSlime{254, 162, 223};
constexpr Rgb kUnicornSlimeCore{255, 186, 232};
constexpr Rgb kRainbowSlime{144, 217, 247};
constexpr Rgb kRainbowSlimeBody{107, 204, 245};
constexpr Rgb kButterflySlime{255, 189, 66};
constexpr Rgb kButterflySlimeCore{255, 205, 113};
constexpr Rgb kLavender{217, 204, 255};
constexpr Rgb kMagnetPicture{255, 84, 102};
constexpr Rgb kDuckPicture{255, 230, 102};
constexpr Rgb kInterstitialBlue{115, 191, 250};
constexpr Rgb kInk{89, 38, 128};
constexpr Rgb kLockedGreen{167, 212, 172};
constexpr Rgb kPlayerWall{247, 229, 243};
constexpr Rgb kResetCoral{255, 128, 115};
constexpr Rgb kToyTable{254, 242, 194};
constexpr Rgb kGoGreen{102, 217, 115};
constexpr Rgb kWorkshopCloth{255, 204, 238};
constexpr Rgb kWorkshopSlime{245, 240, 244};
constexpr Rgb kShelfBlue{180, 232, 255};
constexpr Rgb kSand{255, 233, 181};
constexpr Rgb kBackYellow{255, 217, 76};
constexpr Rgb kPanelOverCloth{231, 204, 249};
// Scene 6 (rows from the top): the middle of the simulator's drag, from 270,440 to 360,320 (the
// scenario's 270,520 to 360,640 count from the bottom).
constexpr struct { int x, y; } kSheetDrag{315, 380};

// Scene 7 on a 540 x 960 window (rows from the top): where `press slime` puts the finger (the middle of
// the dome's collider as the camera sees it) and the box the still slime fills.
constexpr struct { int x, y; } kFinger{270, 470};
constexpr struct { int minX, minY, maxX, maxY; } kSlimeBox{80, 350, 470, 670};
// Scene 12: the wall, a lit shell piece of the unicorn's colour, and the two slimes the round reveals
// (the mint one, then the glittering unicorn one).
constexpr Rgb kGuessWall{252, 228, 245};
constexpr Rgb kUnicornPiece{246, 200, 243};
constexpr Rgb kMintSlime{205, 239, 102};
constexpr Rgb kUnicornSlimeLit{249, 191, 244};
// The middle of the front left slime as the camera sees it (rows from the top).
constexpr struct { int x, y; } kFrontLeftSlime{150, 555};
// Scenes 9 to 11: the unicorn slime in their light, their walls, props and buttons.
constexpr Rgb kHintCard{255, 252, 251};
constexpr Rgb kPokeWall{255, 227, 220};
constexpr Rgb kUnicornSlimeInPlay{242, 151, 231};
constexpr Rgb kHandSkin{246, 203, 176};
constexpr Rgb kMagnetWall{229, 225, 255};
constexpr Rgb kGoButton{102, 217, 115};
constexpr Rgb kOffButton{255, 128, 115};
constexpr Rgb kMagnetRed{247, 58, 79};
constexpr Rgb kRacketWall{246, 247, 212};
constexpr Rgb kRacketFace{255, 136, 164};
constexpr Rgb kHintArrow{244, 149, 49};
// Scene 5 on a 540 x 960 window: the swatches' centres along the tray (rows from the top), their paint
// colours, and the box inside the slime's outline where the strokes are painted.
constexpr int kSwatchRow = 800;
constexpr Rgb kSwatchPink{255, 77, 158};
constexpr Rgb kSwatchBlue{64, 148, 255};
constexpr Rgb kSwatchYellow{255, 214, 46};
constexpr Rgb kSwatchGreen{77, 214, 107};
constexpr Rgb kSwatchPurple{158, 89, 242};
struct Box {
    int minX, minY, maxX, maxY;
};
constexpr Box kPaintBox{100, 370, 460, 650};
// The part of scene 5 above the swatches and below the top buttons: what paint and squish may change.
constexpr Box kPainterWorld{0, 140, 539, 730};
constexpr Rgb kSun{255, 217, 76};
constexpr Rgb kBannerStrip{255, 204, 71};
// Scene 8: its peach wall and the light wood in front of the slime.
constexpr Rgb kCrunchWall{245, 234, 232};
constexpr Rgb kTableWood{255, 234, 185};
// Scene 6's strip screen and its blue putty slime (rows from the top): the cells' tinted pictures, the
// veil over the pink first slime, the sheet away from the finger and in the middle, flat and dented.
constexpr Rgb kStripPink{231, 39, 146};
constexpr Rgb kStripBlue{90, 136, 201};
constexpr Rgb kVeil{240, 159, 204};
constexpr Rgb kBlueSheet{107, 124, 180};
constexpr Rgb kBlueSheetMiddle{121, 137, 195};
constexpr Rgb kBlueDent{128, 145, 203};
// The top of the slime in scenes 7 and 8, clear of the slime player's toys.
constexpr struct { int minX, minY, maxX, maxY; } kSlimeTop{130, 390, 410, 600};
// Scene 6's screens: the sky, leaf and sea buttons and the lilac of a closed tab.
constexpr Rgb kSkyButton{89, 204, 230};
constexpr Rgb kForestButton{153, 230, 140};
constexpr Rgb kWavesButton{166, 217, 255};
constexpr Rgb kTabLilac{224, 214, 255};

const std::vector<Shot>& shots() {
    static const std::vector<Shot> table = {
        {"consent.png", {{60, 300, kConsentCard}, {480, 520, kConsentCard}, {270, 690, kConsentCard}}},
        {"loading.png", {{30, 300, kLoadingSky}, {510, 600, kLoadingSky}}},
        // The title's slime is the unicorn slime picture, as on the splash: its light core in the middle.
        {"title.png", {{270, 570, kMenuPink}, {30, 400, kMenuPink}, {270, 400, kUnicornSlimeCore}}},
        // Each workshop button is a frame of its colour (sampled left of the window) round its slime's
        // picture: the unicorn slime's pink, the rainbow slime's sea blue, the butterfly slime's sunny body.
        {"selector1.png",
         {{143, 525, kCardWhite},
          {50, 400, kUnicorn},
          {270, 700, kMenuPink},
          {143, 420, kUnicornSlime},
          {397, 400, kRainbowSlime}}},
        // The butterfly's play button is locked: the padlock's shackle, and no play triangle inside it.
        {"selector2.png",
         {{170, 400, kButterfly},
          {270, 420, kButterflySlime},
          {30, 400, kMenuPink},
          {212, 565, kInk},
          {214, 572, kLockedGreen}}},
        // A locked press shows the hint between the page buttons.
        {"locked.png", {{270, 745, kCardWhite}, {200, 800, kCardWhite}, {150, 790, kMenuPink}}},
        // Sound off: the switch shows its crossed-out speaker.
        {"settings.png", {{100, 520, kCardWhite}, {440, 520, kCardWhite}, {385, 300, kSwitchOff}, {354, 326, kInk}}},
        // The tiles carry their pictures: the magnet's red horseshoe, the toy's yellow duck.
        {"activity.png",
         {{20, 180, kLavender}, {270, 850, kLavender}, {414, 355, kMagnetPicture}, {430, 518, kDuckPicture}}},
        {"painter_still.png",
         {{64, kSwatchRow, kSwatchPink},
          {167, kSwatchRow, kSwatchBlue},
          {270, kSwatchRow, kSwatchYellow},
          {373, kSwatchRow, kSwatchGreen},
          {476, kSwatchRow, kSwatchPurple}}},
        {"interstitial.png", {{60, 700, kInterstitialBlue}, {480, 700, kInterstitialBlue}}},
        {"guess_still.png", {{450, 80, kGuessWall}, {150, 380, kUnicornPiece}}},
        {"guess_reveal.png", {{150, 560, kMintSlime}, {150, 380, kUnicornPiece}}},
        {"guess_confetti.png", {{150, 560, kMintSlime}, {420, 600, kUnicornSlimeLit}}},
        // Poke: the hint under the back bar, the slime; then a hand on it; then the confetti.
        {"poke_still.png", {{500, 230, kPokeWall}, {270, 520, kUnicornSlimeInPlay}, {120, 190, kHintCard}}},
        {"poke_pressed.png", {{300, 430, kHandSkin}, {270, 560, kUnicornSlimeInPlay}}},
        {"poke_confetti.png", {}},
        // Magnet: its green switch under the slime; switched on, the red magnet over it and the off button.
        {"magnet_off.png", {{500, 230, kMagnetWall}, {180, 760, kGoButton}, {270, 520, kUnicornSlimeInPlay}}},
        {"magnet_pull.png", {{180, 760, kOffButton}, {250, 450, kMagnetRed}}},
        // Racket: the "Again" button; lifted, the face tipped toward the child with the slime stuck under
        // it, and the hint arrow back.
        {"racket_still.png", {{20, 250, kRacketWall}, {420, 760, kSun}, {270, 560, {255, 194, 255}}}},
        {"racket_lifted.png", {{270, 285, kRacketFace}, {270, 325, kUnicornSlimeInPlay}, {90, 430, kHintArrow}}},
        // The toy slime: the counter card at the top right, the reset button at the bottom right, the table
        // beside the slime; a pulled toy (the unicorn of the first set, white) held up above the slime's middle.
        {"toy_still.png", {{440, 90, kCardWhite}, {435, 775, kResetCoral}, {30, 500, kToyTable}}},
        {"toy_pulled.png", {{440, 90, kCardWhite}, {255, 350, kCardWhite}, {258, 330, kCardWhite}}},
        // Crunch: the sky wall over the table and the beaded slime under the back bar.
        {"crunch_still.png", {{500, 200, kCrunchWall}, {270, 700, kTableWood}}},
        {"crunch_pressed.png", {{500, 200, kCrunchWall}}},
        // The simulator's intro: white cards on the menu's pink, the green Next button.
        {"simulator_intro.png", {{80, 200, kCardWhite}, {30, 650, kMenuPink}, {160, 760, kGoGreen}}},
        {"simulator_still.png", {}},
        {"simulator_dragged.png", {}},
        // The walk through every activity: each scene at its start and mid-play draws a full picture.
        {"activities/painter_start.png", {}},
        {"activities/painter_play.png", {}},
        {"activities/player_start.png", {}},
        {"activities/player_play.png", {}},
        {"activities/crunch_start.png", {}},
        {"activities/crunch_play.png", {}},
        {"activities/poke_start.png", {}},
        {"activities/poke_play.png", {}},
        {"activities/magnet_start.png", {}},
        {"activities/magnet_play.png", {}},
        {"activities/racket_start.png", {}},
        {"activities/racket_play.png", {}},
        {"activities/guess_start.png", {}},
        {"activities/guess_play.png", {}},
        {"activities/toy_start.png", {}},
        {"activities/toy_play.png", {}},
        // On the taller screen the page buttons keep clear above the banner's strip.
        {"selector2.png",
         {{100, 950, kSun}, {100, 1060, kMenuPink}, {430, 1080, kMenuPink}, {270, 1120, kBannerStrip}},
         "tall"},
        // The splash mid-way through its entry: the greeting is back, the three slimes are still away.
        {"splash-darting.png", {{270, 460, kMenuPink}, {105, 500, kMenuPink}, {435, 500, kMenuPink}}},
        // and then every piece in its place: the unicorn slime's light core in the middle, the rainbow
        // slime's sea blue below its bands on the left, the butterfly slime on the right.
        {"splash.png", {{270, 460, kUnicornSlimeCore}, {105, 540, kRainbowSlimeBody}, {435, 500, kButterflySlimeCore}}},
        // The cross-promotion interstitial: the game's lilac round its picture, the sunny ribbon, the green
        // button; the splash promotion's ribbon and picture under the title's play button; the rate-us card.
        {"promotion_interstitial.png",
         {{10, 500, {201, 164, 255}}, {270, 250, {245, 199, 224}}, {270, 795, kGoGreen}, {150, 70, kSun}}},
        {"promotion_splash.png", {{120, 600, kMenuPink}, {270, 860, {241, 176, 212}}}},
        {"promotion_rate_us.png", {{270, 220, kConsentCard}, {100, 380, kSun}, {270, 510, kGoGreen}}},
        // The simulator: the intro's cards; the strip screen (the card with "Pick a slime!", the cells'
        // pictures tinted pink and blue, the yellow quiet switch, the pink veil over the pink slime); the
        // blue putty slime on the sheet; held pressed, its dent's middle; after the lift, the same dent.
        {"simulator/intro.png", {{80, 200, kCardWhite}, {30, 650, kMenuPink}, {160, 760, kGoGreen}}},
        {"simulator/strip.png",
         {{270, 660, kCardWhite}, {97, 770, kStripPink}, {237, 770, kStripBlue}, {500, 190, kSun}, {60, 500, kVeil}}},
        {"simulator/blue.png", {{420, 600, kBlueSheet}, {270, 440, kBlueSheetMiddle}}},
        {"simulator/pressed.png", {{420, 600, kBlueSheet}, {270, 440, kBlueDent}}},
        {"simulator/putty.png", {{420, 600, kBlueSheet}, {270, 440, kBlueDent}}},
        // The simulator's other screens: the creation screen's preview ring, its open tab in pink beside a
        // lilac one, its white card and green Done; the quit dialog; the ASMR card and title plate in
        // white with the sky gallery button and the green save; the sound screen's four picture buttons.
        {"simulator_create.png",
         {{270, 155, kCardWhite},
          {60, 640, kUnicorn},
          {160, 640, kTabLilac},
          {470, 800, kGoGreen},
          {270, 845, kCardWhite}}},
        {"simulator_create_tried.png", {{270, 155, kCardWhite}, {320, 640, kUnicorn}, {60, 640, kTabLilac}}},
        {"simulator_create_sound.png", {}},
        {"simulator_create_quit.png", {{270, 330, kCardWhite}, {140, 560, kGoGreen}, {400, 560, kSun}}},
        {"simulator_asmr.png",
         {{270, 655, kCardWhite}, {170, 60, kCardWhite}, {436, 720, kSkyButton}, {360, 800, kGoGreen}}},
        {"simulator_asmr_painted.png", {}},
        {"simulator_sound.png",
         {{90, 740, kSkyButton}, {200, 740, kForestButton}, {315, 740, kWavesButton}, {430, 740, kSun}}},
        // On the taller screen too the workshop buttons frame their slimes' pictures.
        {"selector1.png", {{27, 450, kUnicorn}, {128, 505, kUnicornSlime}, {410, 470, kRainbowSlime}}, "tall"},
        // The unicorn workshop: the pink cloth runs to the bottom under the pale slime, the back button
        // sits at the top left, the shelves stand at both sides once the second half comes, and at the
        // end the activity panel lies over the finished slime, tinted by what lies under it.
        {"workshop_start.png",
         {{270, 800, kWorkshopCloth}, {270, 540, kWorkshopSlime}, {30, 440, kSand}, {35, 64, kBackYellow}}},
        {"workshop_polish.png", {{270, 800, kWorkshopCloth}, {270, 540, kWorkshopSlime}}},
        {"workshop_strand.png", {{270, 800, kWorkshopCloth}, {30, 440, kSand}}},
        // By the second half the first half's pours have painted the slime's middle and back (the spray's
        // speckle lies on 270,540), so the pale body is sampled at its unpainted front.
        {"workshop_shelves.png", {{270, 800, kWorkshopCloth}, {290, 600, kWorkshopSlime}, {500, 450, kShelfBlue}}},
        {"workshop_box.png", {{270, 800, kWorkshopCloth}, {270, 540, kWorkshopSlime}}},
        {"workshop_knife.png", {{270, 800, kWorkshopCloth}, {270, 540, kWorkshopSlime}}},
        {"workshop_final.png", {{500, 450, kWorkshopCloth}, {35, 64, kBackYellow}}},
        {"workshop_done.png", {{270, 400, kButterfly}, {270, 692, kInk}, {20, 800, kPanelOverCloth}}},
        // Scenes 3 and 4: the sea wall and the cream runner, the heart box's gems in front of the camera,
        // the banded rainbow slime; the garden wall and the butter runner, the pink brush over the slime,
        // and both slimes butterfly green at the end.
        {"rainbow_first.png", {{100, 250, {174, 238, 238}}, {270, 800, {255, 241, 219}}, {290, 580, {238, 231, 236}}}},
        {"rainbow_second.png", {{100, 250, {174, 238, 238}}, {400, 265, {137, 91, 193}}}},
        {"rainbow_finished.png",
         {{180, 600, {148, 242, 145}}, {400, 560, {237, 114, 239}}, {290, 580, {245, 146, 149}}}},
        {"butterfly_first.png", {{100, 250, {236, 246, 197}}, {270, 800, {255, 246, 141}}, {250, 470, {254, 96, 167}}}},
        {"butterfly_second.png", {{100, 250, {236, 246, 197}}, {330, 400, {135, 91, 190}}}},
        {"butterfly_finished.png",
         {{250, 470, {195, 233, 93}}, {320, 350, {194, 234, 92}}, {270, 800, {255, 249, 144}}}},
    };
    return table;
}

fs::path gameBinary() {
    if (const char* env = std::getenv("SLIME_GAME"); env != nullptr && *env != '\0') {
        return env;
    }
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "slime";
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface loadRgba(const fs::path& file) {
    Surface raw(IMG_Load(file.c_str()));
    if (!raw) {
        return nullptr;
    }
    return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

Rgb pixelAt(const SDL_Surface& s, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch;
    const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
    return {p[0], p[1], p[2]};
}

int luminance(Rgb c) {
    return (c.r * 3 + c.g * 6 + c.b) / 10;
}

bool near(Rgb a, Rgb b) {
    constexpr int kTolerance = 14;
    return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance && std::abs(a.b - b.b) <= kTolerance;
}

// Where two shots of the same screen differ by more than a shade.
struct Change {
    int pixels = 0;
    int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
    // The brightest of the changed pixels, in each shot.
    int brightestBefore = 0, brightestAfter = 0;
    // The part of the change (each pixel weighted by how much it changed) within the radius of the point.
    double nearShare = 0;
};

// Pixels inside the painted box that are clearly blue paint: far more blue than red, and bright.
int bluePaint(const SDL_Surface& s) {
    int n = 0;
    for (int y = kPaintBox.minY; y <= kPaintBox.maxY; ++y) {
        for (int x = kPaintBox.minX; x <= kPaintBox.maxX; ++x) {
            const Rgb c = pixelAt(s, x, y);
            n += c.b - c.r > 60 && c.b > 170;
        }
    }
    return n;
}

std::string describe(const Change& c) {
    return "changed " + std::to_string(c.pixels) + " pixels in " + std::to_string(c.minX) + "," +
           std::to_string(c.minY) + ".." + std::to_string(c.maxX) + "," + std::to_string(c.maxY);
}

Change changeBetween(const SDL_Surface& before, const SDL_Surface& after, int nearX, int nearY, int radius,
                     Box within = {0, 0, 1 << 20, 1 << 20}) {
    constexpr int kShade = 24;
    Change c;
    double weight = 0;
    for (int y = std::max(within.minY, 0); y < std::min(before.h, within.maxY + 1); ++y) {
        for (int x = std::max(within.minX, 0); x < std::min(before.w, within.maxX + 1); ++x) {
            const Rgb a = pixelAt(before, x, y);
            const Rgb b = pixelAt(after, x, y);
            const int difference = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            if (difference > kShade) {
                ++c.pixels;
                weight += difference;
                if ((x - nearX) * (x - nearX) + (y - nearY) * (y - nearY) <= radius * radius) {
                    c.nearShare += difference;
                }
                c.minX = std::min(c.minX, x);
                c.minY = std::min(c.minY, y);
                c.maxX = std::max(c.maxX, x);
                c.maxY = std::max(c.maxY, y);
                c.brightestBefore = std::max(c.brightestBefore, luminance(a));
                c.brightestAfter = std::max(c.brightestAfter, luminance(b));
            }
        }
    }
    if (weight > 0) {
        c.nearShare /= weight;
    }
    return c;
}

} // namespace

TEST(LookScreenshots, EachScreenShowsItsPanelWhereItLies) {
    const fs::path game = gameBinary();
    ASSERT_TRUE(fs::exists(game)) << game;
    const fs::path work = fs::temp_directory_path() / ("slime-look-" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);

    // Each run is a game process of its own: they play side by side, one per core.
    const auto commandFor = [&](const LookRun& run) {
        const std::string scenario = run.scenario;
        const fs::path folder = work / run.folder;
        const fs::path script = fs::path(SLIME_TEST_SCENARIO_DIR) / (scenario + ".scn");
        const fs::path log = folder / (scenario + ".log");
        // The game's own leak check runs in the look scenarios' own ctest entries; as a child of this
        // sanitized test process LeakSanitizer's tracer crashes at exit, so it is off here.
        return "cd '" + folder.string() + "' && ASAN_OPTIONS=detect_leaks=0 '" + game.string() +
               "' --headless --size " + std::to_string(run.width) + "x" + std::to_string(run.height) + " --script '" +
               script.string() + "' --data-dir '" + (folder / scenario).string() + "' --log '" + log.string() +
               "' > /dev/null 2>&1";
    };
    for (const LookRun& run : kRuns) {
        fs::create_directories(work / run.folder);
    }
    std::vector<int> results(std::size(kRuns), -1);
    std::atomic<std::size_t> next{0};
    const unsigned workers = std::max(1u, std::min(std::thread::hardware_concurrency(), 8u));
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w) {
        pool.emplace_back([&] {
            // Runs in one folder write distinct screenshot names and data folders of their own.
            for (std::size_t i = next++; i < std::size(kRuns); i = next++) {
                results[i] = std::system(commandFor(kRuns[i]).c_str());
            }
        });
    }
    for (std::thread& t : pool) {
        t.join();
    }
    for (const LookRun& run : kRuns) {
        const std::string scenario = run.scenario;
        const fs::path log = work / run.folder / (scenario + ".log");
        ASSERT_EQ(results[static_cast<std::size_t>(&run - kRuns)], 0) << scenario << " failed; see " << log;
        if (readFile(log).find("rendering is not available") != std::string::npos) {
            fs::remove_all(work);
            GTEST_SKIP() << "rendering is not available: no GL context, so no screenshots";
        }
    }

    for (const Shot& shot : shots()) {
        SCOPED_TRACE(std::string(shot.run) + " " + shot.file);
        const Surface image = loadRgba(work / shot.run / "scenario-data" / "look" / shot.file);
        ASSERT_TRUE(image) << IMG_GetError();
        ASSERT_EQ(image->w, 540);
        ASSERT_EQ(image->h, std::string(shot.run) == "tall" ? 1170 : 960);
        std::set<std::uint32_t> colours;
        for (int y = 0; y < image->h; y += 3) {
            for (int x = 0; x < image->w; x += 3) {
                const Rgb c = pixelAt(*image, x, y);
                colours.insert(static_cast<std::uint32_t>(c.r << 16 | c.g << 8 | c.b));
            }
        }
        EXPECT_GE(colours.size(), 40U) << "the screen looks blank";
        for (const Sample& s : shot.samples) {
            const Rgb got = pixelAt(*image, s.x, s.y);
            EXPECT_TRUE(near(got, s.expected))
                << "at " << s.x << "," << s.y << ": " << got.r << " " << got.g << " " << got.b << ", expected "
                << s.expected.r << " " << s.expected.g << " " << s.expected.b;
        }
    }

    {
        // A press dents the slime under the finger and nowhere else: many pixels change, all of them
        // inside the slime's part of the screen (not the tub, the toys' far side, the wall or the bar),
        // and the dent's rim catches a highlight.
        SCOPED_TRACE("slime dent");
        const fs::path look = work / "scenario-data" / "look";
        const Surface still = loadRgba(look / "slime_still.png");
        const Surface pressed = loadRgba(look / "slime_pressed.png");
        ASSERT_TRUE(still && pressed) << IMG_GetError();
        const Change dent = changeBetween(*still, *pressed, kFinger.x, kFinger.y, 110);
        const std::string seen = "changed " + std::to_string(dent.pixels) + " pixels in " + std::to_string(dent.minX) +
                                 "," + std::to_string(dent.minY) + ".." + std::to_string(dent.maxX) + "," +
                                 std::to_string(dent.maxY) + ", " +
                                 std::to_string(static_cast<int>(dent.nearShare * 100)) + "% near the finger";
        EXPECT_GE(dent.pixels, 3000) << "no dent shows: " << seen;
        EXPECT_GE(dent.minX, kSlimeBox.minX) << seen;
        EXPECT_GE(dent.minY, kSlimeBox.minY) << seen;
        EXPECT_LE(dent.maxX, kSlimeBox.maxX) << seen;
        EXPECT_LE(dent.maxY, kSlimeBox.maxY) << seen;
        EXPECT_GE(dent.nearShare, 0.5) << "the change is not under the finger: " << seen;
        EXPECT_GE(dent.brightestAfter, 215) << "no highlight on the dent: " << seen;
    }
    {
        // A drag on the simulator's sheet dents and stretches it under the finger: many pixels change,
        // most of them near the drag, none along the bottom of the sheet.
        SCOPED_TRACE("simulator sheet");
        const fs::path look = work / "scenario-data" / "look";
        const Surface still = loadRgba(look / "simulator_still.png");
        const Surface dragged = loadRgba(look / "simulator_dragged.png");
        ASSERT_TRUE(still && dragged) << IMG_GetError();
        const Change drag = changeBetween(*still, *dragged, kSheetDrag.x, kSheetDrag.y, 300);
        const std::string seen =
            describe(drag) + ", " + std::to_string(static_cast<int>(drag.nearShare * 100)) + "% near the drag";
        EXPECT_GE(drag.pixels, 20000) << "the sheet does not change: " << seen;
        EXPECT_GE(drag.nearShare, 0.8) << "the change is not under the finger: " << seen;
        EXPECT_EQ(changeBetween(*still, *dragged, 0, 0, 0, {0, 790, 540, 870}).pixels, 0) << seen;
    }
    {
        // The crunch slime is dotted with foam beads: on the slime's top, sky-blue and
        // butter-yellow pixels a pink slime alone never has; a press dents it under the finger only.
        SCOPED_TRACE("crunch beads");
        const fs::path look = work / "scenario-data" / "look";
        const Surface still = loadRgba(look / "crunch_still.png");
        const Surface pressed = loadRgba(look / "crunch_pressed.png");
        ASSERT_TRUE(still && pressed) << IMG_GetError();
        int sky = 0;
        int butter = 0;
        for (int y = kSlimeTop.minY; y <= kSlimeTop.maxY; ++y) {
            for (int x = kSlimeTop.minX; x <= kSlimeTop.maxX; ++x) {
                const Rgb c = pixelAt(*still, x, y);
                sky += c.b > 230 && c.g > 190 && c.r < 205;
                butter += c.r > 200 && c.g > 180 && c.b < c.g - 60;
            }
        }
        EXPECT_GE(sky, 600) << "no blue beads on the slime";
        EXPECT_GE(butter, 500) << "no yellow beads on the slime";
        const Change dent = changeBetween(*still, *pressed, kFinger.x, kFinger.y, 120);
        const std::string seen = "changed " + std::to_string(dent.pixels) + " pixels in " + std::to_string(dent.minX) +
                                 "," + std::to_string(dent.minY) + ".." + std::to_string(dent.maxX) + "," +
                                 std::to_string(dent.maxY) + ", " +
                                 std::to_string(static_cast<int>(dent.nearShare * 100)) + "% near the finger";
        EXPECT_GE(dent.pixels, 10000) << "no dent shows: " << seen;
        EXPECT_GE(dent.minY, kSlimeBox.minY) << seen;
        EXPECT_LE(dent.maxY, kSlimeBox.maxY) << seen;
        EXPECT_GE(dent.nearShare, 0.45) << "the change is not under the finger: " << seen;
    }
    {
        // Rubbing the front left shell tumbles its pieces, and the first reveal takes that shell off: each
        // changes much of the picture, nearly all of it inside that slime's part of the screen (the
        // hint's glitter twinkles a little meanwhile).
        const fs::path look = work / "scenario-data" / "look";
        const Surface still = loadRgba(look / "guess_still.png");
        ASSERT_TRUE(still) << IMG_GetError();
        for (const auto& [file, least] : {std::pair{"guess_crunch.png", 5000}, std::pair{"guess_reveal.png", 20000}}) {
            SCOPED_TRACE(file);
            const Surface after = loadRgba(look / file);
            ASSERT_TRUE(after) << IMG_GetError();
            const Change change = changeBetween(*still, *after, kFrontLeftSlime.x, kFrontLeftSlime.y, 150);
            const std::string seen = "changed " + std::to_string(change.pixels) + " pixels up to " +
                                     std::to_string(change.maxX) + "," + std::to_string(change.maxY) + ", " +
                                     std::to_string(static_cast<int>(change.nearShare * 100)) + "% near the slime";
            EXPECT_GE(change.pixels, least) << seen;
            EXPECT_GE(change.nearShare, 0.95) << seen;
            EXPECT_LE(change.maxY, 700) << seen; // nothing below the front row
            EXPECT_LE(change.maxX, 320) << seen; // nor in the right-hand slimes
        }
    }
    {
        // Paint shows where the finger went and nowhere else, stays on the slime while it is squished,
        // and clear-all brings back the unpainted slime.
        SCOPED_TRACE("slime painter");
        const fs::path look = work / "scenario-data" / "look";
        const Surface still = loadRgba(look / "painter_still.png");
        const Surface painted = loadRgba(look / "painter_painted.png");
        const Surface squished = loadRgba(look / "painter_squished.png");
        const Surface cleared = loadRgba(look / "painter_cleared.png");
        ASSERT_TRUE(still && painted && squished && cleared) << IMG_GetError();
        EXPECT_LT(bluePaint(*still), 50) << "blue before any painting";
        const int blue = bluePaint(*painted);
        EXPECT_GE(blue, 3000) << "the blue stroke does not show";
        const Change strokes = changeBetween(*still, *painted, 270, 465, 140, kPainterWorld);
        EXPECT_GE(strokes.pixels, 3000) << describe(strokes);
        // Scene 5 frames its slime as scene 7 does: nothing outside the slime changes.
        EXPECT_GE(strokes.minX, kSlimeBox.minX) << describe(strokes);
        EXPECT_GE(strokes.minY, kSlimeBox.minY) << describe(strokes);
        EXPECT_LE(strokes.maxX, kSlimeBox.maxX) << describe(strokes);
        EXPECT_LE(strokes.maxY, kSlimeBox.maxY) << describe(strokes);
        EXPECT_GE(strokes.nearShare, 0.8) << "paint away from the strokes: " << describe(strokes);
        EXPECT_GE(bluePaint(*squished), blue * 6 / 10) << "the paint left the squished slime";
        const Change dent = changeBetween(*painted, *squished, 270, 470, 140, kPainterWorld);
        EXPECT_GE(dent.pixels, 5000) << "no dent shows: " << describe(dent);
        EXPECT_LE(dent.maxY, kSlimeBox.maxY) << describe(dent);
        EXPECT_LT(bluePaint(*cleared), 50) << "blue left after clear-all";
        const Change left = changeBetween(*still, *cleared, 270, 470, 140, kPainterWorld);
        EXPECT_LT(left.pixels, 400) << "the cleared slime differs from the unpainted one: " << describe(left);
    }
    {
        // The putty slime: a press dents it around the finger, and the dent stays after the lift.
        SCOPED_TRACE("simulator putty");
        const fs::path look = work / "scenario-data" / "look" / "simulator";
        const Surface flat = loadRgba(look / "blue.png");
        const Surface pressed = loadRgba(look / "pressed.png");
        const Surface kept = loadRgba(look / "putty.png");
        ASSERT_TRUE(flat && pressed && kept) << IMG_GetError();
        const Change dent = changeBetween(*flat, *pressed, 270, 440, 200);
        EXPECT_GE(dent.pixels, 5000) << "no dent shows: " << describe(dent);
        EXPECT_GE(dent.nearShare, 0.8) << "the change is not under the finger: " << describe(dent);
        const Change lift = changeBetween(*pressed, *kept, 270, 440, 200);
        EXPECT_LT(lift.pixels, dent.pixels / 10) << "the putty springs back: " << describe(lift);
    }
    fs::remove_all(work);
}
