/*
 * Joins the spring simulation in sheet_ to a drawable mesh and keeps decoration objects riding on
 * its points. The first call that needs the sheet builds grid and mesh together. After that,
 * simulate() turns the settings into a SheetFrame, asks the sheet which columns will move or
 * change colour, lets it write straight into those parts of the mesh, and then places the pieces.
 * Pushes and tints arrive in world space and are converted to sheet space before they reach
 * sheet_. Point, vertex and piece share one index, x * height + y, so a column is one contiguous
 * run.
 */
#include "activities/simulator/VectorGrid.h"

#include "activities/simulator/UIMain.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Required.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/device/Screen.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Material.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <optional>

namespace slime {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Log;
using platform::Vector3;

// Counts tries, not pieces: a point that is already taken uses up its try, so a decoration may end
// up with fewer than 30.
constexpr int kEffectAttempts = 30;
constexpr float kPieceLift = -0.2f; // toward the camera, so pieces sit on the sheet's front

std::string effectTextureName(int index) {
    return "effect" + std::to_string(index);
}

} // namespace

void VectorGrid::start() {
    ensureBuilt();
}

// The screens may reach the sheet before its own start (their start runs first when they were made
// first): the sheet is then built at that moment, so a colour or decoration given early is kept.
void VectorGrid::ensureBuilt() {
    // mesh_ doubles as the "already built" flag, and buildMesh() does nothing without it, so it
    // has to be set before buildGrid() is called. A missing MeshFilter does not stop the build;
    // the sheet still simulates.
    if (mesh_) {
        return;
    }
    m_meshRenderer = gameObject().getComponent<platform::MeshRenderer>();
    mesh_ = std::make_shared<platform::Mesh>(gameObject().name() + " Mesh");
    if (auto* filter = gameObject().getComponent<platform::MeshFilter>()) {
        filter->setMesh(mesh_);
    } else {
        Log::error("VectorGrid: " + gameObject().name() + " has no MeshFilter; the sheet is not drawn");
    }
    buildGrid();
}

void VectorGrid::update() {
    simulate();
}

// Lays the sheet out anew from the public settings, first from ensureBuilt() and later when
// simulate() sees a changed size. The spring constants, scale and spacings are handed over only
// here, so changing one later has no effect until the next build.
void VectorGrid::buildGrid() {
    // Any spacing below 2, zero and negative values included, becomes 1, so the layout never
    // receives a spacing below 1.
    if (m_ThickLineSpacingX < 2) {
        m_ThickLineSpacingX = 1;
    }
    if (m_ThickLineSpacingY < 2) {
        m_ThickLineSpacingY = 1;
    }
    const int screenHeight = platform::Screen::height();
    // Whole-number arithmetic, multiplied before dividing: a 1920 x 1080 screen with m_GridHeight
    // 16 gives 30720 / 1080 = 28. Dividing first would give 1 * 16 = 16. A screen height of 0
    // yields width 0, which is refused below, instead of a division by zero.
    m_GridWidth = screenHeight == 0 ? 0 : platform::Screen::width() * m_GridHeight / screenHeight;
    // Remembered for a refused size too, otherwise simulate() would rebuild and log the error
    // every frame. A width written from outside causes one rebuild, which replaces it with the
    // computed one.
    builtWidth_ = m_GridWidth;
    builtHeight_ = m_GridHeight;
    pieces_.clear(); // new points carry no pieces

    detail::SheetLayout layout;
    // Texture coordinates divide by width - 1 and height - 1, and a row or column alone has no
    // triangles: such a sheet stays empty until its size changes.
    const bool usable = m_GridWidth >= 2 && m_GridHeight >= 2;
    if (!usable) {
        Log::error("VectorGrid: a sheet of " + std::to_string(m_GridWidth) + " x " + std::to_string(m_GridHeight) +
                   " points is too small (at least 2 x 2); it stays empty");
    }
    layout.width = usable ? m_GridWidth : 0;
    layout.height = usable ? m_GridHeight : 0;
    layout.scale = m_GridScale;
    layout.mass = m_VectorGridPointMass;
    layout.damping = m_VelocityDamping;
    layout.thickColor = m_ThickLineSpawnColor;
    layout.thinColor = m_ThinLineSpawnColor;
    layout.thickSpacingX = m_ThickLineSpacingX;
    layout.thickSpacingY = m_ThickLineSpacingY;
    layout.stiffness = m_SpringStiffness;
    layout.springDamping = m_SpringDamping;
    layout.edgeStiffness = m_EdgeSpringStiffness;
    layout.edgeDamping = m_EdgeSpringDamping;
    layout.looseStiffness = m_LooseSpringStiffness;
    layout.looseDamping = m_LooseSpringDamping;
    layout.looseInterval = m_LooseSpringInterval;
    layout.restScalar = m_RestDistanceScalar;
    sheet_.build(layout);
    buildMesh();
}

