/*
 * Draws small scenes into a frame and checks single pixels or the renderer's counters. The fixture
 * provides the camera, mesh and draw helpers; a test places its objects, draws, and reads the
 * centre, a corner or a projected world point. Unlit colours over a plain clear colour allow exact
 * comparisons, while lit and blended results get margins. Counters run on from one draw to the
 * next, so the upload test compares them with values saved from earlier draws.
 */
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTestScene.h"
#include "platform/render/SkinnedMeshRenderer.h"

#include "assets/PrimitiveMeshes.h"

using platform::Color;
using platform::GameObject;
using platform::ShaderKind;
using platform::Vector3;
using render_test::kHeight;
using render_test::kWidth;
using render_test::quad;

namespace {

class RenderPasses : public render_test::RenderTest {};

TEST_F(RenderPasses, LitBoxShowsItsColourOverTheCameraClearColour) {
    addCamera(Color::blue());
    GameObject* sun = GameObject::create("Sun");
    sun->transform().setEulerAngles({40, 30, 0});
    sun->addComponent<platform::Light>();
    addMesh("Box", slime::assets::makeBox(), platform::makeMaterial("Red", ShaderKind::Lit, Color::red()));

    const platform::TexturePtr frame = draw();
    // Fatal checks, since the pixel reads below need a frame of this size.
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->width(), kWidth);
    ASSERT_EQ(frame->height(), kHeight);
    const Color centre = frame->getPixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.r, 0.5f);
    // Shading changes the exact red, so the box only has to be clearly redder than it is green or
    // blue. The corners lie outside it and must hold the clear colour unchanged.
    EXPECT_GT(centre.r, centre.g + 0.3f);
    EXPECT_GT(centre.r, centre.b + 0.3f);
    EXPECT_EQ(frame->getPixel(0, 0), Color::blue());
    EXPECT_EQ(frame->getPixel(kWidth - 1, kHeight - 1), Color::blue());
}

TEST_F(RenderPasses, TheSideFacingTheLightIsBrighter) {
    addCamera(Color::black());
    GameObject* sun = GameObject::create("Sun");
    // Light travelling toward +x strikes the surfaces that face -x, which appear on the left of
    // the frame.
    sun->transform().setRotation(platform::Quaternion::lookRotation({1, 0, 0})); // shining toward +x
    sun->addComponent<platform::Light>();
    auto material = platform::makeMaterial("White", ShaderKind::Lit, Color::white());
    // Highlight and rim terms are switched off so that they cannot brighten the side turned away
    // and blur the difference.
    material->setFloat("_Specular", 0);
    material->setFloat("_Rim", 0);
    addMesh("Ball", slime::assets::makeSphere(), material)->transform().setLocalScale({3, 3, 3});

    const platform::TexturePtr frame = draw();
    const Color left = frame->getPixel(kWidth / 2 - 10, kHeight / 2);
    const Color right = frame->getPixel(kWidth / 2 + 10, kHeight / 2);
    EXPECT_GT(left.r, right.r + 0.3f) << "left " << left.r << ", right " << right.r;
}

TEST_F(RenderPasses, BackFacesAreCulledAlsoOnMirroredObjects) {
    struct Case {
        bool reversedWinding;
        float scaleX;
        bool visible;
    };
    // A mirror turns the winding on screen around but not the side a face looks to: culling must follow.
    const Case cases[] = {{false, 1, true}, {true, 1, false}, {false, -1, true}, {true, -1, false}};
    addCamera(Color::blue());
    GameObject* shown = addMesh("Quad", quad(), platform::makeMaterial("Green", ShaderKind::Unlit, Color::green()));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reversed " << c.reversedWinding << ", scale x " << c.scaleX);
        // The same object is reused, so each pass sets both the mesh and the scale and nothing
        // carries over from the row before.
        shown->getComponent<platform::MeshFilter>()->setSharedMesh(quad(1, 1, c.reversedWinding));
        shown->transform().setLocalScale({c.scaleX, 1, 1});
        const Color centre = draw()->getPixel(kWidth / 2, kHeight / 2);
        EXPECT_EQ(centre, c.visible ? Color::green() : Color::blue());
    }
}

