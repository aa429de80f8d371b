/*
 * Runs one typed test suite over two loading-screen components, so both must keep the same timing.
 * The fixture builds a hidden loader; a test shows it, steps time and watches the panel, the ad
 * event and the text frames. The expected run shows an interstitial at about 1.5 s, then at about
 * 3 s hides the panel and calls second2scene on the camera's controller.
 */
#include "shell/ingameloader.h"
#include "shell/MermaidInGameLoader.h"

#include "ShellTestSupport.h"
#include "platform/routine/Operations.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::GameObject;

// Stands in for the workshop controller on the main camera: counts the calls of its second half.
class WorkshopController : public platform::Component {
    // The type is local to this test, so a loader can reach second2scene only through the
    // operation registered here.
    PLATFORM_OPERATIONS(WorkshopController, PLATFORM_OP(WorkshopController, second2scene))

public:
    int secondHalves = 0;
    void second2scene() { ++secondHalves; }
};

// The two workshop loaders share their tests: a workshop scene with the controller on "maincamera" and the
// loading panel hidden until the first half ends. `onPanel` puts the loader on the panel, as the workshops
// do; otherwise it sits on a parent that stays shown, so its text routine can be watched to the end.
template <class Loader>
class WorkshopLoadingTest : public shell_testing::ShellTest {
protected:
    void build(bool onPanel, bool withController = true) {
        startGame({{"workshop", [=, this](platform::Scene& scene) {
                        GameObject* camera = scene.createObject("maincamera");
                        if (withController) {
                            // Without this call controller stays null, so a test that passes
                            // withController as false must not read it.
                            controller = camera->addComponent<WorkshopController>();
                        }
                        GameObject* holder = scene.createObject("loaderholder");
                        panel = scene.createObject("loadingpanel", &holder->transform());
                        loader = (onPanel ? panel : holder)->template addComponent<Loader>();
                        loader->loadingpanel = panel;
                        loader->maincamera = camera;
                        GameObject* bar = scene.createObject("fillbar", &panel->transform());
                        bar->addComponent<platform::Image>()->setFillAmount(0);
                        loader->fillbar = bar;
                        // Thirteen frames, 0 to 12, with only the first shown, so twelve steps end
                        // exactly on the last one.
                        for (int n = 0; n <= 12; ++n) {
                            GameObject* f = scene.createObject("loadingtexts" + std::to_string(n), &panel->transform());
                            f->setActive(n == 0);
                            frames_.emplace_back(f);
                            loader->loadingtexts.emplace_back(f);
                        }
                        (onPanel ? panel : holder)->setActive(false);
                    }}});
        runFor(1); // the facade's interstitial is ready
        load(1);
    }
    int shownFrame() const {
        for (size_t n = 0; n < frames_.size(); ++n) {
            // activeSelf ignores the parents, so the frame is still found after the panel around
            // it has been hidden.
            if (frames_[n]->activeSelf()) {
                return static_cast<int>(n);
            }
        }
        return -1;
    }

    WorkshopController* controller = nullptr;
    GameObject* panel = nullptr;
    Loader* loader = nullptr;
    std::vector<platform::Ref<GameObject>> frames_;
};

using Loaders = ::testing::Types<slime::ingameloader, slime::MermaidInGameLoader>;
TYPED_TEST_SUITE(WorkshopLoadingTest, Loaders);

TYPED_TEST(WorkshopLoadingTest, TheScreenRunsWhenTheControllerShowsItAndThenStartsTheSecondHalf) {
    // The fixture is a dependent base class in a typed test, so its members have to be reached
    // through this.
    this->build(true);
    this->runFor(5);
    EXPECT_EQ(this->infos("0"), 0) << "nothing runs while the panel is hidden";
    this->panel->setActive(true);
    this->frames(1);
    EXPECT_EQ(this->infos("0"), 1);
    // The checks fall just before and after each event: 1.4 s and 1.6 s around the ad, 2.9 s and
    // 3.1 s around the end.
    this->runFor(1.4);
    EXPECT_EQ(this->events("ad interstitial shown inter-0"), 0);
    this->runFor(0.2);
    EXPECT_EQ(this->events("ad interstitial shown inter-0"), 1);
    this->runFor(1.3);
    EXPECT_TRUE(this->panel->activeSelf());
    EXPECT_EQ(this->controller->secondHalves, 0);
    this->runFor(0.2);
    EXPECT_FALSE(this->panel->activeSelf());
    EXPECT_EQ(this->controller->secondHalves, 1);
    // Five more seconds would reveal a second run of the ad or of the second half.
    this->runFor(5);
    EXPECT_EQ(this->controller->secondHalves, 1);
    EXPECT_EQ(this->events("ad interstitial shown inter-0"), 1);
}

TYPED_TEST(WorkshopLoadingTest, TheTextStepsTwelveTimesHalfASecondApart) {
    this->build(false);
    this->loader->gameObject().setActive(true);
    this->frames(1);
    for (int step = 1; step <= 12; ++step) {
        // Twelve steps take 6 s, twice as long as the panel stays up, which is why the loader sits
        // on the holder here.
        this->runFor(0.5);
        EXPECT_EQ(this->shownFrame(), step);
    }
    this->runFor(2);
    EXPECT_EQ(this->shownFrame(), 12);
}

TYPED_TEST(WorkshopLoadingTest, WithoutAControllerOnTheCameraTheEndWritesOneLine) {
    this->build(true, false);
    this->panel->setActive(true);
    this->runFor(3.2);
    EXPECT_FALSE(this->panel->activeSelf());
    EXPECT_EQ(this->errors("maincamera has no component with second2scene"), 1);
}

} // namespace
