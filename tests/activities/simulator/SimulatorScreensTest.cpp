// The simulator's creation, ASMR and sound screens as scene 6 builds them (SimulatorScreens.h), on a
// real sheet with the game's assets: a 540 x 960 screen, the camera 1.2 in front of the sheet, UIMain
// with its touch sound, and the sound and haptics managers.

#include "../SoftBodyTestScene.h"

#include "activities/simulator/Global.h"
#include "activities/simulator/ResMgr.h"
#include "activities/simulator/UIASMR.h"
#include "activities/simulator/UICreate.h"
#include "activities/simulator/UIMain.h"
#include "activities/simulator/UISound.h"
#include "activities/simulator/VectorGrid.h"
#include "app/TempFolder.h"
#include "assets/SpriteLibrary.h"
#include "assets/simulator/SimulatorAssets.h"
#include "assets/sounds/GameClips.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/BuildSettings.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Gallery.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "scenes/MainMenuStyle.h"
#include "scenes/SimulatorScreens.h"

#include <fstream>
#include <string>

namespace {

using platform::Color;
using platform::GameObject;
using platform::Log;
using slime::Global;
using slime::UI_STATE;
using slime::UIASMR;
using slime::UICreate;
using slime::UIMain;
using slime::UISound;

// The tests call the screens' handlers directly instead of sending pointer events, then read the
// outcome from the sheet, UIMain, the touch sound, the preferences and the log.
class SimulatorScreensTest : public softbody_test::SoftBodyTest {
protected:
    // The order matters: the sprites and assets are registered before ResMgr is asked for the food
    // material, and the data folder is set before loadData. UIMain exists before the screens
    // because they are built around it. The closing frame lets the new components start before a
    // test touches them.
    void SetUp() override {
        slime::registerGameClips();
        slime::assets::registerGameSprites();
        slime::assets::registerSimulatorAssets();
        platform::setDataFolder(folder.path());
        camera->transform().setPosition({0, 0, -1.2f});
        camera->transform().setEulerAngles({0, 0, 0});

        GameObject* sheetObject = GameObject::create("VectorGrid");
        sheetObject->addComponent<platform::MeshFilter>();
        sheetObject->addComponent<platform::MeshRenderer>()->setSharedMaterial(slime::ResMgr::loadMaterial("food"));
        grid = sheetObject->addComponent<slime::VectorGrid>();
        grid->m_RenderMode = slime::RenderMode::Plane;
        // Whatever scene it is given, the template answers with the same prefab, which the sheet
        // uses for its decoration pieces.
        grid->m_EffectTemplate = [](platform::Scene&) { return slime::ResMgr::loadPrefab("Effect"); };
        GameObject* controller = GameObject::create("UIMain");
        touchSound = controller->addComponent<platform::AudioSource>();
        touchSound->setLoop(true);
        main = controller->addComponent<UIMain>();

        platform::Canvas& canvas =
            platform::ui::makeCanvas(engine.activeScene(), "Canvas", slime::menu_style::canvas());
        screens = slime::buildSimulatorScreens(canvas.transform(), *main);
        screens.setOnClosed([this] { ++closed; });
        Global::loadData();
        frames(1);
    }
    // m_bDown and m_fUpDelay are static and outlive the UIMain of one test. Left alone, a held
    // finger or a running delay would carry over into the next test.
    void TearDown() override {
        UIMain::m_bDown = false;
        UIMain::m_fUpDelay = 0;
        SoftBodyTest::TearDown();
        platform::StaticReset::resetAll();
    }

    static std::string text(const platform::Ref<platform::Text>& t) { return t->text; }
    static float scaleOf(const platform::Ref<platform::Image>& image) { return image->transform().localScale().x; }
    // Reads m_Color, the colour shown now. A point also has an m_TargetColor, and the shown colour
    // can lag behind it, which is why paintMiddle waits before a test reads this.
    Color middleColour() const { return grid->point(grid->width() / 2, grid->height() / 2).m_Color; }
    std::string sheetTexture() const { return grid->m_meshRenderer->material()->mainTexture(); }
    /// Paints the middle of the sheet with a colour of its own, as a finger would.
    void paintMiddle() {
        // The sheet's own position is its middle, the spot that middleColour reads. The green
        // differs from both the white and the grey that the screens lay down, so a reset cannot be
        // mistaken for this paint.
        grid->AddGridColor(grid->transform().position(), 0, 0.5f, Color{0.1f, 0.9f, 0.2f, 1});
        // Long enough for the shown colour to land on the painted one.
        frames(150);
    }
    /// A picture file in the gallery's folder.
    std::filesystem::path galleryPicture(const std::string& name, int w, int h) {
        platform::Texture picture(name, w, h, Color{1.0f, 0.5f, 0.2f, 1.0f});
        // The gallery's clock stands still, so two saves under one name see the same time. The
        // test of the second pick needs their file names to be equal.
        platform::Gallery::setClock([] { return std::time_t{1798147800}; });
        const auto saved = platform::Gallery::savePicture(picture, "Test", name);
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void. After a failed save the caller gets an empty path.
        EXPECT_TRUE(saved.has_value());
        return saved.value_or(std::filesystem::path{});
    }

