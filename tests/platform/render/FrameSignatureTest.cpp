/*
 * Checks that a frame's signature stays the same while the picture does and changes when something
 * visible changes. The fixture builds a small scene through the engine's scene table, and each
 * test steps frames and compares the values sign returns. Loading a scene runs build again, which
 * points the shared members at new objects, so pointers taken before a load must not be used after
 * it. The texture is made once and outlives those loads.
 */
#include "platform/render/FrameSignature.h"

#include "platform/render/RenderTestScene.h"

#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <functional>

using platform::Color;
using platform::GameObject;
using platform::RectDef;

namespace {

// Writes the same position and the same first vertex every frame, as a deformer at rest may: touching a
// value without changing it is no change on screen.
class SamePlace : public platform::Component {
protected:
    // Vertex 0 is rewritten with whatever it holds at that moment, so an edit made by a test
    // survives this component.
    void update() override {
        transform().setLocalPosition({0.5f, 0, 0});
        if (auto* filter = gameObject().getComponent<platform::MeshFilter>();
            filter != nullptr && filter->sharedMesh() != nullptr) {
            platform::Mesh& mesh = *filter->sharedMesh();
            mesh.setVertex(0, mesh.vertices()[0]);
        }
    }
};

// A small scene with one of everything the renderer reads; no GL is needed to sign a frame.
class FrameSignatureTest : public testing_support::EngineTest {
protected:
    FrameSignatureTest() {
        platform::Screen::setSize(render_test::kWidth, render_test::kHeight);
        // Must be in the library before a scene is built, because build refers to it by name. The
        // member paint is a plain pointer and owns nothing.
        auto texture = std::make_shared<platform::Texture>("test/paint", 4, 4, Color::white());
        platform::TextureLibrary::add(texture);
        paint = texture.get();
        engine.setSceneTable({{"one", [this](platform::Scene&) { build(Color::blue()); }},
                              {"two", [this](platform::Scene&) { build(Color::green()); }}});
        // The load is only requested here; the frames that follow carry it out, and until then the
        // scene pointers are null.
        engine.requestSceneLoad(0);
        frames(2);
    }

    // Runs once per scene load and refills the members. The two scenes differ only in this
    // background colour, so the scene load case rests on that colour.
    void build(Color background) {
        GameObject* eye = GameObject::create("Camera");
        eye->transform().setPosition({0, 0, -5});
        camera = eye->addComponent<platform::Camera>();
        camera->setBackgroundColor(background);
        GameObject::create("Key")->addComponent<platform::Light>();
        fill = GameObject::create("Fill")->addComponent<platform::Light>();
        fill->setIntensity(0.3f);
        material = platform::makeMaterial("Wall", platform::ShaderKind::Unlit, Color::red());
        material->setMainTexture("test/paint");
        wall = GameObject::create("Wall");
        wall->addComponent<SamePlace>();
        mesh = render_test::quad(2, 2);
        wall->addComponent<platform::MeshFilter>()->setSharedMesh(mesh);
        wall->addComponent<platform::MeshRenderer>()->setSharedMaterial(material);
        sparks = GameObject::create("Sparks")->addComponent<platform::ParticleSystem>();
        // Keeps the system idle until a test emits by itself; otherwise live particles would
        // change the signature of still frames.
        sparks->settings.playOnAwake = false;
        GameObject* canvas = GameObject::create("Canvas");
        canvas->addComponent<platform::RectTransform>();
        canvas->addComponent<platform::Canvas>();
        GameObject* panel = GameObject::create("Panel", &canvas->transform());
        panel->addComponent<platform::RectTransform>()->apply(RectDef::stretch(0, 0, 10, 10));
        image = panel->addComponent<platform::Image>();
        image->sprite = "test/paint";
        // A sliced image draws by its sprite's border, so the border case has something visible to
        // change.
        image->type = platform::ImageType::Sliced;
        GameObject* label = GameObject::create("Label", &canvas->transform());
        label->addComponent<platform::RectTransform>()->apply(RectDef::stretch(0, 40, 0, 0));
        text = label->addComponent<platform::Text>();
        text->text = "Play";
    }

    // Reads the screen size at each call, so a resize reaches the signature without further steps.
    std::uint64_t sign() { return signature.compute(engine, platform::Screen::width(), platform::Screen::height()); }