// Fills the whole mesh once per build; later frames only edit ranges of it. In a mode other than
// Plane the mesh stays cleared, and simulate() then steps the sheet without writing vertices.
void VectorGrid::buildMesh() {
    if (!mesh_) {
        return;
    }
    mesh_->clear();
    if (m_RenderMode != RenderMode::Plane || sheet_.pointCount() == 0) {
        return;
    }
    const int w = sheet_.width();
    const int h = sheet_.height();
    const auto n = static_cast<std::size_t>(sheet_.pointCount());
    std::vector<Vector3> vertices(n);
    std::vector<Color> colors(n);
    std::vector<platform::Vector2> uv(n);
    std::vector<Vector3> normals(n);
    std::vector<int> triangles;
    // Six indices for each cell between four points: a 28 x 16 sheet has 27 * 15 cells and so 2430
    // indices.
    triangles.reserve(static_cast<std::size_t>(w - 1) * (h - 1) * 6);
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const int i = sheet_.index(x, y);
            vertices[i] = sheet_.position(x, y);
            // The picture spans the sheet exactly once: with 28 columns, column 0 gets 0 and
            // column 27 gets 1.
            uv[i] = {static_cast<float>(x) / static_cast<float>(w - 1),
                     static_cast<float>(y) / static_cast<float>(h - 1)};
            // Each point closes the cell that ends at it, so the first row and column add nothing.
            // Both triangles share the edge a-i and run the same way round. With h = 16, point (1,
            // 1) has index 17 and adds 0, 1, 17 and 17, 16, 0.
            if (x > 0 && y > 0) {
                const int a = sheet_.index(x - 1, y - 1), b = sheet_.index(x - 1, y), c = sheet_.index(x, y - 1);
                triangles.insert(triangles.end(), {a, b, i, i, c, a});
            }
        }
    }
    sheet_.colors(colors);
    sheet_.normals(normals);
    mesh_->setVertices(std::move(vertices));
    mesh_->setColors(std::move(colors));
    mesh_->setUv(std::move(uv));
    mesh_->setTriangles(std::move(triangles));
    mesh_->setNormals(std::move(normals));
    mesh_->recalculateBounds();
}

// Collected afresh for each step, so changes to the colour revert settings act on the next frame
// without a rebuild, unlike the spring constants.
detail::SheetFrame VectorGrid::frameSettings() const {
    detail::SheetFrame frame;
    frame.springs = UIMain::m_bDown || UIMain::m_fUpDelay > 0;
    frame.colorRevert = m_ColorRevertEnabled;
    frame.now = platform::Time::time();
    frame.colorRevertDelay = m_ColorRevertDelay;
    // A speed outside the range is held to its ends: 1.5 acts as 1 and -0.2 as 0.
    frame.colorRevertSpeed = std::clamp(m_ColorRevertSpeed, 0.0f, 1.0f);
    return frame;
}