    app_tests::TempFolder folder;
    slime::VectorGrid* grid = nullptr;
    platform::AudioSource* touchSound = nullptr;
    UIMain* main = nullptr;
    slime::SimulatorScreens screens;
    // Counts the calls of the callback set in SetUp; each hide() of a shown screen is expected to
    // add one.
    int closed = 0;
};

// Every choice is first moved off its starting value, so that the checks after the second show()
// cannot pass on leftovers.
TEST_F(SimulatorScreensTest, EveryShowingOfTheCreationScreenStartsOver) {
    UICreate& create = *screens.create;
    create.show();
    frames(1);
    create.onClickTab(2);
    create.onClickMat(2);
    create.onClickColor(3);
    create.onClickEffect(1);
    create.onClickNext();
    // The dialogs are opened by hand, so that the second show() has something to close.
    create.m_dlgComplete->setActive(true);
    create.m_dlgQuit->setActive(true);
    // Proves that the decoration really reached the sheet; without this the later check for no
    // pieces would mean nothing.
    ASSERT_FALSE(grid->effectPieces().empty());
    create.hide();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(create.gameObject().activeSelf());

    create.show();
    EXPECT_EQ(main->m_state, UI_STATE::CREATE);
    EXPECT_FALSE(create.m_dlgComplete->activeSelf());
    EXPECT_FALSE(create.m_dlgQuit->activeSelf());
    EXPECT_EQ(create.m_nStep, 0);
    EXPECT_EQ(create.m_nMatIndex, 0);
    // -1 stands for no choice and exists for colour and decoration only. Condition and sound have
    // no such state and go back to their first entry, 0.
    EXPECT_EQ(create.m_nColorIndex, -1);
    EXPECT_EQ(create.m_nEffectIndex, -1);
    EXPECT_EQ(create.m_nSoundIndex, 0);
    EXPECT_EQ(main->m_color, Color::white());
    // These are the values of condition 0. Condition 2, clicked before, had set the delay to 0 and
    // the damping to 0.1, so both must have been written again.
    EXPECT_FLOAT_EQ(main->m_fReadyDelay, 10.0f);
    EXPECT_FLOAT_EQ(grid->m_VelocityDamping, 0.8f);
    EXPECT_EQ(text(create.m_txtTitle), "Condition");
    EXPECT_EQ(touchSound->clip()->name(), "Sounds/slime");
    // Decoration and shown colour are checked one frame after show(), unlike the choices and texts
    // above, which must be right as soon as it returns.
    frames(1);
    EXPECT_TRUE(grid->effectPieces().empty());
    EXPECT_EQ(middleColour(), Color::white());
}

TEST_F(SimulatorScreensTest, ATabShowsItsOptionsTitleAndHintAndCannotBePressedAgain) {
    UICreate& create = *screens.create;
    create.show();
    const std::array<platform::ScrollRect*, 4> views = {create.m_scrollMaterial.get(), create.m_scrollColor.get(),
                                                        create.m_scrollEffect.get(), create.m_scrollSound.get()};
    // The button of the open tab is the one that is not interactable, so the check below is the
    // reverse of the one for the views.
    const std::array<platform::Button*, 4> tabs = {create.m_btnMaterial.get(), create.m_btnColor.get(),
                                                   create.m_btnEffect.get(), create.m_btnSound.get()};
    const std::array<std::pair<const char*, const char*>, 4> expected = {{
        {"Condition", "Choose a condition to create your own effect."},
        {"Color", "Choose a color to create your own effect."},
        {"Decoration", "Choose a decoration to create your own effect."},
        {"Sound", "Choose a sound to create your own effect."},
    }};
    for (int tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE(tab);
        create.onClickTab(tab);
        EXPECT_EQ(text(create.m_txtTitle), expected[static_cast<std::size_t>(tab)].first);
        EXPECT_EQ(text(create.m_txtContent), expected[static_cast<std::size_t>(tab)].second);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(views[static_cast<std::size_t>(i)]->gameObject().activeSelf(), i == tab) << i;
            EXPECT_EQ(tabs[static_cast<std::size_t>(i)]->interactable, i != tab) << i;
        }
    }
    // One past the last tab and one below the first: both are ignored, and tab 3, left open by the
    // loop, stays as it was.
    for (const int other : {4, -1}) {
        create.onClickTab(other);
        EXPECT_EQ(text(create.m_txtTitle), "Sound");
        EXPECT_TRUE(views[3]->gameObject().activeSelf());
    }
}

