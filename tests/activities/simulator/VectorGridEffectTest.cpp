/*
 * Puts decoration pieces on the simulated sheet through SetEffect and checks where they land, how
 * they follow the surface and how they go away, along with the sheet's normals, material and
 * texture. The tests tie a piece to its point by walking the grid and reading m_objEffect, and
 * reach the common parent by the name Effect. A picture index n is looked up in the shared
 * TextureLibrary as effect followed by n, so the fixture fills that library first and empties it
 * afterwards. A push shows in positions and normals only once a frame has run.
 */
#include "activities/simulator/SheetFixture.h"

#include "../ExpectNear.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <memory>
#include <set>
#include <string>

using platform::Color;
using platform::GameObject;
using platform::Log;
using platform::Vector3;
using slime::VectorGrid;

namespace {

GameObject* makePiece(platform::Scene& scene) {
    return sheet_test::makeQuadPiece(scene, 0.1f);
}

class VectorGridEffect : public sheet_test::SheetTest {
protected:
    void SetUp() override {
        sheet_test::SheetTest::SetUp();
        // Index 2 is the picture the tests count on finding; index 7 has to stay unregistered for
        // the missing-picture test.
        platform::TextureLibrary::add(std::make_shared<platform::Texture>("effect2", 4, 4, Color::white()));
    }
    void TearDown() override {
        // Both libraries are shared by the whole process, so an entry left here would still be
        // found by the next test.
        platform::TextureLibrary::clear();
        platform::MaterialLibrary::clear();
        sheet_test::SheetTest::TearDown();
    }

    VectorGrid& decorated() {
        return makeSheet([](VectorGrid& g) {
            g.m_EffectTemplate = makePiece;
            g.m_CalculateNormals = true;
        });
    }

    // Counts the roots by walking the objects, because GameObject::find hands back a single object
    // and could not show that two roots exist side by side.
    static int activeEffectRoots() {
        int n = 0;
        platform::Engine::current().forEachObject(
            [&](GameObject* o) {
                n += o->name() == "Effect" ? 1 : 0;
                return true;
            },
            false);
        return n;
    }
};

TEST_F(VectorGridEffect, PiecesLandOnFreePointsWithThePictureAndCyclingTints) {
    struct Case {
        bool full;
        int firstRow;
    };
    // The division is in whole numbers: 16 / 3 = 5, so on the 16-row sheet a partial decoration
    // must leave rows 0 to 4 bare.
    for (const Case c : {Case{false, 16 / 3}, Case{true, 0}}) {
        VectorGrid& grid = decorated();
        grid.SetEffect(2, c.full);
        const std::vector<GameObject*> pieces = grid.effectPieces();
        ASSERT_FALSE(pieces.empty());
        EXPECT_LE(pieces.size(), 30u);
        GameObject* root = GameObject::find("Effect");
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->transform().childCount(), static_cast<int>(pieces.size()));
        const char* tints[3] = {"#898A5E5A", "#8910575A", "#1E92E55A"}; // second, third, first
        std::set<int> points;
        // Starts one past the last row, so the first piece found lowers it.
        int lowest = grid.height();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            auto* renderer = pieces[i]->getComponent<platform::MeshRenderer>();
            EXPECT_EQ(renderer->material()->mainTexture(), "effect2");
            EXPECT_EQ(renderer->material()->getColor("_TintColor"), *Color::parse(tints[i % 3])) << i;
            EXPECT_EQ(pieces[i]->transform().parent(), &root->transform());
            for (int x = 0; x < grid.width(); ++x) {
                for (int y = 0; y < grid.height(); ++y) {
                    if (grid.point(x, y).m_objEffect.get() == pieces[i]) {
                        // The key x * height + y is unique for a point. If two pieces were given
                        // the same point, its m_objEffect could name just one of them, and the set
                        // would end up smaller than the list of pieces.
                        points.insert(x * grid.height() + y);
                        lowest = std::min(lowest, y);
                    }
                }
            }
        }
        EXPECT_EQ(points.size(), pieces.size()) << "one piece per point";
        if (c.full) {
            EXPECT_LT(lowest, 16 / 3) << "the whole sheet is used";
        } else {
            EXPECT_GE(lowest, c.firstRow) << "the lowest third stays bare";
        }
        grid.SetEffect(-1, false);
        // The old sheet has to be gone before the next case, which finds its root by the same
        // name; the frame lets the destruction finish.
        platform::destroy(&grid.gameObject());
        frames(1);
    }
}

