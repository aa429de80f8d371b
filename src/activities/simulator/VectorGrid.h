#pragma once

// VectorGrid is the slime simulator's soft sheet: a rectangular grid of point masses joined by
// springs, drawn as one coloured, textured triangle mesh on its own object (which carries a MeshFilter
// and a MeshRenderer). Touches push the points and tint them; the springs pull the sheet back to shape
// only while UIMain::m_bDown holds or UIMain::m_fUpDelay is above 0, so a slime wobbles back or stays
// dented like putty. Decoration pieces scattered by SetEffect ride on the surface.
//
// Use: the scene fills the settings (size, scale, render mode Plane for a visible sheet, spring
// constants, the decoration template and tints) before the component starts. At start it takes the
// renderer, gives the filter a new mesh "<object> Mesh" and builds the grid; each update it rebuilds
// when the grid height changed, steps the simulation once (no time step: the constants are per frame),
// writes the mesh and places the decoration pieces. Touch code calls AddGridForce / AddGridColor with
// world positions, before or after the sheet's update, as long as it keeps to one order.
//
// The sheet owns its mesh and the "Effect" object with its pieces; the pieces die with the scene or
// with the next SetEffect. Point data lives in detail::SpringSheet (structure of arrays, see there);
// point() and spring() give the game's view of one point and one spring.

#include "activities/simulator/detail/SpringSheet.h"

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class GameObject;
class Scene;
} // namespace platform

namespace slime {

/// How the sheet is drawn: only Plane gives a visible mesh.
enum class RenderMode { Grid = 0, Plane = 1 };

/// How a push's weight falls off from the finger (see detail::PushFalloff).
using PushFalloff = detail::PushFalloff;

/// The three springs a point may have, in the order of VectorGridPoint::m_GridSpring.
enum class GridSpringType { Right = 0, Up = 1, OriginalPosition = 2, Max = 3 };

/// One spring; the points are sheet indices (x * height + y), m_Point1 -1 for a spring that does nothing.
struct VectorGridSpring {
    int m_Point1 = -1;
    int m_Point2 = -1;
    GridSpringType m_SpringType = GridSpringType::Right;
    float m_Stiffness = 0;
    float m_Damping = 0;
    float m_RestDistance = 0;
};

/// One point as the game sees it (a copy; the sheet keeps its data in arrays).
struct VectorGridPoint {
    /// Squared speed below which a point's velocity is zeroed.
    static constexpr float s_MinVelocity = detail::SpringSheet::kMinVelocity;

    std::array<VectorGridSpring, 3> m_GridSpring;
    platform::Vector3 m_Position;
    platform::Vector3 m_OriginalPosition;
    platform::Vector3 m_Velocity;
    platform::Vector3 m_Acceleration; ///< gathered by pushes for the coming frame
    platform::Color m_Color;
    platform::Color m_InitialColor;
    platform::Color m_TargetColor;
    float m_InverseMass = 1;
    float m_Damping = 0;
    float m_DefaultDamping = 0;
    float m_LastForceTime = 0;
    bool m_Clamped = false;
    platform::Ref<platform::GameObject> m_objEffect;
    bool m_bStiff = false;
};

class VectorGrid final : public platform::Component {
public:
    /// Builds a decoration piece into a scene and returns its root; the sheet parents it under "Effect".
    using ObjectTemplate = std::function<platform::GameObject*(platform::Scene&)>;