// What each condition gives the sheet; the sheet goes back to white and the chosen picture grows.
TEST_F(SimulatorScreensTest, AConditionGivesTheSheetItsFeelAndDelayAndResetsItToWhite) {
    UICreate& create = *screens.create;
    create.show();
    struct Case {
        int index;
        float delay, rest, damping;
    };
    // The order is deliberate: show() already selects condition 0, so starting with 2 makes each
    // click a real change. Conditions 1 and 0 differ only in damping, 0.05 against 0.8. Ending on
    // 0 sets the state that the check of index 3 relies on.
    for (const Case& c : {Case{2, 0.0f, 0.55f, 0.1f}, Case{1, 10.0f, 0.95f, 0.05f}, Case{0, 10.0f, 0.95f, 0.8f}}) {
        SCOPED_TRACE(c.index);
        // Painted anew in each round, because the click of the round before turned the sheet
        // white.
        paintMiddle();
        ASSERT_NE(middleColour(), Color::white());
        create.onClickMat(c.index);
        EXPECT_FLOAT_EQ(main->m_fReadyDelay, c.delay);
        EXPECT_FLOAT_EQ(grid->m_RestDistanceScalar, c.rest);
        EXPECT_FLOAT_EQ(grid->m_VelocityDamping, c.damping);
        // No frame runs between the click and this check, so the reset has to set the shown colour
        // at once instead of letting it fade to white.
        EXPECT_EQ(middleColour(), Color::white());
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(scaleOf(create.m_thumbMaterial[static_cast<std::size_t>(i)]), i == c.index ? 1.2f : 1.0f);
        }
    }
    // Cleared so that the line found below can only come from this click. The refused index must
    // leave both the choice and the sheet's damping from condition 0.
    Log::clear();
    create.onClickMat(3);
    EXPECT_TRUE(Log::hasLine("UICreate: no condition 3"));
    EXPECT_EQ(create.m_nMatIndex, 0);
    EXPECT_FLOAT_EQ(grid->m_VelocityDamping, 0.8f);
}

TEST_F(SimulatorScreensTest, AColourPaintsLaterTouchesWithoutResettingTheSheet) {
    UICreate& create = *screens.create;
    create.show();
    paintMiddle();
    const Color painted = middleColour();
    create.onClickColor(2);
    EXPECT_EQ(main->m_color, *Color::parse("#ED2993FF"));
    // Choosing a colour only changes UIMain's m_color, which tints later touches; what is already
    // painted stays exactly as it was.
    EXPECT_EQ(middleColour(), painted);
    EXPECT_FLOAT_EQ(scaleOf(create.m_thumbColor[2]), 1.2f);
    EXPECT_FLOAT_EQ(scaleOf(create.m_thumbColor[0]), 1.0f);
    // An index beyond the colours is refused and the choice stays at 2. In contrast, -1 below is
    // accepted: it takes the choice back, so the colour is white and no thumb is enlarged.
    create.onClickColor(7);
    EXPECT_EQ(create.m_nColorIndex, 2);
    create.onClickColor(-1);
    EXPECT_EQ(main->m_color, Color::white());
    for (const auto& thumb : create.m_thumbColor) {
        EXPECT_FLOAT_EQ(scaleOf(thumb), 1.0f);
    }
}