TEST_F(VectorGridEffect, ANegativeIndexRemovesTheDecorationAndPlacesNothing) {
    VectorGrid& grid = decorated();
    grid.SetEffect(2, true);
    grid.SetEffect(2, true);
    EXPECT_EQ(activeEffectRoots(), 1) << "a new decoration replaces the old one at once";
    // Taken while the pieces still exist. The root can no longer be found right after SetEffect,
    // but the object count is compared only after a frame, when the destroyed objects have left
    // the engine.
    const int before = engine.objectCount();
    grid.SetEffect(-1, true);
    EXPECT_EQ(GameObject::find("Effect"), nullptr);
    EXPECT_TRUE(grid.effectPieces().empty());
    frames(1);
    EXPECT_LT(engine.objectCount(), before) << "the old pieces are destroyed";
    EXPECT_EQ(grid.point(4, 8).m_objEffect.get(), nullptr);
}

TEST_F(VectorGridEffect, PiecesRideTheSurfaceFacingAgainstItsNormal) {
    VectorGrid& grid = decorated();
    // Moved before the decoration is made, so the root has to take over the sheet's position
    // rather than sit at the origin.
    grid.gameObject().transform().setPosition({0.5f, -0.25f, 2});
    grid.SetEffect(2, true);
    const Vector3 at = grid.gameObject().transform().transformPoint(grid.point(4, 8).m_OriginalPosition);
    for (int i = 0; i < 5; ++i) {
        grid.AddGridForce(at, at, -1, 0.5f, Color::white(), false);
        frames(1);
    }
    GameObject* root = GameObject::find("Effect");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->transform().position(), (Vector3{0.5f, -0.25f, 2}));
    const std::vector<Vector3>& normals = grid.mesh()->normals();
    bool tilted = false;
    for (int x = 0; x < grid.width(); ++x) {
        for (int y = 0; y < grid.height(); ++y) {
            GameObject* piece = grid.point(x, y).m_objEffect.get();
            if (piece == nullptr) {
                continue;
            }
            // A piece floats 0.2 in front of its point, toward -z, which is the side the flat
            // sheet faces. The offset is in the sheet's own space, hence the comparison with
            // localPosition.
            const Vector3 expected = grid.point(x, y).m_Position + Vector3{0, 0, -0.2f};
            EXPECT_EQ(piece->transform().localPosition(), expected);
            const Vector3 forward = piece->transform().forward();
            // The flat sheet's normal is (0, 0, -1) and an unturned piece looks along +z, so
            // forward must match the negated normal; a dot product of 1 means the two unit vectors
            // coincide.
            const Vector3 against = normals[x * grid.height() + y] * -1.0f;
            EXPECT_NEAR(Vector3::dot(forward, against), 1.0f, 1e-4f) << x << ", " << y;
            // An unturned piece has forward (0, 0, 1) and a sum of 0. Without this check the loop
            // would also pass on a sheet that had stayed flat.
            tilted = tilted || std::abs(forward.x) + std::abs(forward.y) > 0.05f;
        }
    }
    EXPECT_TRUE(tilted) << "the dent turns the pieces near it";
}

TEST_F(VectorGridEffect, PiecesStayOnASheetThatIsScaledTurnedAndMoved) {
    VectorGrid& grid = decorated();
    platform::Transform& sheet = grid.gameObject().transform();
    sheet.setPosition({0.1f, 0.2f, 1});
    sheet.setLocalScale({0.25f, 0.25f, 0.25f});
    grid.SetEffect(0, true);
    sheet.setPosition({-0.3f, 0.4f, 2}); // moved and turned after the pieces were made
    sheet.setEulerAngles({0, 0, 30});
    frames(1);
    ASSERT_FALSE(grid.effectPieces().empty());
    for (int x = 0; x < grid.width(); ++x) {
        for (int y = 0; y < grid.height(); ++y) {
            GameObject* piece = grid.point(x, y).m_objEffect.get();
            if (piece == nullptr) {
                continue;
            }
            // The offset goes through the sheet's transform with the point, so at scale 0.25 the
            // piece floats 0.2 x 0.25 = 0.05 in front in world units.
            const Vector3 onSheet = sheet.transformPoint(grid.point(x, y).m_Position + Vector3{0, 0, -0.2f});
            SCOPED_TRACE("piece at " + std::to_string(x) + "," + std::to_string(y));
            softbody_test::expectNear(piece->transform().position(), onSheet);
            EXPECT_NEAR(piece->transform().lossyScale().x, 0.25f, 1e-6f) << "drawn at the sheet's scale";
        }
    }
}

