// The wet slime shader on the headless renderer: its highlights come from the mesh's normals (so they
// slide over a dent when a deformer recomputes them), it shows every light while the lit shader keeps the
// main one alone, and each optional term shows only when a material switches it on.

#include "platform/render/RenderTestScene.h"
#include "platform/render/SlimeSurface.h"

#include "assets/PrimitiveMeshes.h"

#include <cmath>
#include <string>

using platform::Color;
using platform::GameObject;
using platform::MaterialPtr;
using platform::ShaderKind;
using platform::Vector3;
using render_test::kHeight;
using render_test::kWidth;

namespace {

class SlimeShader : public render_test::RenderTest {
protected:
    // Fields that a caller leaves out of `surface` keep the defaults of SlimeSurfaceDef, so a test
    // that wants a term gone has to set it to 0 itself.
    static MaterialPtr slime(const platform::SlimeSurfaceDef& surface) {
        auto material = std::make_shared<platform::Material>("slime", ShaderKind::Slime);
        platform::applySlimeSurface(*material, surface);
        return material;
    }

    // `travel` is the direction in which the light goes, not where it comes from: {0, 0, 1} shines
    // away from the camera, onto the surfaces that face it.
    static GameObject* light(const char* name, Vector3 travel, float intensity) {
        GameObject* object = GameObject::create(name);
        object->transform().setRotation(platform::Quaternion::lookRotation(travel));
        object->addComponent<platform::Light>()->setIntensity(intensity);
        return object;
    }

    // The column of the brightest pixel on the middle row.
    static int brightestColumn(const platform::Texture& frame) {
        // The strict comparison keeps the leftmost of equally bright columns. Starting below zero
        // means that column 0 is taken first, so a fully black row answers 0.
        int best = 0;
        float brightest = -1.0f;
        for (int x = 0; x < kWidth; ++x) {
            const Color c = frame.getPixel(x, kHeight / 2);
            if (c.r + c.g + c.b > brightest) {
                brightest = c.r + c.g + c.b;
                best = x;
            }
        }
        return best;
    }

    // A plain sum of the channels, so a difference of 0.1 may come from one channel or be spread
    // over all three.
    static float brightness(Color c) { return c.r + c.g + c.b; }
};

TEST_F(SlimeShader, HighlightsFollowTheNormalsNotThePositions) {
    addCamera(Color::black());
    light("Key", {0, 0, 1}, 1.0f); // from behind the camera, straight on
    // Rim and reflection are off because they could brighten other parts of the ball; the specular
    // terms stay at their defaults to form the highlight.
    GameObject* ball = addMesh("Ball", slime::assets::makeSphere(32, 24),
                               slime({.color = {0.3f, 0.3f, 0.3f, 1.0f}, .rim = 0, .reflection = 0}));
    ball->transform().setLocalScale({3, 3, 3});
    const int before = brightestColumn(*draw());
    EXPECT_NEAR(before, kWidth / 2, 2) << "a head-on light shines back from the middle";

    // Turn every normal 20 degrees about y without moving a vertex, as a dent does to its rim: the
    // highlight must move to where the normals now face the light.
    platform::Mesh& mesh = *ball->getComponent<platform::MeshFilter>()->mesh();
    // After the turn, the normal that faces the light sits where the old normal pointed 20 degrees
    // the other way, so the highlight slides sideways although the outline stays.
    const platform::Quaternion turn = platform::Quaternion::euler(0, 20, 0);
    // The loop variable is a reference into the mesh's own normals, so the assignment edits them
    // in place over the full vertex range.
    for (platform::Vector3& n : mesh.editNormals(0, mesh.vertexCount())) {
        n = turn * n;
    }
    const int after = brightestColumn(*draw());
    // The limit of 4 columns is twice the tolerance of 2 allowed for the first position. The
    // direction of the shift is left open.
    EXPECT_GE(std::abs(after - before), 4) << "the highlight stayed at column " << before;
}

TEST_F(SlimeShader, VertexColoursTintTheBody) {
    addCamera(Color::black());
    light("Key", {0, 0, 1}, 1.0f);
    platform::MeshPtr mesh = render_test::quad(3, 3);
    // One colour per vertex, the same on all four, so the tint is even over the quad. Green leads
    // red by 0.7 and blue by 0.6 here, which leaves room for shading above the 0.3 asked for
    // below.
    mesh->setColors(std::vector<Color>(4, {0.2f, 0.9f, 0.3f, 1.0f}));
    // The highlight, rim, reflection and translucency terms are zeroed, so they cannot cover the
    // tint at the centre pixel.
    addMesh("Quad", mesh, slime({.specular = 0, .sharpSpecular = 0, .rim = 0, .reflection = 0, .translucency = 0}));
    const Color centre = draw()->getPixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.g, centre.r + 0.3f);
    EXPECT_GT(centre.g, centre.b + 0.3f);
}