void VectorGrid::simulate() {
    ensureBuilt();
    if (m_GridWidth != builtWidth_ || m_GridHeight != builtHeight_) {
        buildGrid();
    }
    if (sheet_.pointCount() == 0) {
        return;
    }
    // The two column queries and the step must see the same settings and time, because the spans
    // handed to step() cover just the columns those queries named.
    const detail::SheetFrame frame = frameSettings();
    // The sheet writes by point index, so the mesh is used only when it has exactly one vertex per
    // point.
    const bool drawn = mesh_ && mesh_->vertexCount() == sheet_.pointCount();
    if (!drawn) {
        sheet_.step(frame, {}, {}, 0);
    } else {
        // Only the columns whose colours still move are written, so only they are uploaded. The index
        // list never changes after the build and is not set again.
        const detail::ColumnRange colorColumns = sheet_.colorColumns(frame);
        const int h = sheet_.height();
        std::span<Color> colors;
        if (!colorColumns.empty()) {
            // A column is h consecutive entries: columns 5 up to but not including 8 with h = 16
            // start at 80 and count 48. Unlike the vertices, this span starts at the first marked
            // column, so step() is also told colorColumns.begin.
            colors = mesh_->editColors(colorColumns.begin * h, (colorColumns.end - colorColumns.begin) * h);
        }
        // Likewise only the columns that can move are written and uploaded. The sheet writes by point
        // index, so it gets the whole array from the start of the marked range's array.
        const detail::ColumnRange moving = sheet_.awakeColumns(frame);
        std::span<Vector3> vertices;
        if (!moving.empty()) {
            const std::span<Vector3> marked = mesh_->editVertices(moving.begin * h, (moving.end - moving.begin) * h);
            vertices = {marked.data() - static_cast<std::ptrdiff_t>(moving.begin) * h,
                        static_cast<std::size_t>(sheet_.pointCount())};
        }
        sheet_.step(frame, vertices, colors, colorColumns.begin);
        // Taken after the step, so the normals match the new positions. With the setting off, the
        // mesh is left with the normals from its build.
        if (m_CalculateNormals) {
            sheet_.normals(mesh_->editNormals(0, sheet_.pointCount()));
        }
    }
    // Comes last, so the pieces follow the positions and normals of this step and do not lag a
    // frame behind.
    placePieces();
}

// The pieces are placed in the sheet's own units, so the "Effect" object stands where the sheet stands:
// its position, and its turn and scale too. With the position alone, a sheet the scene scales (scene 6
// draws its sheet at a third) scattered its pieces three times too far, most of them off the screen.
void VectorGrid::followSheet(GameObject& root) const {
    root.transform().setPosition(transform().position());
    root.transform().setRotation(transform().rotation());
    // The "Effect" object is created without a parent, so its local scale is its world scale and
    // can take the sheet's world scale directly.
    root.transform().setLocalScale(transform().lossyScale());
}

// Runs after each step and at the end of SetEffect(). A piece whose object is gone, or whose point
// lies beyond the sheet, is passed over.
void VectorGrid::placePieces() {
    if (GameObject* root = effectRoot_.get()) {
        followSheet(*root);
    }
    const std::vector<Vector3>* normals = nullptr;
    // Normals are used only when there is one per point. Otherwise the pieces face as on a flat
    // sheet, with the normal (0, 0, -1).
    if (mesh_ && mesh_->normals().size() == static_cast<std::size_t>(sheet_.pointCount())) {
        normals = &mesh_->normals();
    }
    const int h = sheet_.height();
    for (const Piece& piece : pieces_) {
        GameObject* object = piece.object.get();
        if (object == nullptr || piece.point >= sheet_.pointCount()) {
            continue;
        }
        // Undoes the point index: with h = 16, point 37 is column 2, row 5.
        const int x = piece.point / h, y = piece.point % h;
        object->transform().setLocalPosition(sheet_.position(x, y) + Vector3{0, 0, kPieceLift});
        const Vector3 normal = normals != nullptr ? (*normals)[piece.point] : Vector3{0, 0, -1};
        // The normal is turned into world space and negated, so the piece's forward axis points
        // into the surface. A zero vector gives no direction to look in, so the piece then keeps
        // its rotation.
        const Vector3 forward = transform().transformDirection(normal) * -1.0f;
        if (forward.x != 0 || forward.y != 0 || forward.z != 0) {
            object->transform().setRotation(platform::Quaternion::lookRotation(forward));
        }
    }
}

// Changes the sheet only; the mesh shows the result after the next simulate(), and the decoration
// stays on its points.
void VectorGrid::Reset(Color color) {
    ensureBuilt();
    sheet_.reset(color, m_VectorGridPointMass, m_VelocityDamping);
}