    int m_GridHeight = 16;
    /// Recomputed at each build: screen width x m_GridHeight / screen height, in whole numbers.
    int m_GridWidth = 16;
    float m_GridScale = 0.1f;
    RenderMode m_RenderMode = RenderMode::Grid;
    float m_VectorGridPointMass = 1.0f;
    float m_VelocityDamping = 0.98f;
    platform::Color m_ThickLineSpawnColor{0, 1, 0, 1};
    platform::Color m_ThinLineSpawnColor{1, 1, 1, 0.5f};
    int m_ThickLineSpacingX = 6;
    int m_ThickLineSpacingY = 6;
    float m_SpringStiffness = 0.28f;
    float m_SpringDamping = 0.06f;
    float m_EdgeSpringStiffness = 1.0f;
    float m_EdgeSpringDamping = 0.1f;
    float m_LooseSpringStiffness = 0.002f;
    float m_LooseSpringDamping = 0.002f;
    /// Below 1: no loose springs.
    int m_LooseSpringInterval = 3;
    /// Read when the grid is built.
    float m_RestDistanceScalar = 1.0f;
    bool m_CalculateNormals = false;
    bool m_ColorRevertEnabled = false;
    float m_ColorRevertDelay = 10.0f;
    float m_ColorRevertSpeed = 0.1f;
    /// How a push's weight falls off toward the edge of its reach: the parabola radius - d^2, or the bell,
    /// which has the same reach and the same weight under the finger but no crease at the rim.
    PushFalloff m_PushFalloff = PushFalloff::Parabola;
    /// The object's renderer, taken at start.
    platform::Ref<platform::MeshRenderer> m_meshRenderer;

    /// The decoration piece template ("Prefabs/Effect"); empty: SetEffect places nothing and logs.
    ObjectTemplate m_EffectTemplate;
    /// Tints of the decoration pieces, "#RRGGBBAA" (Global.COLOR_EFFECT).
    std::array<std::string, 3> m_EffectTints{"#1E92E55A", "#898A5E5A", "#8910575A"};

    /// Every point to rest with no motion and its three colours `color`; mass and damping taken again
    /// from m_VectorGridPointMass (when > 0) and m_VelocityDamping. Springs stay as built.
    void Reset(platform::Color color);
    /// The renderer's material becomes the asset "Materials/" + name; an unknown name keeps the old one.
    void ChangeMaterial(std::string_view name);
    /// The main texture of the renderer's own material becomes `texture`; nullptr, or a name another
    /// texture holds, keeps the old one (error line).
    void SetTexture(const platform::TexturePtr& texture);
    /// Replaces the decoration: the old "Effect" object goes; for index >= 0 up to 30 pieces with the
    /// picture "effect<index>" land on random free points (above the lowest third unless `full`).
    void SetEffect(int index, bool full);
    /// The touch push between two world points (current and the previous frame's); see SpringSheet::push.
    void AddGridForce(platform::Vector3 current, platform::Vector3 previous, float force, float radius,
                      platform::Color color, bool hasColor);
    /// The touch tint around a world point; `force` is not used.
    void AddGridColor(platform::Vector3 position, float force, float radius, platform::Color color);

    /// One frame of the sheet as update runs it: rebuild if the size changed, springs, points, mesh,
    /// decoration pieces.
    void simulate();

    /// Points per row and column of the built grid (0 x 0 before start or for a refused size).
    int width() const { return sheet_.width(); }
    int height() const { return sheet_.height(); }
    /// The game's view of point (x, y); both inside the grid (asserted).
    VectorGridPoint point(int x, int y) const;
    /// Freezes or frees point (x, y).
    void setClamped(int x, int y, bool clamped) { sheet_.setClamped(x, y, clamped); }
    /// The sheet's mesh (nullptr before start).
    const platform::MeshPtr& mesh() const { return mesh_; }
    /// The decoration's pieces in the order they were placed.
    std::vector<platform::GameObject*> effectPieces() const;

protected:
    void start() override;
    void update() override;

private:
    struct Piece {
        int point = 0;
        platform::Ref<platform::GameObject> object;
    };

    void ensureBuilt();
    void buildGrid();
    void buildMesh();
    void updateMesh();
    void placePieces();
    void followSheet(platform::GameObject& root) const;
    detail::SheetFrame frameSettings() const;

    detail::SpringSheet sheet_;
    platform::MeshPtr mesh_;
    int builtWidth_ = -1; ///< the settings the grid was last built for, refused ones included
    int builtHeight_ = -1;
    platform::Ref<platform::GameObject> effectRoot_;
    std::vector<Piece> pieces_;
    std::vector<platform::Vector3> normals_; ///< scratch for the per-frame normals
};

} // namespace slime