TEST_F(VectorGridEffect, MissingTemplateOrPictureIsAnErrorLineNotACrash) {
    VectorGrid& grid = makeSheet();
    // No template has been set on this sheet, so there is nothing to build pieces from and none
    // are placed.
    grid.SetEffect(1, true);
    EXPECT_TRUE(Log::hasLine("no decoration template"));
    EXPECT_TRUE(grid.effectPieces().empty());
    grid.m_EffectTemplate = makePiece;
    // A missing picture is milder than a missing template: the error is logged, yet the pieces are
    // still placed.
    grid.SetEffect(7, true);
    EXPECT_TRUE(Log::hasLine("no picture Textures/effect7"));
    ASSERT_FALSE(grid.effectPieces().empty());
    EXPECT_EQ(grid.effectPieces()[0]->getComponent<platform::MeshRenderer>()->material()->mainTexture(), "");
}

TEST_F(VectorGridEffect, NormalsFollowTheDentOnlyWhenAsked) {
    for (const bool calculate : {true, false}) {
        VectorGrid& grid = makeSheet([&](VectorGrid& g) { g.m_CalculateNormals = calculate; });
        const Vector3 at = grid.point(4, 8).m_OriginalPosition;
        grid.AddGridForce(at, at, -1, 0.5f, Color::white(), false);
        frames(1);
        // Columns 3 and 5 flank the pushed column 4. The push lifts columns 2, 3 and 4 to about z
        // 0.46, 0.49 and 0.5, a slope near 0.04 / 0.2 = 0.2 at column 3, so its normal leans to
        // about x = 0.2; column 5 mirrors it.
        const Vector3 left = grid.mesh()->normals()[3 * 16 + 8];
        const Vector3 right = grid.mesh()->normals()[5 * 16 + 8];
        if (calculate) {
            EXPECT_GT(left.x, 0.05f) << "left of the dent the surface turns toward it";
            EXPECT_LT(right.x, -0.05f);
            EXPECT_NEAR(left.magnitude(), 1.0f, 1e-5f);
        } else {
            EXPECT_NEAR(left.z, -1.0f, 1e-5f) << "the built normals stay";
        }
        platform::destroy(&grid.gameObject());
        frames(1);
    }
}

TEST_F(VectorGridEffect, MaterialAndTextureChangeOnlyToAssetsThatExist) {
    VectorGrid& grid = makeSheet();
    auto* renderer = grid.gameObject().getComponent<platform::MeshRenderer>();
    platform::MaterialPtr food = platform::makeMaterial("food");
    platform::MaterialLibrary::add(food);
    grid.ChangeMaterial("food");
    EXPECT_EQ(renderer->sharedMaterial(), food);
    grid.ChangeMaterial("nothing");
    EXPECT_EQ(renderer->sharedMaterial(), food);
    EXPECT_TRUE(Log::hasLine("no material Materials/nothing"));

    auto picture = std::make_shared<platform::Texture>("gallery pick", 8, 8, Color::white());
    // SetTexture also registers a picture whose name is still free, which is why the library can
    // find it afterwards.
    grid.SetTexture(picture);
    EXPECT_EQ(renderer->material()->mainTexture(), "gallery pick");
    EXPECT_EQ(platform::TextureLibrary::findQuietly("gallery pick"), picture);
    EXPECT_EQ(food->mainTexture(), "") << "the asset itself is left alone";

    // The fixture already registered a different texture as effect2, so this one is refused and
    // the earlier picture stays on the renderer.
    grid.SetTexture(std::make_shared<platform::Texture>("effect2", 8, 8, Color::black()));
    EXPECT_EQ(renderer->material()->mainTexture(), "gallery pick") << "a name the game's picture holds";
    EXPECT_TRUE(Log::hasLine("another texture is called effect2"));
    // A null texture is ignored and does not clear the picture.
    grid.SetTexture(nullptr);
    EXPECT_EQ(renderer->material()->mainTexture(), "gallery pick");
}

} // namespace
