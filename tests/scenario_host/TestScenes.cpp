/*
 * Builds two small scenes out of components written here and returns them as a scene table, after
 * registering the lookups that let outside code locate and read the objects. Scripts on an object
 * work through the ScreenRect beside them: buttons and the sticker test the pointer against it,
 * and the locator reports its centre. Labels only hold what the text and interactable lookups
 * return. Results show as log lines, stored prefs, scene loads and moved rects.
 */
#include "scenario_host/TestScenes.h"

#include "platform/core/Application.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/ScreenLocator.h"
#include "platform/input/UiQueries.h"
#include "platform/prefs/Prefs.h"

#include <string>

namespace scenario_host {
namespace {

using platform::Component;
using platform::GameObject;
using platform::Input;
using platform::Log;
using platform::Vector2;

// A rect in screen pixels (origin bottom-left) standing in for what the UI will draw.
class ScreenRect : public Component {
public:
    float x = 0, y = 0, w = 0, h = 0;
    /// Something drawn above covers it.
    bool covered = false;

    Vector2 centre() const { return {x + w / 2, y + h / 2}; }
    // Edges count as inside on all four sides: a rect with x 170 and w 200 takes 170 to 370
    // inclusive.
    bool contains(Vector2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

class Label : public Component {
public:
    std::string text;
    bool interactable = true;
};

// Pressed and released inside its rect, as a button is clicked.
class Clickable : public Component {
protected:
    // Call this once per frame from update(), since it carries the press over to the release in
    // armed_. The object must also have a ScreenRect, which is used without a null check. The
    // press is handled before the release, so both arriving in one frame still make a click.
    bool clicked() {
        const ScreenRect* rect = gameObject().getComponent<ScreenRect>();
        if (Input::pointerDown()) {
            // Every new press decides afresh, so one that starts outside the rect can't become a
            // click by sliding in.
            armed_ = rect->contains(Input::pointerPosition());
        }
        const bool up = Input::pointerUp();
        // Worked out before armed_ is cleared below; the other way round no release would ever
        // count.
        const bool hit = up && armed_ && rect->contains(Input::pointerPosition());
        if (up) {
            armed_ = false;
        }
        return hit;
    }

private:
    bool armed_ = false;
};

class SceneButton : public Clickable {
public:
    int scene = 0;

protected:
    void update() override {
        if (clicked()) {
            platform::SceneManager::loadScene(scene);
        }
    }
};

class PrefToggle : public Clickable {
public:
    std::string key;

protected:
    void update() override {
        if (clicked()) {
            // Any nonzero value turns to 0, so a click leaves either 0 or 1 stored.
            const int value = platform::Prefs::getInt(key) == 0 ? 1 : 0;
            platform::Prefs::setInt(key, value);
            Log::info(key + " toggled to " + std::to_string(value));
        }
    }
};

// Follows the held pointer once grabbed; dropping it over the bin says so.
class Sticker : public Component {
protected:
    void update() override {
        ScreenRect* rect = gameObject().getComponent<ScreenRect>();
        const Vector2 p = Input::pointerPosition();
        if (Input::pointerDown() && rect->contains(p)) {
            grabbed_ = true;
        }
        if (!grabbed_) {
            return;
        }
        // Centres the rect on the pointer: with the pointer at 450,150 an 80 by 80 sticker goes to
        // 410,110. This also runs in the release frame, so the sticker ends where it was dropped.
        rect->x = p.x - rect->w / 2;
        rect->y = p.y - rect->h / 2;
        if (Input::pointerUp()) {
            grabbed_ = false;
            const GameObject* bin = GameObject::find("Bin");
            // The pointer decides, not the sticker's rect, so a sticker that merely overlaps the
            // bin's edge is not a drop.
            if (bin != nullptr && bin->getComponent<ScreenRect>()->contains(p)) {
                Log::info("sticker dropped in bin");
            }
        }
    }

private:
    bool grabbed_ = false;
};

class DeviceListener : public Component {
public:
    void onApplicationFocus(bool focused) override { Log::info(focused ? "focus gained" : "focus lost"); }

protected:
    void update() override {
        if (Input::backKeyDown()) {
            Log::info("back pressed");
        }
        // Exactly two touches are needed, and the flag is never reset, so the line is logged once
        // per listener however often two fingers return.
        if (Input::touchCount() == 2 && !sawTwo_) {
            sawTwo_ = true;
            Log::info("two fingers");
        }
    }

private:
    bool sawTwo_ = false;
};

class Timer : public Component {
protected:
    void start() override { startedAt_ = platform::Time::timeAsDouble(); }
    void update() override {
        // The small slack lets a sum of frame times that rounds to just under a second, such as
        // 0.9999999, still count in that frame.
        if (!done_ && platform::Time::timeAsDouble() - startedAt_ >= 1.0 - 1e-6) {
            done_ = true;
            Log::info("one second passed");
        }
    }

private:
    double startedAt_ = 0;
    bool done_ = false;
};

// With the setting test.quitAfterSeconds above 0, stores "quitAsked" = 1 and quits the game once that
// much game time has passed since it started, as the game's own quit does.
class Quitter : public Component {
protected:
    void start() override {
        // Read once here, so a later change of the setting has no effect on this object.
        after_ = platform::BuildSettings::getFloat("test.quitAfterSeconds");
        startedAt_ = platform::Time::timeAsDouble();
    }
    void update() override {
        if (after_ > 0 && !asked_ && platform::Time::timeAsDouble() - startedAt_ >= after_ - 1e-6) {
            // Set before quitting so that further updates can't ask again; the pref is likewise
            // stored before the quit is requested.
            asked_ = true;
            platform::Prefs::setInt("quitAsked", 1);
            platform::Application::quit();
        }
    }

private:
    float after_ = 0;
    double startedAt_ = 0;
    bool asked_ = false;
};

// Returns the new object so that callers can add a label and scripts, which rely on the rect being
// there already.
GameObject* rectObject(platform::Scene& scene, const std::string& name, platform::Transform* parent, float x, float y,
                       float w, float h) {
    GameObject* o = scene.createObject(name, parent);
    auto* rect = o->addComponent<ScreenRect>();
    rect->x = x;
    rect->y = y;
    rect->w = w;
    rect->h = h;
    return o;
}

void label(GameObject* o, std::string text, bool interactable = true) {
    auto* l = o->addComponent<Label>();
    l->text = std::move(text);
    l->interactable = interactable;
}

void buildMenu(platform::Scene& scene) {
    GameObject* canvas = scene.createObject("Canvas");
    platform::Transform* ui = &canvas->transform();

    GameObject* play = rectObject(scene, "PlayButton", ui, 170, 600, 200, 80);
    label(play, "Play");
    // The number is an index into the table from testScenes(), where 1 is the play scene;
    // reordering that table means changing this and the HomeButton's 0.
    play->addComponent<SceneButton>()->scene = 1;

    // Has no click script, so pressing it does nothing; its label answers that it is not
    // interactable.
    label(rectObject(scene, "LockedButton", ui, 170, 480, 200, 80), "Locked", false);

    GameObject* sound = rectObject(scene, "SoundToggle", ui, 170, 360, 200, 80);
    label(sound, "Sound");
    sound->addComponent<PrefToggle>()->key = "Sound";

    rectObject(scene, "Sticker", ui, 40, 100, 80, 80)->addComponent<Sticker>();
    rectObject(scene, "Bin", ui, 400, 100, 100, 100);

    GameObject* overlay = rectObject(scene, "Overlay", ui, 0, 0, 540, 960);
    label(overlay, "Hidden");
    // Covers the full 540 by 960 area but starts inactive.
    overlay->setActive(false);

    GameObject* listeners = scene.createObject("Listeners");
    listeners->addComponent<DeviceListener>();
    listeners->addComponent<Timer>();
    listeners->addComponent<Quitter>();
}

void buildPlay(platform::Scene& scene) {
    GameObject* canvas = scene.createObject("Canvas");
    GameObject* home = rectObject(scene, "HomeButton", &canvas->transform(), 20, 860, 80, 80);
    label(home, "Home");
    home->addComponent<SceneButton>()->scene = 0;
}

// Each lookup gives nullopt for an object that lacks the component it reads, which keeps "no
// answer" apart from answers such as false or an empty text.
void registerAnswers() {
    platform::ScreenLocator::add("test rect", [](GameObject& o) -> std::optional<platform::LocatedPoint> {
        const ScreenRect* rect = o.getComponent<ScreenRect>();
        if (rect == nullptr) {
            return std::nullopt;
        }
        const Vector2 c = rect->centre();
        // Only the centre is judged, and the far edges are excluded: on a screen 540 wide, a
        // centre at x 539 is on screen and one at 540 is not.
        const bool onScreen = c.x >= 0 && c.y >= 0 && c.x < static_cast<float>(platform::Screen::width()) &&
                              c.y < static_cast<float>(platform::Screen::height());
        return platform::LocatedPoint{c, onScreen, !rect->covered};
    });
    platform::UiQueries::addInteractable("test label", [](GameObject& o) -> std::optional<bool> {
        const Label* l = o.getComponent<Label>();
        return l == nullptr ? std::nullopt : std::optional<bool>(l->interactable);
    });
    platform::UiQueries::addText("test label", [](GameObject& o) -> std::optional<std::string> {
        const Label* l = o.getComponent<Label>();
        return l == nullptr ? std::nullopt : std::optional<std::string>(l->text);
    });
}

} // namespace

std::vector<platform::SceneEntry> testScenes() {
    registerAnswers();
    return {{"menu", buildMenu}, {"play", buildPlay}};
}

} // namespace scenario_host