void VectorGrid::ChangeMaterial(std::string_view name) {
    ensureBuilt();
    platform::MeshRenderer* renderer = platform::required(m_meshRenderer, "VectorGrid.m_meshRenderer");
    if (renderer == nullptr) {
        return;
    }
    if (!platform::MaterialLibrary::contains(name)) {
        Log::error("VectorGrid: no material Materials/" + std::string(name) + "; the sheet keeps its material");
        return;
    }
    renderer->setMaterial(platform::MaterialLibrary::find(name));
}

void VectorGrid::SetTexture(const platform::TexturePtr& texture) {
    ensureBuilt();
    platform::MeshRenderer* renderer = platform::required(m_meshRenderer, "VectorGrid.m_meshRenderer");
    if (renderer == nullptr) {
        return;
    }
    if (!texture || texture->name().empty()) {
        Log::error("VectorGrid: SetTexture without a named picture; the sheet keeps its texture");
        return;
    }
    // Materials name their textures, so the picture is drawn through the library. A picture must not
    // take the name of another texture (a gallery file called like one of the game's).
    const platform::TexturePtr known = platform::TextureLibrary::findQuietly(texture->name());
    // Compares the objects, not just the names, so setting the same picture a second time passes
    // and does not add it again.
    if (known && known != texture) {
        Log::error("VectorGrid: another texture is called " + texture->name() + "; the sheet keeps its texture");
        return;
    }
    // The picture must be in the library before the material is set, as the material is handed
    // only its name.
    if (!known) {
        platform::TextureLibrary::add(texture);
    }
    renderer->material()->setMainTexture(texture->name());
}

void VectorGrid::SetEffect(int index, bool full) {
    ensureBuilt();
    // Deactivated at once, so that the new decoration is the only one from now on although the old
    // object is removed only at the end of the frame.
    if (GameObject* old = effectRoot_.get()) {
        old->setActive(false);
        platform::destroy(old);
    }
    // Clears other objects called "Effect" too, not just this sheet's own. Destroyed objects stay
    // until the end of the frame, so the loop relies on find() passing over inactive ones; without
    // setActive(false) it would keep meeting the same object.
    while (GameObject* old = GameObject::find("Effect")) {
        old->setActive(false);
        platform::destroy(old);
    }
    pieces_.clear();
    effectRoot_ = {};
    if (index < 0) {
        return;
    }
    GameObject* root = GameObject::create("Effect");
    effectRoot_ = root;
    followSheet(*root);
    if (sheet_.pointCount() == 0) {
        return;
    }
    if (!m_EffectTemplate) {
        Log::error("VectorGrid: no decoration template (Prefabs/Effect); the decoration stays empty");
        return;
    }
    const std::string texture = effectTextureName(index);
    const bool hasTexture = platform::TextureLibrary::contains(texture);
    if (!hasTexture) {
        Log::error("VectorGrid: no picture Textures/" + texture + "; the pieces keep their own");
    }
    // With 16 rows this is 16 / 3 = 5, so the pieces land on rows 5 to 15.
    const int firstRow = full ? 0 : m_GridHeight / 3;
    const int w = sheet_.width(), h = sheet_.height();
    int tint = 0;
    platform::Scene& scene = *gameObject().scene();
    for (int attempt = 0; attempt < kEffectAttempts; ++attempt) {
        const int x = platform::Random::range(0, w);
        // m_GridHeight may have changed since the last build, so the first row is held inside the
        // built sheet: a setting of 60 gives 20, which 16 built rows reduce to 15. The range
        // therefore always holds at least one row.
        const int y = platform::Random::range(std::min(firstRow, h - 1), h);
        const int point = sheet_.index(x, y);
        // One piece per point at most, since placePieces() would put two on the same spot and
        // point() can report only one.
        if (std::any_of(pieces_.begin(), pieces_.end(), [&](const Piece& p) { return p.point == point; })) {
            continue;
        }
        GameObject* piece = nullptr;
        {
            platform::Engine::BuildScope scope(platform::Engine::current());
            piece = m_EffectTemplate(scene);
            if (piece == nullptr) {
                Log::error("VectorGrid: the decoration template made nothing");
                return;
            }
            piece->transform().setParent(&root->transform(), false);
            // Advances before use and only for pieces really made, so the tints run 1, 2, 0, 1 and
            // so on, whatever tries were skipped.
            tint = (tint + 1) % 3;
            if (auto* renderer = piece->getComponentInChildren<platform::Renderer>(true)) {
                const platform::MaterialPtr& material = renderer->material();
                if (hasTexture) {
                    material->setMainTexture(texture);
                }
                if (const std::optional<Color> color = Color::parse(m_EffectTints[tint])) {
                    material->setColor("_TintColor", *color);
                } else {
                    Log::error("VectorGrid: decoration tint " + m_EffectTints[tint] + " is not a colour");
                }
            }
        }
        pieces_.push_back({point, piece});
    }
    // Places the new pieces at once, so they do not wait at their template position for the next
    // step.
    placePieces();
}

