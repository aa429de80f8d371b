/*
 * Checks how blend shape weights turn a shared mesh into the mesh that is drawn. The fixture
 * builds one triangle with two shapes; the tests set weights in percent and read the result from
 * bakedMesh(), which brings itself up to date when asked. The shared mesh must stay as it was, and
 * a new bake must happen only after a weight or the mesh has changed.
 */
#include "support/EngineFixture.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/SkinnedMeshRenderer.h"

#include <memory>
#include <vector>

using platform::GameObject;
using platform::Log;
using platform::Mesh;
using platform::MeshPtr;
using platform::SkinnedMeshRenderer;
using platform::Vector3;

namespace {

class SkinnedMesh : public testing_support::EngineTest {
protected:
    // Member initialisers run before this body, so `mesh` already exists here. Shape 0 (squeeze)
    // pulls vertex 1 onto vertex 0 and tilts normal 2; shape 1 (lift) raises all three vertices by
    // 2 and has no normal deltas.
    SkinnedMesh() {
        mesh->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh->setNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
        mesh->setTriangles({0, 2, 1});
        mesh->addBlendShape("squeeze", {{0, 0, 0}, {-1, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {0, 0, 0}, {0, 2, 1}});
        mesh->addBlendShape("lift", {{0, 2, 0}, {0, 2, 0}, {0, 2, 0}});
        renderer = GameObject::create("tube")->addComponent<SkinnedMeshRenderer>();
        renderer->setSharedMesh(mesh);
    }

    MeshPtr mesh = std::make_shared<Mesh>("tube");
    SkinnedMeshRenderer* renderer = nullptr;
};

TEST_F(SkinnedMesh, BakedMeshIsTheBasePlusTheWeightedDeltas) {
    struct Case {
        float squeeze;
        float lift;
        Vector3 vertex1;
    };
    const Case cases[] = {
        {0, 0, {1, 0, 0}}, {50, 0, {0.5f, 0, 0}}, {100, 0, {0, 0, 0}}, {100, 50, {0, 1, 0}}, {0, 100, {1, 2, 0}},
    };
    // Both weights are set in each round, and each bake starts from the base mesh, not from the
    // previous result. For 100 / 50, vertex 1 is (1, 0, 0) + 1 x (-1, 0, 0) + 0.5 x (0, 2, 0) =
    // (0, 1, 0).
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.squeeze << " / " << c.lift);
        renderer->setBlendShapeWeight(0, c.squeeze);
        renderer->setBlendShapeWeight(1, c.lift);
        const Mesh& baked = renderer->bakedMesh();
        EXPECT_TRUE(platform::approxEqual(baked.vertices()[1], c.vertex1));
        // Only lift moves vertex 0: 2 x lift / 100 is lift / 50.
        EXPECT_TRUE(platform::approxEqual(baked.vertices()[0], {0, c.lift / 50, 0}));
        EXPECT_EQ(baked.triangles(), mesh->triangles());
    }
    EXPECT_EQ(mesh->vertices()[1], (Vector3{1, 0, 0})) << "the shared mesh is never changed";
}

TEST_F(SkinnedMesh, NormalsTakeTheirDeltasRenormalised) {
    renderer->setBlendShapeWeight(0, 50);
    const Vector3 n = renderer->bakedMesh().normals()[2];
    // (0, 0, -1) + 0.5 x (0, 2, 1) = (0, 1, -0.5), normalised.
    EXPECT_TRUE(platform::approxEqual(n, Vector3{0, 1, -0.5f}.normalized()));
}

TEST_F(SkinnedMesh, ABadIndexLogsOneLineAndChangesNothing) {
    renderer->setBlendShapeWeight(0, 40);
    Log::clear();
    // The valid indices are 0 and 1. Two bad writes and the bad read below log one line each,
    // hence the 3, and the read answers 0.
    renderer->setBlendShapeWeight(2, 100);
    renderer->setBlendShapeWeight(-1, 100);
    EXPECT_EQ(renderer->getBlendShapeWeight(5), 0.0f);
    EXPECT_EQ(Log::lines().size(), 3u);
    EXPECT_EQ(renderer->getBlendShapeWeight(0), 40.0f);
    EXPECT_EQ(renderer->getBlendShapeWeight(1), 0.0f);
}

TEST_F(SkinnedMesh, WeightsAreClampedToZeroToHundred) {
    renderer->setBlendShapeWeight(0, 150);
    EXPECT_EQ(renderer->getBlendShapeWeight(0), 100.0f);
    renderer->setBlendShapeWeight(0, -5);
    EXPECT_EQ(renderer->getBlendShapeWeight(0), 0.0f);
}

TEST_F(SkinnedMesh, BakesOnlyWhenWeightsOrTheMeshChanged) {
    // Compared by address: without any weight no copy is handed out.
    EXPECT_EQ(&renderer->bakedMesh(), mesh.get()) << "with every weight 0 the shared mesh is drawn";

    renderer->setBlendShapeWeight(0, 100);
    const Mesh* baked = &renderer->bakedMesh();
    // The count is taken by value now, because a later bake raises it.
    const auto bakedChange = baked->changeCount();
    renderer->setBlendShapeWeight(0, 100);
    EXPECT_EQ(renderer->bakedMesh().changeCount(), bakedChange) << "the same weight again does not rebake";

    renderer->setBlendShapeWeight(0, 20);
    EXPECT_GT(renderer->bakedMesh().changeCount(), bakedChange);
    // 1 - 0.2 = 0.8; after the edit below the base is 3, so the same weight gives 3 - 0.2 = 2.8.
    EXPECT_TRUE(platform::approxEqual(renderer->bakedMesh().vertices()[1], {0.8f, 0, 0}));

    mesh->setVertex(1, {3, 0, 0});
    EXPECT_TRUE(platform::approxEqual(renderer->bakedMesh().vertices()[1], {2.8f, 0, 0}))
        << "an edit of the shared mesh rebakes";
}

} // namespace