// The arrows walk the five sounds and stop at both ends; the names beside follow.
TEST_F(SimulatorScreensTest, TheSoundArrowsWalkTheFiveSoundsAndStopAtTheEnds) {
    UICreate& create = *screens.create;
    create.show();
    // One press of an arrow and the state expected after it. An empty pre or after means that
    // there is no sound on that side.
    struct Step {
        bool next;
        int index;
        const char *pre, *cur, *after, *clip;
    };
    // The rows run in order on one showing, each starting where the last one ended. The first
    // presses back at sound 0 and the sixth presses next at sound 4; both must change nothing. The
    // shown name is not always the clip's name: Water plays Sounds/waves.
    const Step steps[] = {
        {false, 0, "", "Bubble Slime", "Water", "Sounds/slime"},
        {true, 1, "Bubble Slime", "Water", "Fire", "Sounds/waves"},
        {true, 2, "Water", "Fire", "Forest", "Sounds/fire"},
        {true, 3, "Fire", "Forest", "Rain", "Sounds/forest"},
        {true, 4, "Forest", "Rain", "", "Sounds/rain"},
        {true, 4, "Forest", "Rain", "", "Sounds/rain"},
        {false, 3, "Fire", "Forest", "Rain", "Sounds/forest"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.next ? "next to " : "back to ") + s.cur);
        if (s.next) {
            create.onClickNext();
        } else {
            create.onClickPre();
        }
        EXPECT_EQ(create.m_nSoundIndex, s.index);
        EXPECT_EQ(text(create.m_preText), s.pre);
        EXPECT_EQ(text(create.m_curText), s.cur);
        EXPECT_EQ(text(create.m_nextText), s.after);
        EXPECT_EQ(touchSound->clip()->name(), s.clip);
    }
}

// Completing makes the slime of the choices, puts it first in the written list and asks for a rating.
TEST_F(SimulatorScreensTest, CompletingPutsTheComposedSlimeFirstInTheWrittenList) {
    // The clicks to make, with nextSounds as the number of presses on the next arrow, and the
    // slime they must produce.
    struct Case {
        int mat, colour, effect, nextSounds;
        slime::SlimeInfo expected;
    };
    // Only the damping is set. The other members keep the defaults of SlimeInfo, so this case also
    // holds those defaults to what an untouched screen composes.
    slime::SlimeInfo plain; // condition 0, no colour, no decoration, the first sound
    plain.m_fVelocityDamping = 0.8f;
    // Condition 2 gives 0.55, 0.1 and delay 0. Two presses on next lead from sound 0 to sound 2,
    // stored as fire, without the Sounds/ folder that the clip's name carries.
    slime::SlimeInfo chosen;
    chosen.m_fRestDistanceScalar = 0.55f;
    chosen.m_fVelocityDamping = 0.1f;
    chosen.m_fDelay = 0.0f;
    chosen.m_strColor = "#5C8ECBFF";
    chosen.m_nEffect = 3;
    chosen.m_strSound = "fire";
    const Case cases[] = {{0, -1, -1, 0, plain}, {2, 4, 3, 2, chosen}};
    UICreate& create = *screens.create;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.m_strColor);
        // show() clears the choices of the previous case, so the sound arrows count from 0 again.
        create.show();
        create.onClickMat(c.mat);
        create.onClickColor(c.colour);
        create.onClickEffect(c.effect);
        for (int i = 0; i < c.nextSounds; ++i) {
            create.onClickNext();
        }
        create.m_dlgComplete->setActive(true);
        // The list already holds the slimes that loadData brought, so the test compares with the
        // size before instead of a fixed number.
        const std::size_t before = Global::m_slimeData.m_slimeList.size();
        Log::clear();
        create.onClickComplete();
        ASSERT_EQ(Global::m_slimeData.m_slimeList.size(), before + 1);
        EXPECT_EQ(Global::m_slimeData.m_slimeList.front(), c.expected);
        // The whole list is written during onClickComplete, not when the screen closes: the
        // preference is read before hide(). The second key, slime_list_N, must hold a list without
        // entries.
        EXPECT_EQ(platform::Prefs::getString("slime_list"), slime::toJson(Global::m_slimeData));
        EXPECT_EQ(platform::Prefs::getString("slime_list_N"), "{\"m_slimeList\":[]}");
        EXPECT_FALSE(create.m_dlgComplete->activeSelf());
        EXPECT_TRUE(Log::hasEvent("rating 0"));
        EXPECT_TRUE(Log::hasLine("onClickComplete"));
        create.hide();
    }
    // Each new slime goes to the front, so the second one has pushed the first from index 0 to
    // index 1.
    EXPECT_EQ(Global::m_slimeData.m_slimeList[1], plain);
}