// Both ends are converted to sheet space, but force and radius are passed on unscaled and so count
// in the sheet's own units: a distance of 1 on a sheet drawn at a third is a third of a world
// unit. The time comes from the same clock as SheetFrame::now.
void VectorGrid::AddGridForce(Vector3 current, Vector3 previous, float force, float radius, Color color,
                              bool hasColor) {
    ensureBuilt();
    const Vector3 c = transform().inverseTransformPoint(current);
    const Vector3 p = transform().inverseTransformPoint(previous);
    sheet_.push(c, p, force, radius, color, hasColor, platform::Time::time(), m_PushFalloff);
}

void VectorGrid::AddGridColor(Vector3 position, float /*force*/, float radius, Color color) {
    ensureBuilt();
    sheet_.tint(transform().inverseTransformPoint(position), radius, color);
}

VectorGridPoint VectorGrid::point(int x, int y) const {
    // The assert is gone in builds with NDEBUG, so callers must keep x and y inside the grid
    // themselves.
    assert(x >= 0 && x < width() && y >= 0 && y < height());
    VectorGridPoint p;
    using Kind = detail::SpringSheet::SpringKind;
    // The order must match GridSpringType, because k is cast to it below: Right is 0, Up is 1, and
    // Anchor takes the place of OriginalPosition, 2.
    const Kind kinds[3] = {Kind::Right, Kind::Up, Kind::Anchor};
    for (int k = 0; k < 3; ++k) {
        const detail::SheetSpring s = sheet_.spring(x, y, kinds[k]);
        p.m_GridSpring[k] = {s.point1,    s.point2,  static_cast<GridSpringType>(k),
                             s.stiffness, s.damping, s.restDistance};
    }
    p.m_Position = sheet_.position(x, y);
    p.m_OriginalPosition = sheet_.restPosition(x, y);
    p.m_Velocity = sheet_.velocity(x, y);
    p.m_Acceleration = sheet_.acceleration(x, y);
    p.m_Color = sheet_.color(x, y);
    p.m_InitialColor = sheet_.initialColor(x, y);
    p.m_TargetColor = sheet_.targetColor(x, y);
    p.m_InverseMass = sheet_.inverseMass();
    p.m_Damping = sheet_.damping(x, y);
    p.m_DefaultDamping = sheet_.defaultDamping();
    p.m_LastForceTime = sheet_.lastForceTime(x, y);
    p.m_Clamped = sheet_.clamped(x, y);
    p.m_bStiff = sheet_.stiff(x, y);
    const int index = sheet_.index(x, y);
    // Pieces are not stored per point, so the list is searched; a point without one leaves
    // m_objEffect empty.
    for (const Piece& piece : pieces_) {
        if (piece.point == index) {
            p.m_objEffect = piece.object;
        }
    }
    return p;
}

// Pieces whose object no longer exists are left out, so a position in the result need not match
// one in pieces_.
std::vector<GameObject*> VectorGrid::effectPieces() const {
    std::vector<GameObject*> out;
    for (const Piece& piece : pieces_) {
        if (GameObject* object = piece.object.get()) {
            out.push_back(object);
        }
    }
    return out;
}

} // namespace slime