TEST_F(RenderPasses, TransparentSurfacesBlendBackToFrontAfterOpaqueOnes) {
    addCamera(Color::black());
    // Made nearest first, so scene order is the wrong drawing order for them.
    auto nearBlue = platform::makeMaterial("NearBlue", ShaderKind::Transparent, {0, 0, 1, 0.5f});
    // The half alphas make the result depend on the order. Far first gives (0.5, 0.5, 0), then
    // (0.25, 0.25, 0.5); near first would end at (0.5, 0.25, 0.25).
    auto farRed = platform::makeMaterial("FarRed", ShaderKind::Transparent, {1, 0, 0, 0.5f});
    addMesh("Near", quad(), nearBlue, {0, 0, -1});
    addMesh("Far", quad(), farRed, {0, 0, 0});
    // The opaque wall stands behind both and is made last, so drawing in scene order would put it
    // after the surfaces that have to blend over it.
    addMesh("Wall", quad(10, 10), platform::makeMaterial("Green", ShaderKind::Unlit, Color::green()), {0, 0, 1});

    // green, then red at half over it, then blue at half over that
    const Color centre = draw()->getPixel(kWidth / 2, kHeight / 2);
    EXPECT_NEAR(centre.r, 0.25f, 0.01f);
    EXPECT_NEAR(centre.g, 0.25f, 0.01f);
    EXPECT_NEAR(centre.b, 0.5f, 0.01f);
}