TEST_F(SlimeShader, ShowsEveryLightWhileLitSurfacesKeepTheMainOne) {
    addCamera(Color::black());
    light("Key", {0, 0, 1}, 1.0f);
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // new one has to go in its proper place.
    const platform::SlimeSurfaceDef plain{.color = {0.5f, 0.5f, 0.5f, 1.0f},
                                          .specular = 0,
                                          .sharpSpecular = 0,
                                          .rim = 0,
                                          .reflection = 0,
                                          .translucency = 0};
    addMesh("Slime", slime::assets::makeSphere(), slime(plain), {-1.2f, 0, 0})->transform().setLocalScale({2, 2, 2});
    auto lit = platform::makeMaterial("Lit", ShaderKind::Lit, {0.5f, 0.5f, 0.5f, 1.0f});
    // The lit material loses its highlight and rim as well, which leaves two plainly shaded balls
    // to compare.
    lit->setFloat("_Specular", 0);
    lit->setFloat("_Rim", 0);
    addMesh("Lit", slime::assets::makeSphere(), lit, {1.2f, 0, 0})->transform().setLocalScale({2, 2, 2});
    // The slime ball stands left at x = -1.2 and the lit one right at 1.2; columns 4 and 34 each
    // fall on one of them.
    const int slimeX = 4; // the slime's left side, which the side light faces
    const int litX = kWidth / 2 + 10;
    const platform::TexturePtr one = draw();

    // At 0.6 against 1.0, Key has to remain the main light, or the lit ball would change too. The
    // light is added between the two draws, so it is the only difference between the frames.
    light("Side", {1, 0, 0.2f}, 0.6f); // weaker, from the left
    const platform::TexturePtr two = draw();
    EXPECT_GT(brightness(two->getPixel(slimeX, kHeight / 2)), brightness(one->getPixel(slimeX, kHeight / 2)) + 0.1f);
    // Exact equality is meant: the second light must not reach the lit shader at all, while the
    // slime must gain more than 0.1.
    EXPECT_EQ(two->getPixel(litX, kHeight / 2), one->getPixel(litX, kHeight / 2));
}

TEST_F(SlimeShader, EachOptionalTermShowsOnlyWhenSwitchedOn) {
    struct Case {
        const char* term;
        platform::SlimeSurfaceDef surface;
    };
    // Translucency is 0 here so that the edge case can bring it in together with its colour. Each
    // variant is a copy of this base with its own term added.
    const platform::SlimeSurfaceDef base{.color = {0.9f, 0.4f, 0.6f, 1.0f}, .translucency = 0};
    platform::SlimeSurfaceDef edge = base;
    edge.edgeColor = {0.2f, 0.4f, 1.0f, 1.0f};
    edge.translucency = 0.8f;
    platform::SlimeSurfaceDef glitter = base;
    glitter.glitter = 1.0f;
    glitter.glitterDensity = 10.0f;
    platform::SlimeSurfaceDef bands = base;
    bands.bands = 1.0f;
    const Case cases[] = {{"edge tint", edge}, {"glitter", glitter}, {"bands", bands}};

    addCamera(Color::black());
    light("Key", {0.3f, -0.5f, 1}, 1.0f);
    GameObject* ball = addMesh("Ball", slime::assets::makeSphere(32, 24), slime(base));
    ball->transform().setLocalScale({3.5f, 3.5f, 3.5f});
    const platform::TexturePtr plain = draw();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        // Only the material changes between draws. Ball, light and camera stay as they were for
        // the plain frame, so a differing pixel comes from the term under test.
        ball->getComponent<platform::MeshRenderer>()->setSharedMaterial(slime(c.surface));
        const platform::TexturePtr shown = draw();
        int changed = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Color a = plain->getPixel(x, y);
                const Color b = shown->getPixel(x, y);
                // A pixel counts when its three channel differences add up to more than 0.1: 0.04
                // in each gives 0.12 and counts. The sum is compared first and ?: then yields 1 or
                // 0.
                changed += std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 0.1f ? 1 : 0;
            }
        }
        // 20 of the 3840 pixels are enough, since a term such as glitter may touch only small
        // spots.
        EXPECT_GE(changed, 20);
    }
}

} // namespace