TEST_F(SimulatorScreensTest, TheASMRScreenLaysItsFirstPictureUnderTheGreyWithoutDecoration) {
    // Puts a decoration on the sheet first, so that finding none after show() proves that the
    // screen removed it.
    grid->SetEffect(2, true);
    UIASMR& asmr = *screens.asmr;
    asmr.m_dlgComplete->setActive(true);
    asmr.show();
    frames(1);
    EXPECT_EQ(main->m_state, UI_STATE::ASMR);
    EXPECT_TRUE(grid->effectPieces().empty());
    EXPECT_EQ(sheetTexture(), slime::ResMgr::loadTexture("asmr0")->name());
    EXPECT_EQ(grid->m_meshRenderer->material()->mainTextureScale(), (platform::Vector2{1, 1}));
    EXPECT_EQ(middleColour(), asmr.m_ASMRColor);
    EXPECT_FALSE(asmr.m_dlgComplete->activeSelf());
    EXPECT_TRUE(asmr.m_thumbSel[0]->gameObject().activeSelf());
    EXPECT_FALSE(asmr.m_thumbSel[1]->gameObject().activeSelf());

    asmr.onClickImage(2);
    EXPECT_EQ(sheetTexture(), slime::ResMgr::loadTexture("asmr2")->name());
    EXPECT_TRUE(asmr.m_thumbSel[2]->gameObject().activeSelf());
    EXPECT_FALSE(asmr.m_thumbSel[0]->gameObject().activeSelf());
    // The pictures are numbered 0 to 2. Index 3 is ignored and the sheet keeps asmr2.
    asmr.onClickImage(3);
    EXPECT_EQ(sheetTexture(), slime::ResMgr::loadTexture("asmr2")->name());
}

// No path, a file that is no picture, or no permission: the sheet keeps its picture and its paint.
TEST_F(SimulatorScreensTest, AGalleryPickThatBringsNoPictureChangesNothing) {
    UIASMR& asmr = *screens.asmr;
    asmr.show();
    // Picture 1 instead of the opening picture 0, so that a fall back to the first picture would
    // be noticed as well.
    asmr.onClickImage(1);
    paintMiddle();
    const Color painted = middleColour();
    const std::string texture = sheetTexture();

    // Queues the answer for the next pick, so no dialog is needed; nullopt stands for a pick that
    // brought no path.
    platform::Gallery::queuePick(std::nullopt);
    asmr.onClickGallery();
    EXPECT_TRUE(Log::hasEvent("gallery pick none"));
    // The name ends in .png but the content is plain text, so the file can only be refused by
    // trying to read it as a picture.
    const std::filesystem::path notAPicture = platform::Gallery::picturesFolder() / "note.png";
    std::filesystem::create_directories(notAPicture.parent_path());
    std::ofstream(notAPicture) << "not a picture";
    asmr.MediaPickCallback(notAPicture);
    platform::BuildSettings::set("gallery.permission", "denied");
    // The first pick has already logged an event, so the log is emptied before checking that a
    // denied permission leads to no pick at all.
    Log::clear();
    asmr.onClickGallery();
    EXPECT_FALSE(Log::hasEvent("gallery pick"));

    frames(1);
    EXPECT_EQ(sheetTexture(), texture);
    EXPECT_EQ(middleColour(), painted);
    EXPECT_TRUE(asmr.m_thumbSel[1]->gameObject().activeSelf());
    EXPECT_FALSE(Log::hasLine("ASMR: the sheet shows"));
}