    platform::FrameSignature signature;
    platform::Camera* camera = nullptr;
    platform::Light* fill = nullptr;
    platform::MaterialPtr material;
    platform::MeshPtr mesh;
    GameObject* wall = nullptr;
    platform::ParticleSystem* sparks = nullptr;
    platform::Image* image = nullptr;
    platform::Text* text = nullptr;
    platform::Texture* paint = nullptr;
};

TEST_F(FrameSignatureTest, StillFramesSignAlikeEvenWhenValuesAreRewritten) {
    const std::uint64_t first = sign();
    for (int i = 0; i < 5; ++i) {
        frames(1);
        EXPECT_EQ(sign(), first) << "frame " << i;
    }
}

// The lambdas capture the fixture and not the objects, so they follow its pointers to the scene
// loaded just before they run.
struct ChangeCase {
    const char* what;
    std::function<void()> change;
};

TEST_F(FrameSignatureTest, EveryKindOfChangeOnScreenChangesTheSignatureOnce) {
    const ChangeCase cases[] = {
        {"a mesh edit through its dirty ranges",
         [this] {
             // SamePlace writes this vertex again in the next frame, but with the new value, so
             // the change stays.
             mesh->setVertex(0, {-2, -2, 0});
         }},
        {"a material colour", [this] { material->setColor(Color::white()); }},
        {"a texture repainted", [this] { paint->setPixel(1, 1, Color::black()); }},
        {"a sprite's border",
         [this] {
             paint->setBorder({1, 1, 1, 1});
         }},
        {"an object hidden", [this] { wall->setActive(false); }},
        {"an object destroyed", [this] { platform::destroy(wall); }},
        {"the camera turned",
         [this] {
             camera->transform().setEulerAngles({0, 10, 0});
         }},
        {"a fill light turned (the slime shader shows it)",
         [this] {
             fill->transform().setEulerAngles({30, 60, 0});
         }},
        {"a UI colour", [this] { image->color = Color::green(); }},
        {"a UI fill",
         [this] {
             // The fill amount counts only for a filled image, so the type has to change with it.
             image->type = platform::ImageType::Filled;
             image->setFillAmount(0.5f);
         }},
        {"a text", [this] { text->text = "Stop"; }},
        {"the screen size", [] { platform::Screen::setSize(60, 80); }},
        {"a scene load", [this] { engine.requestSceneLoad(1); }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the case before: the size is set back and the reload replaces changed or
        // destroyed objects. Repainted pixels and the border stay in the texture, which is why the
        // signature to compare with is taken after the reload.
        platform::Screen::setSize(render_test::kWidth, render_test::kHeight);
        engine.requestSceneLoad(0);
        frames(2);
        const std::uint64_t before = sign();
        c.change();
        frames(1);
        const std::uint64_t after = sign();
        EXPECT_NE(after, before);
        // A change must count once. A signature that kept moving would make a resting scene look
        // as if it were still changing.
        frames(1);
        EXPECT_EQ(sign(), after) << "still again once the change is made";
    }
}

TEST_F(FrameSignatureTest, ATweenAndParticlesChangeEveryFrameWhileTheyRunAndNotAfter) {
    // The delay of 0.05 s is three frames of 1/60 s and the move of 0.1 s is six, which gives the
    // loop counts below.
    platform::Tween::moveLocalX(camera->transform(), 3.0f, 0.1f).setDelay(0.05f);
    std::uint64_t last = sign();
    frames(3);
    EXPECT_EQ(sign(), last) << "a tween waiting out its delay moves nothing";
    for (int i = 0; i < 6; ++i) {
        frames(1);
        const std::uint64_t now = sign();
        EXPECT_NE(now, last) << "frame " << i << " of the tween";
        last = now;
    }
    frames(1);
    EXPECT_EQ(sign(), last) << "the tween has ended";

    // A lifetime of 0.1 s is six frames. The loop looks at the first four, and the six frames
    // after it take the particles well past their end.
    sparks->settings.startLifetime = platform::FloatRange{0.1f};
    sparks->emit(3);
    for (int i = 0; i < 4; ++i) {
        frames(1);
        const std::uint64_t now = sign();
        EXPECT_NE(now, last) << "particles in flight, frame " << i;
        last = now;
    }
    frames(6);
    last = sign();
    frames(1);
    EXPECT_EQ(sign(), last) << "the particles have died";
}

TEST_F(FrameSignatureTest, AGlitterSlimeTwinklesEveryFrameAndAPlainOneRestsStill) {
    material->setShader(platform::ShaderKind::Slime);
    // Lets the new shader settle into the signature first, so the comparison below is between two
    // frames of the same look.
    frames(1);
    std::uint64_t last = sign();
    frames(1);
    EXPECT_EQ(sign(), last) << "a slime without glitter at rest is a still frame";

    material->setFloat("_Glitter", 1.0f);
    frames(1);
    // Taken again with the glitter already on, so the differences in the loop come from the
    // twinkle and not from setting the property.
    last = sign();
    for (int i = 0; i < 3; ++i) {
        frames(1);
        const std::uint64_t now = sign();
        EXPECT_NE(now, last) << "frame " << i << ": the glitter's twinkle would freeze in a still window";
        last = now;
    }
}

} // namespace