TEST_F(RenderPasses, HiddenThingsAreNotDrawn) {
    struct Case {
        const char* what;
        void (*hide)(GameObject&, platform::Camera&);
    };
    const Case cases[] = {
        {"inactive object", [](GameObject& o, platform::Camera&) { o.setActive(false); }},
        {"disabled renderer",
         [](GameObject& o, platform::Camera&) { o.getComponent<platform::MeshRenderer>()->setEnabled(false); }},
        {"layer outside the camera's mask",
         [](GameObject& o, platform::Camera& camera) {
             // Both steps are needed: the object moves to layer 5, and the mask keeps every bit
             // except bit 5.
             o.setLayer(5);
             camera.setCullingMask(~(1 << 5));
         }},
        {"behind the camera",
         [](GameObject& o, platform::Camera&) {
             o.transform().setPosition({0, 0, -8});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Camera* camera = addCamera(Color::blue());
        GameObject* box = addMesh("Box", quad(), platform::makeMaterial("Green", ShaderKind::Unlit, Color::green()));
        // The quad must show before it is hidden; otherwise the blue expected afterwards would
        // prove nothing.
        ASSERT_EQ(draw()->getPixel(kWidth / 2, kHeight / 2), Color::green());
        c.hide(*box, *camera);
        EXPECT_EQ(draw()->getPixel(kWidth / 2, kHeight / 2), Color::blue());
        // Every case builds its own camera and quad, so the old ones must go before the next case
        // draws.
        engine.clearAll();
    }
}

TEST_F(RenderPasses, ParticleBurstDrawsCameraFacingSprites) {
    addCamera(Color::black());
    GameObject* object = GameObject::create("Sparkles");
    auto* particles = object->addComponent<platform::ParticleSystem>();
    // Nothing is emitted automatically, so the 20 particles come from the emit() call alone, and
    // they exist at once without a frame being run.
    particles->settings.playOnAwake = false;
    particles->settings.startSpeed = 0;
    particles->settings.startSize = 1.5f;
    particles->settings.startColor = Color::yellow();
    // A point shape and zero speed keep all the sprites stacked at the centre, where the pixel is
    // read, and away from the corner.
    particles->settings.shape.type = platform::ParticleShapeType::Point;
    particles->emit(20);
    ASSERT_EQ(particles->particleCount(), 20);

    const platform::TexturePtr frame = draw();
    const Color centre = frame->getPixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.r, 0.8f);
    EXPECT_GT(centre.g, 0.8f);
    EXPECT_LT(centre.b, 0.1f);
    EXPECT_EQ(frame->getPixel(0, 0), Color::black());
}

TEST_F(RenderPasses, MeshesUploadOnlyWhatChanged) {
    addCamera();
    auto mesh = quad();
    addMesh("Soft", mesh, platform::makeMaterial("Green", ShaderKind::Unlit, Color::green()));
    draw();
    const platform::RenderStats first = renderer->stats();
    EXPECT_GT(first.meshFullWrites, 0);
    // Drawing clears the dirty ranges once the data is sent, which is what lets the next draw skip
    // the mesh.
    EXPECT_FALSE(mesh->isDirty());

    draw();
    EXPECT_EQ(renderer->stats().meshBufferWrites, first.meshBufferWrites) << "an unchanged mesh was sent again";

    // One changed vertex marks the range {2, 3}: one more buffer write, of a single position, and
    // no full write.
    mesh->setVertex(2, {0.6f, 0.6f, 0});
    draw();
    const platform::RenderStats moved = renderer->stats();
    EXPECT_EQ(moved.meshBufferWrites, first.meshBufferWrites + 1);
    EXPECT_EQ(moved.meshFullWrites, first.meshFullWrites);
    EXPECT_EQ(moved.meshBytes, first.meshBytes + sizeof(Vector3));

    // A new vertex count needs a bigger buffer: the vertices go whole.
    mesh->appendVertices(std::vector<Vector3>{{0, 0, 0}}, std::vector<Vector3>{{0, 0, -1}}, {}, {});
    draw();
    EXPECT_GT(renderer->stats().meshFullWrites, moved.meshFullWrites);
}

TEST_F(RenderPasses, SkinnedMeshDrawsItsBlendShapes) {
    addCamera(Color::blue());
    // A small quad off to the upper right that, at full weight, grows over the centre.
    auto mesh = std::make_shared<platform::Mesh>("corner");
    mesh->setVertices({{0.9f, 0.9f, 0}, {0.9f, 1.1f, 0}, {1.1f, 1.1f, 0}, {1.1f, 0.9f, 0}});
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    // The offsets come after the vertices because there must be one per vertex, and a later change
    // of the vertex count would drop the shape. At full weight the corners run from 0.9 - 2 = -1.1
    // to 1.1 + 2 = 3.1 on both axes, which covers the origin.
    mesh->addBlendShape("grow", {{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}});
    GameObject* object = GameObject::create("Skinned");
    auto* skinned = object->addComponent<platform::SkinnedMeshRenderer>();
    skinned->setSharedMesh(mesh);
    skinned->setSharedMaterial(platform::makeMaterial("Green", ShaderKind::Unlit, Color::green()));

    EXPECT_EQ(draw()->getPixel(kWidth / 2, kHeight / 2), Color::blue());
    // Weights run to 100, so this applies the offsets in full.
    skinned->setBlendShapeWeight(0, 100);
    EXPECT_EQ(draw()->getPixel(kWidth / 2, kHeight / 2), Color::green());
}

TEST_F(RenderPasses, CopiesOfAMeshInOneMaterialGoAsOneDrawEachInItsOwnPlace) {
    platform::Camera* camera = addCamera(Color::blue());
    // One mesh and one material object are shared by all the copies, which is what allows them to
    // go in a single draw.
    const platform::MeshPtr shared = quad(0.4f, 0.4f);
    const auto green = platform::makeMaterial("Green", ShaderKind::Unlit, Color::green());
    const Vector3 places[] = {{-0.8f, 0.8f, 0}, {0, 0, 0}, {0.8f, -0.8f, 0}};
    for (const Vector3& at : places) {
        addMesh("Copy", shared, green, at);
    }
    // A mirrored copy winds the other way and goes in a draw of its own; one far off screen is not drawn.
    addMesh("Mirrored", shared, green, {-0.8f, -0.8f, 0})->transform().setLocalScale({-1, 1, 1});
    addMesh("Aside", shared, green, {40, 0, 0});

    const platform::TexturePtr frame = draw();
    // One draw for the three plain copies and one for the mirrored copy, whose opposite winding
    // needs different culling.
    EXPECT_EQ(renderer->stats().drawCalls, 2);
    const auto pixelAt = [&](Vector3 world) {
        // Projecting the world point through the camera spares the test any fixed pixel positions;
        // the cast drops the fraction to name the pixel.
        const Vector3 p = camera->worldToScreenPoint(world);
        return frame->getPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    for (const Vector3& at : places) {
        SCOPED_TRACE(testing::Message() << "copy at " << at.x << ", " << at.y);
        EXPECT_EQ(pixelAt(at), Color::green());
    }
    EXPECT_EQ(pixelAt({-0.8f, -0.8f, 0}), Color::green());
    // Three corners and the middle are occupied. This fourth corner stays empty, so green here
    // would mean a copy drawn in the wrong place.
    EXPECT_EQ(pixelAt({0.8f, 0.8f, 0}), Color::blue()) << "no copy there";
}

TEST_F(RenderPasses, ObjectsWhollyOutsideTheViewAreNotDrawnAndThoseAtItsEdgeAre) {
    platform::Camera* camera = addCamera(Color::blue());
    const auto green = platform::makeMaterial("Green", ShaderKind::Unlit, Color::green());
    // A wide quad whose centre is off screen but whose edge reaches in.
    const Vector3 edge = camera->screenToWorldPoint({0.0f, kHeight / 2.0f, 5.0f});
    // The centre lies 0.9 beyond the border and half the width is 1, so a strip 0.1 wide is in
    // view. A test of the centre alone would drop this quad.
    addMesh("Reaching", quad(2.0f, 0.5f), green, {edge.x - 0.9f, 0, 0});
    addMesh("Behind", quad(), green, {0, 0, -8});
    addMesh("Beyond", quad(), green, {0, 0, 5000});

    const platform::TexturePtr frame = draw();
    // Only the reaching quad may cost a draw; one of the others lies behind the camera and the
    // other far beyond the view.
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_EQ(frame->getPixel(0, kHeight / 2), Color::green());
}

TEST_F(RenderPasses, TheRenderersOwnChoiceSmoothsEdgesAndLeavesFlatAreasAsDrawn) {
    addCamera(Color::blue());
    // The tilt makes the edges cut through pixels. Upright edges could fall exactly between pixels
    // and leave nothing to blend.
    addMesh("Tilted", quad(1.5f, 1.5f), platform::makeMaterial("Green", ShaderKind::Unlit, Color::green()))
        ->transform()
        .setEulerAngles({0, 0, 30});
    const auto mixedPixels = [](const platform::Texture& frame) {
        int mixed = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Color c = frame.getPixel(x, y);
                // Compares exactly, so any blend of the two colours counts, however slight.
                mixed += c != Color::green() && c != Color::blue() ? 1 : 0;
            }
        }
        return mixed;
    };
    EXPECT_EQ(mixedPixels(*draw()), 0) << "without smoothing every pixel is one or the other";

    // Four samples on a GPU; on a software rasteriser the edge filter.
    renderer->setSamples(-1);
    const platform::TexturePtr frame = draw();
    EXPECT_GT(mixedPixels(*frame), 20) << "the tilted edges are blended";
    // Smoothing may touch only the edges, so pixels well inside the quad and well outside it must
    // keep their exact colours.
    EXPECT_EQ(frame->getPixel(kWidth / 2, kHeight / 2), Color::green());
    EXPECT_EQ(frame->getPixel(1, 1), Color::blue());
}

} // namespace