// A picked picture goes under the grey; a second pick, of a file of the same name too, replaces it.
TEST_F(SimulatorScreensTest, APickedPictureGoesOnTheSheetAndTheNextPickReplacesIt) {
    UIASMR& asmr = *screens.asmr;
    asmr.show();
    // The two pictures differ in size, 40 wide and then 20. Both end up under the one name
    // kGalleryTexture, so only the width tells which of them is loaded.
    const std::filesystem::path first = galleryPicture("photo", 40, 30);
    asmr.MediaPickCallback(first);
    EXPECT_EQ(sheetTexture(), UIASMR::kGalleryTexture);
    EXPECT_EQ(platform::TextureLibrary::find(UIASMR::kGalleryTexture)->width(), 40);
    EXPECT_EQ(middleColour(), asmr.m_ASMRColor);
    // The marks belong to the built-in pictures; with a picked one on the sheet, none of them may
    // stay on.
    for (const auto& mark : asmr.m_thumbSel) {
        EXPECT_FALSE(mark->gameObject().activeSelf());
    }
    // Another file called like the first, in another album.
    platform::Texture second("photo", 20, 10, Color::white());
    const auto secondFile = platform::Gallery::savePicture(second, "Other", "photo");
    ASSERT_TRUE(secondFile.has_value());
    // The premise of the test: same file name, different album folder. A picture remembered by its
    // file name alone would bring back the first one.
    ASSERT_EQ(secondFile->filename(), first.filename());
    asmr.MediaPickCallback(*secondFile);
    EXPECT_EQ(sheetTexture(), UIASMR::kGalleryTexture);
    EXPECT_EQ(platform::TextureLibrary::find(UIASMR::kGalleryTexture)->width(), 20);
}

// Without anything that can draw, nothing is saved and the saved dialog stays hidden; the buttons return.
TEST_F(SimulatorScreensTest, ASaveThatCannotCaptureSaysNothingWasSaved) {
    UIASMR& asmr = *screens.asmr;
    asmr.show();
    // The save spans two frames. The press hides m_objRoot at once, and the next frame ends the
    // attempt and brings it back, whether or not a picture was captured.
    asmr.onClickSave();
    EXPECT_FALSE(asmr.m_objRoot->activeSelf());
    frames(1);
    EXPECT_TRUE(asmr.m_objRoot->activeSelf());
    EXPECT_FALSE(asmr.m_dlgComplete->activeSelf());
    EXPECT_TRUE(Log::hasLine("nothing is saved"));
    EXPECT_FALSE(std::filesystem::exists(platform::Gallery::picturesFolder() / "ASMR"));

    // Closed in the frame of the press, the save never ends; the next showing brings the buttons back.
    asmr.onClickSave();
    // Hiding in the same frame stops the save before it can restore m_objRoot, so show() has to
    // switch it on itself.
    asmr.hide();
    frames(1);
    asmr.show();
    EXPECT_TRUE(asmr.m_objRoot->activeSelf());
}

TEST_F(SimulatorScreensTest, EachAmbientLoopPlaysOnTheScreensSourceUntilTheScreenCloses) {
    UISound& sound = *screens.sound;
    // Pairs each button's method with its clip, so that one loop can press them all. onPlayWave
    // belongs to the clip named waves.
    const std::pair<void (UISound::*)(), const char*> buttons[] = {
        {&UISound::onPlayRain, "rain"},
        {&UISound::onPlayForest, "forest"},
        {&UISound::onPlayWave, "waves"},
        {&UISound::onPlayFire, "fire"},
    };
    // The loops play on a source of the sound screen's own object, not on the touch sound that
    // UIMain holds.
    platform::AudioSource* source = sound.gameObject().getComponent<platform::AudioSource>();
    for (const auto& [play, clip] : buttons) {
        SCOPED_TRACE(clip);
        sound.show();
        EXPECT_EQ(main->m_state, UI_STATE::SOUND);
        (sound.*play)();
        EXPECT_EQ(source->clip(), platform::AudioClips::find(clip));
        EXPECT_TRUE(source->isPlaying());
        // Each clip is started once in this loop, so a count above 1 would mean that one press
        // played it twice.
        EXPECT_EQ(eventCount(std::string("sound ") + clip), 1);
        // 120 frames are 2 s at 60 frames a second.
        frames(120);
        EXPECT_TRUE(source->isPlaying()) << "a loop plays on";
        sound.hide();
        EXPECT_FALSE(source->isPlaying());
    }
    EXPECT_EQ(closed, 4);

    // A missing clip leaves the loop that plays.
    sound.show();
    sound.onPlayRain();
    // Takes the reference away to force the failure. The press must log it and return before it
    // touches the source, so rain plays on.
    sound.m_audioFire = nullptr;
    sound.onPlayFire();
    EXPECT_TRUE(Log::hasLine("Missing reference: UISound.m_audioFire"));
    EXPECT_EQ(source->clip(), platform::AudioClips::find("rain"));
    EXPECT_TRUE(source->isPlaying());
}

} // namespace
