/*
 * Tests the sheet at two levels: as a VectorGrid component whose frames are run by an engine, and
 * as a bare SpringSheet driven by push and step. Points are stored column after column, so point
 * (x, y) has index x * height + y in the mesh and in the springs. A push changes acceleration,
 * damping and target colour at once, while positions and displayed colours follow in the next
 * frame. UIMain::m_bDown and UIMain::m_fUpDelay are shared state that decides whether the springs
 * act, so tests looping over several sheets put them back between cases.
 */
#include "activities/simulator/SheetFixture.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <cmath>
#include <string>

using platform::Color;
using platform::GameObject;
using platform::Log;
using platform::Vector3;
using slime::GridSpringType;
using slime::UIMain;
using slime::VectorGrid;

namespace {

// The tolerance holds for each axis separately, not for the distance between the two points.
void expectNear(Vector3 actual, Vector3 expected, const std::string& what, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Counts log lines that contain the text, so a line holding it twice counts once. Lines pile up
// until Log::clear, which a caller must run first to count one case alone.
int countLines(const std::string& text) {
    int n = 0;
    for (const auto& line : Log::lines()) {
        n += line.text.find(text) != std::string::npos ? 1 : 0;
    }
    return n;
}

class VectorGridBuild : public sheet_test::SheetTest {};

TEST_F(VectorGridBuild, WidthFollowsTheScreenInWholePoints) {
    struct Case {
        int screenWidth, screenHeight, gridHeight, width;
    };
    const Case cases[] = {
        {1920, 1080, 16, 28}, // 16:9 landscape: 16 x 16 / 9 = 28.4
        {540, 960, 16, 9},    // the portrait default
        {256, 448, 448, 256}, // the benchmark's sheet
    };
    for (const Case& c : cases) {
        // The screen has to be set before the sheet is made, since the width is worked out at
        // build time as screen width x grid height / screen height with the fraction dropped.
        platform::Screen::setSize(c.screenWidth, c.screenHeight);
        VectorGrid& grid = makeSheet([&](VectorGrid& g) { g.m_GridHeight = c.gridHeight; });
        EXPECT_EQ(grid.m_GridWidth, c.width) << c.screenWidth << " x " << c.screenHeight;
        EXPECT_EQ(grid.width(), c.width);
        EXPECT_EQ(grid.height(), c.gridHeight);
        EXPECT_EQ(grid.mesh()->vertexCount(), c.width * c.gridHeight);
        platform::destroy(&grid.gameObject());
        frames(1);
    }
}

TEST_F(VectorGridBuild, TooSmallASheetStaysEmptyWithOneErrorLine) {
    struct Case {
        int screenWidth, gridHeight;
    };
    // Each case leaves fewer than two points in some direction. A screen 1 wide gives 1 x 16 /
    // 960, which drops to width 0; the others fail by their height of 1, 0 or -4.
    for (const Case c : {Case{1, 16}, Case{540, 1}, Case{540, 0}, Case{540, -4}}) {
        Log::clear();
        platform::Screen::setSize(c.screenWidth, 960);
        VectorGrid& grid = makeSheet([&](VectorGrid& g) { g.m_GridHeight = c.gridHeight; });
        // The calls below must do nothing on the empty sheet, and neither they nor the ten frames
        // may repeat the error line.
        grid.AddGridForce({0, 0, 0}, {0, 0, 0}, -1, 0.5f, Color::white(), true);
        grid.AddGridColor({0, 0, 0}, 0, 0.4f, Color::white());
        grid.Reset(Color::white());
        grid.SetEffect(1, true);
        frames(10);
        EXPECT_EQ(grid.width(), 0);
        EXPECT_EQ(grid.mesh()->vertexCount(), 0);
        EXPECT_EQ(countLines("too small"), 1) << c.screenWidth << " wide, " << c.gridHeight << " high";
        platform::destroy(&grid.gameObject());
        frames(1);
    }
}

TEST_F(VectorGridBuild, PointsSpringsAndColoursFollowTheLayout) {
    VectorGrid& grid = makeSheet(); // 9 x 16, scale 0.1
    // Rest position (scale x - scale w / 2, scale y - scale h / 2, 0).
    EXPECT_FLOAT_EQ(restOf(grid, 0, 0).x, -0.45f);
    EXPECT_FLOAT_EQ(restOf(grid, 0, 0).y, -0.8f);
    // Column 8 lies at 0.1 x 8 - 0.1 x 9 / 2 = 0.35 while column 0 lies at -0.45, because half the
    // point count is subtracted rather than half the gaps. The sheet's middle is therefore half a
    // spacing left of and below its origin.
    EXPECT_FLOAT_EQ(restOf(grid, 8, 15).x, 0.35f);
    EXPECT_FLOAT_EQ(restOf(grid, 8, 15).y, 0.7f);

    struct Anchor {
        int x, y;
        float stiffness; // 0: no anchor
    };
    const Anchor anchors[] = {
        {0, 7, 1.0f},   {8, 7, 1.0f},   {4, 0, 1.0f}, {4, 15, 1.0f}, // border points: edge springs
        {3, 7, 0.002f}, {4, 6, 0.002f},                              // on a loose line (every 3rd)
        {4, 7, 0.0f},   {5, 8, 0.0f},                                // elsewhere none
    };
    for (const Anchor& a : anchors) {
        // Slot 2 holds the anchor, slots 0 and 1 the springs to the left and lower neighbours. A
        // m_Point1 of -1 marks an unused slot.
        const slime::VectorGridSpring s = grid.point(a.x, a.y).m_GridSpring[2];
        EXPECT_EQ(s.m_Point1 >= 0, a.stiffness > 0) << a.x << ", " << a.y;
        if (a.stiffness > 0) {
            EXPECT_FLOAT_EQ(s.m_Stiffness, a.stiffness);
            // An anchor names its own point at both ends and has rest length 0, unlike a neighbour
            // spring, whose rest length comes from the spacing.
            EXPECT_EQ(s.m_Point1, s.m_Point2);
            EXPECT_EQ(s.m_RestDistance, 0.0f);
        }
    }
    const slime::VectorGridPoint inner = grid.point(4, 7);
    EXPECT_EQ(inner.m_GridSpring[0].m_Point1, 3 * 16 + 7) << "Right joins the left neighbour";
    EXPECT_EQ(inner.m_GridSpring[1].m_Point1, 4 * 16 + 6) << "Up joins the lower neighbour";
    EXPECT_NEAR(inner.m_GridSpring[0].m_RestDistance, 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(inner.m_GridSpring[1].m_Stiffness, 0.28f);
    // The first column has no left neighbour and the bottom row no lower one, so those slots stay
    // unused.
    EXPECT_EQ(grid.point(0, 7).m_GridSpring[0].m_Point1, -1);
    EXPECT_EQ(grid.point(4, 0).m_GridSpring[1].m_Point1, -1);

    // Thick lines every 6th column or row; everything starts red and has faded one frame.
    EXPECT_EQ(grid.point(6, 7).m_TargetColor, (Color{0, 1, 0, 1}));
    // One thick line is enough: row 12 is a multiple of 6 although column 5 is not.
    EXPECT_EQ(grid.point(5, 12).m_TargetColor, (Color{0, 1, 0, 1}));
    EXPECT_EQ(grid.point(5, 7).m_TargetColor, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(grid.point(5, 7).m_InitialColor, (Color{1, 1, 1, 0.5f}));
    // The start colour is red with alpha 1 and the target is white with alpha 0.5. One frame
    // covers a tenth of the way, so green goes from 0 to 0.1 and alpha from 1 to 0.95.
    EXPECT_NEAR(grid.point(5, 7).m_Color.g, 0.1f, 1e-6f);
    EXPECT_NEAR(grid.point(5, 7).m_Color.a, 0.95f, 1e-6f);
}

TEST_F(VectorGridBuild, PlaneMeshCarriesUvNormalsColoursAndTwoTrianglesPerCell) {
    VectorGrid& grid = makeSheet();
    const platform::Mesh& mesh = *grid.mesh();
    EXPECT_EQ(mesh.name(), "VectorGrid Mesh");
    // The filter must hold the very mesh the grid writes to, not a copy, or later changes would
    // not be drawn.
    EXPECT_EQ(grid.gameObject().getComponent<platform::MeshFilter>()->sharedMesh(), grid.mesh());
    ASSERT_EQ(mesh.vertexCount(), 9 * 16);
    // 9 x 16 points enclose 8 x 15 cells, so the triangle count follows the gaps and not the
    // points.
    EXPECT_EQ(mesh.triangleCount(), 8 * 15 * 2);
    EXPECT_EQ(mesh.uv()[8 * 16 + 15], (platform::Vector2{1, 1}));
    // Texture coordinates divide by the last index, not by the count: column 2 of 0 to 8 gives 2 /
    // 8 = 0.25. That way the last point lands on exactly 1.
    EXPECT_FLOAT_EQ(mesh.uv()[2 * 16 + 5].x, 0.25f);
    EXPECT_FLOAT_EQ(mesh.uv()[2 * 16 + 5].y, 5.0f / 15.0f);
    // Cell (1, 1): (0,0) (0,1) (1,1) and (1,1) (1,0) (0,0), front toward -z.
    const std::vector<int> first(mesh.triangles().begin(), mesh.triangles().begin() + 6);
    // One column holds 16 points, so (0,1) is index 1, (1,0) is 16 and (1,1) is 17. The winding
    // order decides which side is the front.
    EXPECT_EQ(first, (std::vector<int>{0, 1, 17, 17, 16, 0}));
    for (const Vector3& n : mesh.normals()) {
        expectNear(n, {0, 0, -1}, "flat");
    }
    EXPECT_EQ(mesh.colors()[5 * 16 + 7], grid.point(5, 7).m_Color);
    EXPECT_EQ(mesh.vertices()[5 * 16 + 7], grid.point(5, 7).m_Position);
}

TEST_F(VectorGridBuild, ACallBeforeStartBuildsTheSheetAndKeepsWhatItWasGiven) {
    GameObject* object = GameObject::create("VectorGrid");
    object->addComponent<platform::MeshFilter>();
    object->addComponent<platform::MeshRenderer>();
    // Put together by hand, so that Reset can be called before any frame has given the component
    // its start.
    auto* grid = object->addComponent<VectorGrid>();
    grid->m_RenderMode = slime::RenderMode::Plane;
    const Color slime{0.9f, 0.5f, 0.7f, 1.0f};
    grid->Reset(slime); // a screen's start that ran first
    frames(1);
    EXPECT_EQ(grid->width(), 9);
    // Reset sets the displayed and the target colour alike, so the fade in this frame changes
    // nothing and the comparison can be exact.
    EXPECT_EQ(grid->point(4, 8).m_Color, slime) << "not rebuilt red by the sheet's own start";
    EXPECT_EQ(grid->mesh()->colors()[4 * 16 + 8], slime);
}

TEST_F(VectorGridBuild, GridModeLeavesTheMeshEmptyButSimulates) {
    VectorGrid& grid = makeSheet([](VectorGrid& g) { g.m_RenderMode = slime::RenderMode::Grid; });
    EXPECT_EQ(grid.mesh()->vertexCount(), 0);
    const Vector3 c = restOf(grid, 4, 8);
    grid.AddGridForce(c, c, -1, 0.5f, Color::white(), false);
    frames(1);
    // The push has weight 0.5 at its centre and lifts the point to about z = 0.5, so the
    // simulation runs although nothing is written to the mesh.
    EXPECT_GT(grid.point(4, 8).m_Position.z, 0.4f);
}

TEST_F(VectorGridBuild, ANewHeightRebuildsAndTakesTheRestScalarThen) {
    VectorGrid& grid = makeSheet();
    // Changing the scalar alone does not rebuild the sheet; the springs keep the length they were
    // built with until the new height forces a rebuild, and then get 0.1 x 0.55 = 0.055.
    grid.m_RestDistanceScalar = 0.55f;
    frames(1);
    EXPECT_NEAR(grid.point(4, 7).m_GridSpring[0].m_RestDistance, 0.1f, 1e-6f) << "read only when built";
    grid.m_GridHeight = 20;
    frames(1);
    // 540 x 20 / 960 = 11.25, cut to 11 columns.
    EXPECT_EQ(grid.width(), 540 * 20 / 960);
    EXPECT_EQ(grid.height(), 20);
    EXPECT_EQ(grid.mesh()->vertexCount(), 11 * 20);
    EXPECT_NEAR(grid.point(4, 7).m_GridSpring[0].m_RestDistance, 0.055f, 1e-6f);
}

TEST_F(VectorGridBuild, IntervalsBelowOneAreSafe) {
    VectorGrid& grid = makeSheet([](VectorGrid& g) {
        g.m_LooseSpringInterval = 0;
        g.m_ThickLineSpacingX = 0;
        g.m_ThickLineSpacingY = -3;
    });
    // The two kinds of interval are treated differently: a line spacing below 1 is raised to 1,
    // which makes each line thick, while a loose spring interval of 0 switches the loose springs
    // off.
    EXPECT_EQ(grid.m_ThickLineSpacingX, 1);
    EXPECT_EQ(grid.m_ThickLineSpacingY, 1);
    EXPECT_EQ(grid.point(4, 6).m_GridSpring[2].m_Point1, -1) << "no loose springs";
    EXPECT_EQ(grid.point(0, 6).m_GridSpring[2].m_Point1, 0 * 16 + 6) << "edge springs stay";
    EXPECT_EQ(grid.point(5, 7).m_TargetColor, (Color{0, 1, 0, 1})) << "every line thick";
}

class VectorGridPush : public sheet_test::SheetTest {};

TEST_F(VectorGridPush, AStillFingerPushesAlongPlusZUnlessThePointIsFartherThanTwo) {
    struct Case {
        const char* name;
        float liftForce; // a first push that moves the point to z = 0.5 x liftForce
        bool pushed;
    };
    // The first push leaves the point at z = 0.5 x liftForce: 3.9 gives 1.95, just inside the
    // limit of 2, and 4.1 gives 2.05, just outside.
    const Case cases[] = {
        {"near the plane", 1.0f, true}, {"just inside z 2", 3.9f, true}, {"just beyond z 2", 4.1f, false}};
    for (const Case& c : cases) {
        VectorGrid& grid = makeSheet();
        const Vector3 at = restOf(grid, 4, 8); // squared distance 0: w = 0.5
        grid.AddGridForce(at, at, -c.liftForce, 0.5f, Color::white(), false);
        expectNear(grid.point(4, 8).m_Acceleration, {0, 0, 0.5f * c.liftForce}, c.name, 1e-4f);
        frames(1);
        EXPECT_NEAR(grid.point(4, 8).m_Position.z, 0.5f * c.liftForce, 1e-4f);

        const Vector3 still{at.x, at.y, 0};
        // The finger is at z 0 while the point is already lifted, yet the expected weight is still
        // 0.5. Depth does not reduce the weight; it only decides, at the limit of 2, whether the
        // point is pushed at all.
        grid.AddGridForce(still, still, -1, 0.5f, Color::blue(), true);
        const slime::VectorGridPoint p = grid.point(4, 8);
        expectNear(p.m_Acceleration, c.pushed ? Vector3{0, 0, 0.5f} : Vector3{}, c.name, 1e-4f);
        // The first push damped this point too. A single factor of 0.6 on 0.98 shows that the
        // frame in between restored the damping, so the factors do not pile up from frame to
        // frame.
        EXPECT_FLOAT_EQ(p.m_Damping, 0.98f * 0.6f) << c.name << ": damped either way";
        EXPECT_EQ(p.m_TargetColor, (Color{0, 0, 1, 0.5f})) << c.name << ": tinted either way";
        EXPECT_TRUE(p.m_bStiff);
        platform::destroy(&grid.gameObject());
        frames(1);
    }
}

TEST_F(VectorGridPush, TheReachIsASquaredDistanceAndTheWeightFallsWithIt) {
    VectorGrid& grid = makeSheet();
    const Vector3 at = restOf(grid, 4, 8);
    // The fourth argument is the squared reach and also the weight at the centre. The weight at a
    // point is that value minus the squared distance: one column away 0.05 - 0.01 = 0.04, two
    // columns away 0.05 - 0.04 = 0.01.
    grid.AddGridForce(at, at, -1, 0.05f, Color::white(), false); // reach sqrt(0.05) = 0.22
    EXPECT_NEAR(grid.point(5, 8).m_Acceleration.z, 0.05f - 0.01f, 1e-6f);
    EXPECT_NEAR(grid.point(6, 8).m_Acceleration.z, 0.05f - 0.04f, 1e-6f);
    EXPECT_EQ(grid.point(7, 8).m_Acceleration.z, 0.0f) << "squared distance 0.09 is beyond 0.05";
    EXPECT_EQ(grid.point(6, 10).m_Acceleration.z, 0.0f) << "squared distance 0.08";
    // A point out of reach keeps its full damping, which tells a point that was skipped from one
    // pushed with weight 0.
    EXPECT_FLOAT_EQ(grid.point(7, 8).m_Damping, 0.98f);
}

TEST_F(VectorGridPush, TheBellFalloffKeepsReachAndCentreButMeetsTheRimFlat) {
    // Reach sqrt(0.05): the centre, 0.1 and 0.2 away (squared 0.01 and 0.04), and 0.3 away (outside).
    struct Case {
        int x;
        float parabola;
        float bell;
    };
    // The bell values follow 0.05 x (1 - d / 0.05) squared, with d the squared distance: d = 0.01
    // gives 0.05 x 0.8 x 0.8 = 0.032 and d = 0.04 gives 0.05 x 0.2 x 0.2 = 0.002. Both curves
    // share the centre value and reach 0 at the same rim.
    const Case cases[] = {{4, 0.05f, 0.05f}, {5, 0.04f, 0.032f}, {6, 0.01f, 0.002f}, {7, 0.0f, 0.0f}};
    for (const slime::PushFalloff falloff : {slime::PushFalloff::Parabola, slime::PushFalloff::Bell}) {
        VectorGrid& grid = makeSheet([&](VectorGrid& g) { g.m_PushFalloff = falloff; });
        const Vector3 at = restOf(grid, 4, 8);
        grid.AddGridForce(at, at, -1, 0.05f, Color::white(), false);
        for (const Case& c : cases) {
            const float expected = falloff == slime::PushFalloff::Bell ? c.bell : c.parabola;
            EXPECT_NEAR(grid.point(c.x, 8).m_Acceleration.z, expected, 1e-6f) << "column " << c.x;
        }
        EXPECT_FLOAT_EQ(grid.point(7, 8).m_Damping, 0.98f) << "the reach is the same";
        platform::destroy(&grid.gameObject());
        frames(1);
    }
}

TEST_F(VectorGridPush, DraggingMovesThePointsWithTheFinger) {
    VectorGrid& grid = makeSheet();
    grid.gameObject().transform().setPosition({1, 2, 3}); // touches come in world space
    const Vector3 from = grid.gameObject().transform().transformPoint(restOf(grid, 4, 8));
    const Vector3 to = from + Vector3{0.2f, 0, 0};
    grid.AddGridForce(to, from, -1, 0.5f, Color::white(), false);
    // Point 5 starts 0.1 ahead of the old finger position and ends 0.1 behind the new one, and the
    // weight is taken from the new one: 0.5 - 0.01 = 0.49.
    const Vector3 a = grid.point(5, 8).m_Acceleration; // 0.1 behind the finger: w = 0.49
    EXPECT_GT(a.x, 0.0f);
    EXPECT_EQ(a.y, 0.0f);
    // The drag of 0.2 and the weight of 0.49 form the direction (0.2, 0, 0.49), which is
    // normalised and then scaled to 0.49. A longer drag therefore tilts the push sideways without
    // making it stronger.
    EXPECT_NEAR(a.x / a.z, 0.2f / 0.49f, 1e-5f) << "direction (drag, w), normalised";
    EXPECT_NEAR(a.x * a.x + a.z * a.z, 0.49f * 0.49f, 1e-5f) << "length w x |force|";
    // With the finger marked as down the springs act, so the points are dragged against their
    // pull.
    UIMain::m_bDown = true;
    for (int i = 0; i < 20; ++i) {
        const Vector3 finger = from + Vector3{0.01f * static_cast<float>(i), 0, 0};
        grid.AddGridForce(finger, finger - Vector3{0.01f, 0, 0}, -1, 0.5f, Color::white(), false);
        frames(1);
    }
    EXPECT_GT(grid.point(4, 8).m_Position.x, restOf(grid, 4, 8).x + 0.05f) << "stretched along the drag";
}

TEST_F(VectorGridPush, ACompressedSpringPushesNothing) {
    // Rest lengths twice the spacing: every neighbour spring is compressed, so the sheet holds still
    // under acting springs; at half the spacing every one is stretched and the sheet pulls inward.
    struct Case {
        float restScalar;
        bool moves;
    };
    for (const Case c : {Case{2.0f, false}, Case{0.5f, true}}) {
        VectorGrid& grid = makeSheet([&](VectorGrid& g) { g.m_RestDistanceScalar = c.restScalar; });
        UIMain::m_bDown = true;
        // No push is made here, so whatever movement shows up comes from the springs alone.
        frames(30);
        float moved = 0;
        for (int x = 0; x < grid.width(); ++x) {
            for (int y = 0; y < grid.height(); ++y) {
                moved = std::max(moved, (grid.point(x, y).m_Position - restOf(grid, x, y)).magnitude());
            }
        }
        if (c.moves) {
            EXPECT_GT(moved, 0.01f);
        } else {
            // Compared with exactly 0, because a compressed spring must add no force at all, not
            // merely a small one.
            EXPECT_EQ(moved, 0.0f);
        }
        // The flag is shared, so it is lowered before the next sheet is built; otherwise that
        // sheet's springs would act from its first frame.
        UIMain::m_bDown = false;
        platform::destroy(&grid.gameObject());
        frames(1);
    }
}

// A dent made by a held finger, then the finger lifts.
class VectorGridLift : public sheet_test::SheetTest {
protected:
    // Holds the finger on one spot for ten frames and then lifts it. The springs stop acting on
    // return unless the caller sets UIMain::m_fUpDelay before running more frames.
    VectorGrid& dent() {
        VectorGrid& grid = makeSheet();
        const Vector3 at = restOf(grid, 4, 8);
        UIMain::m_bDown = true;
        for (int i = 0; i < 10; ++i) {
            grid.AddGridForce(at, at, -1, 0.5f, Color::white(), false);
            frames(1);
        }
        UIMain::m_bDown = false;
        return grid;
    }

    /// The largest distance of a point from its rest position.
    static float farthest(const VectorGrid& grid) {
        float d = 0;
        for (int x = 0; x < grid.width(); ++x) {
            for (int y = 0; y < grid.height(); ++y) {
                d = std::max(d, (grid.point(x, y).m_Position - grid.point(x, y).m_OriginalPosition).magnitude());
            }
        }
        return d;
    }
};

TEST_F(VectorGridLift, SpringsActDuringTheDelayAndTheDentStaysWithout) {
    struct Case {
        float upDelay;
        bool springsBack;
    };
    for (const Case c : {Case{10.0f, true}, Case{0.0f, false}}) {
        VectorGrid& grid = dent();
        // Makes sure there is a real dent to begin with, or the springs-back case would pass on a
        // flat sheet.
        ASSERT_GT(farthest(grid), 1.0f);
        UIMain::m_fUpDelay = c.upDelay; // UIMain counts it down; kept above 0 here
        frames(600);
        const float after = farthest(grid);
        if (c.springsBack) {
            EXPECT_LT(after, 0.1f) << "springs back";
        } else {
            EXPECT_GT(after, 0.5f) << "stays dented like putty";
            const Vector3 held = grid.point(4, 8).m_Position;
            // Exact equality after ten more frames shows that a slow point is brought to a full
            // stop and does not creep on with a tiny velocity.
            frames(10);
            EXPECT_EQ(grid.point(4, 8).m_Position, held) << "slow points stop exactly";
            EXPECT_EQ(grid.point(4, 8).m_Velocity, Vector3{});
        }
        // The delay is shared state as well and would keep the springs acting in the next case.
        UIMain::m_fUpDelay = 0;
        platform::destroy(&grid.gameObject());
        frames(1);
    }
}

TEST_F(VectorGridLift, AClampedPointHoldsStill) {
    VectorGrid& grid = makeSheet();
    grid.setClamped(4, 8, true);
    const Vector3 at = restOf(grid, 4, 8);
    grid.AddGridForce(at, at, -1, 0.5f, Color::white(), false);
    frames(1);
    EXPECT_EQ(grid.point(4, 8).m_Position, at);
    // The lower neighbour gets weight 0.5 - 0.01 = 0.49, so the push did reach this spot and only
    // the clamp held the point back.
    EXPECT_GT(grid.point(4, 7).m_Position.z, 0.4f);
    EXPECT_TRUE(grid.point(4, 8).m_Clamped);
}

class VectorGridColour : public sheet_test::SheetTest {};

TEST_F(VectorGridColour, APushTintsTowardTheColourAndNeverPastIt) {
    VectorGrid& grid = makeSheet();
    const Vector3 at = restOf(grid, 4, 8);
    const Color paint{0.2f, 0.4f, 1.0f, 1.0f};
    grid.AddGridForce(at, at, -1, 0.5f, paint, true);
    // w x 7 = 3.5 at the centre lands on the colour; 0.35 at squared distance 0.45 moves a third.
    EXPECT_EQ(grid.point(4, 8).m_TargetColor, (Color{0.2f, 0.4f, 1.0f, 0.5f})) << "alpha stays";
    // The weight is 0.5 - 0.36 = 0.14, and 0.14 x 7 = 0.98 is below 1, so the target stops just
    // short of the paint: red becomes 1 - 0.8 x 0.98 = 0.216.
    const Color edge = grid.point(4, 8 + 6).m_TargetColor; // squared distance 0.36: w x 7 = 0.98
    EXPECT_NEAR(edge.r, 1.0f + (0.2f - 1.0f) * 0.98f, 1e-5f);
    EXPECT_EQ(edge.a, 0.5f);
    // A finger resting for many frames keeps every target between the old colour and the paint.
    for (int i = 0; i < 60; ++i) {
        grid.AddGridForce(at, at, -1, 0.5f, paint, true);
        frames(1);
    }
    for (int x = 0; x < grid.width(); ++x) {
        for (int y = 0; y < grid.height(); ++y) {
            const Color t = grid.point(x, y).m_TargetColor;
            for (float channel : {t.r, t.g, t.b, t.a}) {
                ASSERT_GE(channel, 0.0f) << x << ", " << y;
                ASSERT_LE(channel, 1.0f) << x << ", " << y;
            }
        }
    }
}

TEST_F(VectorGridColour, ColoursMoveATenthOfTheWayEachFrame) {
    VectorGrid& grid = makeSheet();
    const Color before = grid.point(5, 7).m_Color;
    frames(1);
    const Color after = grid.point(5, 7).m_Color;
    const Color target = grid.point(5, 7).m_TargetColor;
    EXPECT_NEAR(after.r, before.r + (target.r - before.r) * 0.1f, 1e-6f);
    EXPECT_NEAR(after.g, before.g + (target.g - before.g) * 0.1f, 1e-6f);
    EXPECT_NEAR(after.a, before.a + (target.a - before.a) * 0.1f, 1e-6f);
    EXPECT_EQ(grid.mesh()->colors()[5 * 16 + 7], after);
}

TEST_F(VectorGridColour, AddGridColorTintsByTrueDistance) {
    VectorGrid& grid = makeSheet();
    const Vector3 at = restOf(grid, 4, 8);
    // Unlike a push, a tint counts distance in z as well and takes 0.4 as a plain distance, not a
    // squared one. The expected values depend on those two alone, and the 123 has no part in them.
    grid.AddGridColor(at + Vector3{0, 0, 0.1f}, 123.0f, 0.4f, Color::blue());
    EXPECT_NEAR(grid.point(4, 8).m_TargetColor.r, 1.0f - 0.75f, 1e-5f) << "0.1 away in z: t = 0.75";
    // One column over and 0.1 off in z makes sqrt(0.01 + 0.01) = 0.141, so t is about 0.65 and red
    // falls to about 0.35.
    EXPECT_NEAR(grid.point(5, 8).m_TargetColor.r, 1.0f - (1.0f - std::sqrt(0.02f) / 0.4f), 1e-5f);
    EXPECT_EQ(grid.point(8, 8).m_TargetColor, (Color{1, 1, 1, 0.5f})) << "0.41 away: out of reach";
    EXPECT_EQ(grid.point(4, 8).m_Acceleration, Vector3{}) << "a tint does not push";
}

TEST_F(VectorGridColour, RevertFadesTargetsBackOnlyAfterTheDelay) {
    VectorGrid& grid = makeSheet([](VectorGrid& g) {
        g.m_ColorRevertEnabled = true;
        g.m_ColorRevertDelay = 5.0f;
        g.m_ColorRevertSpeed = 0.1f;
    });
    const Vector3 at = restOf(grid, 4, 8);
    grid.AddGridForce(at, at, -1, 0.5f, Color::blue(), true);
    runFor(4.5); // the displayed colour has long settled by then
    EXPECT_EQ(grid.point(4, 8).m_TargetColor, (Color{0, 0, 1, 0.5f}));
    EXPECT_NEAR(grid.point(4, 8).m_Color.r, 0.0f, 1e-4f);
    // The total is now 6.5 seconds, which leaves 1.5 seconds of fading after the 5 second delay.
    runFor(2.0);
    EXPECT_NEAR(grid.point(4, 8).m_TargetColor.r, 1.0f, 1e-2f) << "back to the initial colour";
    // The tolerance is wider than for the target, because the displayed colour trails the target
    // by a tenth of the gap each frame.
    EXPECT_NEAR(grid.point(4, 8).m_Color.r, 1.0f, 0.05f);
}

TEST_F(VectorGridColour, SettledColoursAreNotUploadedAgain) {
    VectorGrid& grid = makeSheet();
    runFor(6); // the red start has faded out
    // Forgets the changes made so far, so that the ranges read below belong to the next frame
    // only.
    grid.mesh()->clearDirty();
    frames(1);
    EXPECT_TRUE(grid.mesh()->dirtyRange(platform::MeshChannel::Colors).empty());
    EXPECT_TRUE(grid.mesh()->dirtyRange(platform::MeshChannel::Vertices).empty()) << "a sheet at rest";
    EXPECT_TRUE(grid.mesh()->dirtyRange(platform::MeshChannel::Triangles).empty());
    const Vector3 at = restOf(grid, 4, 8);
    // The squared reach of 0.005 is smaller than the 0.01 to the nearest neighbour, so a single
    // point is touched.
    grid.AddGridForce(at, at, -1, 0.005f, Color::blue(), true); // reaches point (4, 8) only
    frames(1);
    const platform::MeshDirtyRange colours = grid.mesh()->dirtyRange(platform::MeshChannel::Colors);
    // The range is half open and covers whole columns: one changed point in column 4 marks indices
    // 64 up to but not including 80.
    EXPECT_EQ(colours.begin, 4 * 16);
    EXPECT_EQ(colours.end, 5 * 16);
    const platform::MeshDirtyRange moved = grid.mesh()->dirtyRange(platform::MeshChannel::Vertices);
    EXPECT_EQ(moved.begin, 4 * 16) << "only the pushed column moved yet";
    EXPECT_EQ(moved.end, 5 * 16);
    EXPECT_EQ(grid.mesh()->vertices()[4 * 16 + 8], grid.point(4, 8).m_Position);
    EXPECT_EQ(grid.mesh()->colors()[4 * 16 + 8], grid.point(4, 8).m_Color);
}

TEST_F(VectorGridColour, ResetReturnsEveryPointAndRereadsMassAndDamping) {
    struct Case {
        float mass;
        float inverseMass;
    };
    // A mass of 2 gives 1 / 2 = 0.5. Zero and negative masses have no usable inverse and fall back
    // to 1.
    for (const Case c : {Case{2.0f, 0.5f}, Case{0.0f, 1.0f}, Case{-1.0f, 1.0f}}) {
        VectorGrid& grid = makeSheet();
        const Vector3 at = restOf(grid, 4, 8);
        grid.AddGridForce(at, at, -1, 0.5f, Color::blue(), true);
        frames(3);
        // Pushed again without a frame after it, so Reset meets a pending acceleration and a
        // lowered damping that it has to clear.
        grid.AddGridForce(at, at, -1, 0.5f, Color::blue(), true);
        grid.m_VectorGridPointMass = c.mass;
        grid.m_VelocityDamping = 0.05f;
        const Color slime{0.9f, 0.5f, 0.7f, 1.0f};
        grid.Reset(slime);
        const slime::VectorGridPoint p = grid.point(4, 8);
        EXPECT_EQ(p.m_Position, at);
        EXPECT_EQ(p.m_Velocity, Vector3{});
        EXPECT_EQ(p.m_Acceleration, Vector3{});
        EXPECT_EQ(p.m_Color, slime);
        EXPECT_EQ(p.m_TargetColor, slime);
        EXPECT_EQ(p.m_InitialColor, slime);
        EXPECT_FLOAT_EQ(p.m_InverseMass, c.inverseMass) << "mass " << c.mass;
        EXPECT_FLOAT_EQ(p.m_Damping, 0.05f);
        EXPECT_FLOAT_EQ(p.m_DefaultDamping, 0.05f);
        EXPECT_EQ(p.m_GridSpring[0].m_Point1, 3 * 16 + 8) << "springs stay";
        // The frame after Reset must leave the sheet as it is: nothing pushes it, and the
        // displayed colour already equals its target.
        frames(1);
        EXPECT_EQ(grid.mesh()->colors()[4 * 16 + 8], slime);
        EXPECT_EQ(grid.mesh()->vertices()[4 * 16 + 8], at);
        platform::destroy(&grid.gameObject());
        frames(1);
    }
}

} // namespace

namespace {

// The pass runs on 16, 8 or 4 lanes depending on the CPU; every width must move the sheet alike, bit
// for bit, through pushes, drags, springs, a lift and colour revert.
TEST(SpringSheetLanes, EveryPassWidthGivesTheSameSheet) {
    using slime::detail::SpringSheet;
    // Runs the same 120 frame script on a fresh sheet with the pass width forced to the given
    // number of lanes, and returns the final vertices and colours.
    auto run = [](int lanes) {
        SpringSheet::forcePassWidth(lanes);
        slime::detail::SheetLayout layout;
        layout.width = 13; // not a whole number of blocks either way
        layout.height = 21;
        layout.restScalar = 0.95f;
        SpringSheet sheet;
        sheet.build(layout);
        std::vector<Vector3> vertices(static_cast<std::size_t>(sheet.pointCount()));
        std::vector<Color> colors(vertices.size());
        slime::detail::SheetFrame frame;
        frame.colorRevert = true;
        // The last push comes at frame 39, or 0.65 seconds, so the revert can begin near 1.15
        // seconds, about frame 69, and still falls inside the run.
        frame.colorRevertDelay = 0.5f;
        frame.colorRevertSpeed = 0.1f;
        for (int i = 0; i < 120; ++i) {
            // The springs stop after frame 89 while pushing ended at frame 39, so the run covers
            // pushing under springs, springs alone, and a sheet left to itself.
            frame.springs = i < 90;
            frame.now = static_cast<float>(i) / 60.0f;
            if (i < 40) {
                const Vector3 finger{0.02f * static_cast<float>(i) - 0.3f, 0.1f, 0};
                sheet.push(finger, finger - Vector3{0.02f, 0, 0}, -1, 0.3f, Color::blue(), true, frame.now);
            }
            sheet.step(frame, vertices, colors, 0);
        }
        // Zero gives up the forced width, so that passWidth() called between runs reports what
        // this CPU offers.
        SpringSheet::forcePassWidth(0);
        return std::make_pair(vertices, colors);
    };
    const auto narrow = run(4);
    for (int lanes : {8, 16}) {
        if (lanes > SpringSheet::passWidth()) {
            continue; // this CPU has no such pass
        }
        const auto wide = run(lanes);
        for (std::size_t i = 0; i < narrow.first.size(); ++i) {
            ASSERT_EQ(wide.first[i], narrow.first[i]) << lanes << " lanes, point " << i;
            ASSERT_EQ(wide.second[i], narrow.second[i]) << lanes << " lanes, point " << i;
        }
    }
    // Guards against an empty success: sheets that had not moved at all would compare equal too.
    EXPECT_GT(std::abs(narrow.first[6 * 21 + 12].z), 0.01f) << "the sheet did move";
}

} // namespace

namespace {

// Columns at rest are left out of a frame; the sheet must come out exactly as if every column had
// been worked, through a press, a drag, springs stopping and starting again, and a clamped point.
TEST(SpringSheetRest, LeavingRestingColumnsOutChangesNothing) {
    using slime::detail::SpringSheet;
    // Plays one script of 700 frames, with stayAwake deciding whether resting columns may be
    // skipped, and adds to quietFrames the frames in which no column needed work.
    auto run = [](bool stayAwake, int* quietFrames) {
        slime::detail::SheetLayout layout;
        layout.width = 40;
        layout.height = 24;
        SpringSheet sheet;
        sheet.build(layout);
        sheet.stayAwake(stayAwake);
        std::vector<Vector3> vertices(static_cast<std::size_t>(sheet.pointCount()));
        slime::detail::SheetFrame frame;
        for (int i = 0; i < 700; ++i) {
            // The springs act in frames 0 to 149 and again in 251 to 299. The gap lets columns
            // come to rest, and the second stretch checks that they wake up when the springs
            // return.
            frame.springs = i < 150 || (i > 250 && i < 300);
            frame.now = static_cast<float>(i) / 60.0f;
            if (i < 60) {
                const Vector3 finger{0.01f * static_cast<float>(i) - 1.5f, 0.2f, 0};
                sheet.push(finger, finger - Vector3{0.01f, 0, 0}, -1, 0.2f, Color::white(), false, frame.now);
            }
            if (i == 200) {
                // Clamped at frame 200, while the springs are off, so a change made from outside
                // has to be taken up by a column that may already be at rest.
                sheet.setClamped(3, 5, true);
            }
            // Asked before step with the same frame settings, since whether the springs act is
            // part of the question.
            const slime::detail::ColumnRange awake = sheet.awakeColumns(frame);
            *quietFrames += awake.empty() ? 1 : 0;
            sheet.step(frame, vertices, {}, 0);
        }
        // Velocities are compared as well as positions, because a column put to rest too early
        // could look right while still holding a leftover speed.
        std::vector<Vector3> velocities;
        for (int x = 0; x < 40; ++x) {
            for (int y = 0; y < 24; ++y) {
                velocities.push_back(sheet.velocity(x, y));
            }
        }
        return std::make_pair(vertices, velocities);
    };
    int quietAwake = 0, quietResting = 0;
    const auto awake = run(true, &quietAwake);
    const auto resting = run(false, &quietResting);
    // A sheet told to stay awake must never report a quiet frame; otherwise both runs would skip
    // columns and the comparison would prove nothing.
    EXPECT_EQ(quietAwake, 0);
    EXPECT_GT(quietResting, 0) << "a sheet at rest costs nothing";
    ASSERT_EQ(awake.first.size(), resting.first.size());
    for (std::size_t i = 0; i < awake.first.size(); ++i) {
        ASSERT_EQ(awake.first[i], resting.first[i]) << "point " << i;
        ASSERT_EQ(awake.second[i], resting.second[i]) << "point " << i;
    }
}

} // namespace

namespace {

// A push under acting springs spreads one point a frame: a point n points away first moves by a
// product of n small pulls, and those offsets must not linger as subnormal floats, which cost every
// spring reading them a hundred times a normal operation.
TEST(SpringSheetRest, APushSpreadsWithoutSubnormalFloats) {
    using slime::detail::SpringSheet;
    slime::detail::SheetLayout layout;
    layout.width = 16;
    // The long side gives the spreading movement room: at one point a frame, 120 frames can carry
    // it up to 120 rows beyond the pushed area.
    layout.height = 160;
    SpringSheet sheet;
    sheet.build(layout);
    slime::detail::SheetFrame frame;
    frame.springs = true;
    // Counts subnormal numbers among the components of all positions and velocities. Zero is not
    // subnormal, so points that have not moved add nothing.
    auto subnormals = [&] {
        int count = 0;
        for (int x = 0; x < sheet.width(); ++x) {
            for (int y = 0; y < sheet.height(); ++y) {
                for (const Vector3 v : {sheet.position(x, y), sheet.velocity(x, y)}) {
                    for (const float f : {v.x, v.y, v.z}) {
                        count += std::fpclassify(f) == FP_SUBNORMAL ? 1 : 0;
                    }
                }
            }
        }
        return count;
    };
    int worst = 0;
    for (int i = 0; i < 120; ++i) {
        // The finger advances 0.02 a frame along the long side, from -7 to -4.62, and so keeps
        // feeding new small movements into rows that were still.
        const Vector3 finger{0, -7.0f + 0.02f * static_cast<float>(i), 0};
        sheet.push(finger, finger - Vector3{0, 0.02f, 0}, -1, 0.3f, Color::white(), false, 0);
        sheet.step(frame, {}, {}, 0);
        // Checked after each step and kept as a maximum, because a subnormal value may last only a
        // few frames and be gone by the end.
        worst = std::max(worst, subnormals());
    }
    EXPECT_EQ(worst, 0);
}

} // namespace
