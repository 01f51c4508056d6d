/*
 * Builds a flat bordered mesh from rows and columns of vertices, then stretches it over a card's
 * area. Init makes the mesh, its texture coordinates and its triangles once, and has to run before
 * SetGrid, which replaces only the positions. The subclasses change the rows or add a sprite, and
 * all of them fade through the shared marks.
 */
#include "battle_client/placement/grid.h"

#include "battle_client/battle_info.h"
#include "battle_client/head_quarter.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/templates/schema.h"

using engine::Vec3;

namespace {

/// Above the ground, and below the picker's mark.
constexpr float kHeight = 0.1f;
constexpr int kColumns = 4;

// Lying flat, with its top towards +z and towards -z.
const engine::Quat forwardRot = engine::Euler({90, 0, 0});
const engine::Quat backwardRot = engine::Euler({90, 0, 180});

}  // namespace

void BiGrid::Describe(engine::Schema<BiGrid>& schema) {
    FIELDS(halfSizeX, halfSizeY, gridThick, texThickX, texThickY, ntw_Alpha);
}
REGISTER_COMPONENT(BiGrid);

// Only the middle column stretches. With halfX 0.3 and both thicknesses 0.2, the positions are
// -0.5, -0.3, 0.3 and 0.5, at texture 0, 0.2, 0.8 and 1.
std::array<BiGrid::Line, kColumns> BiGrid::Columns(float halfX) const {
    return {{{-halfX - gridThick, 0},
             {-halfX, texThickX},
             {halfX, 1 - texThickX},
             {halfX + gridThick, 1}}};
}

std::vector<BiGrid::Line> BiGrid::Rows(float halfY) const {
    return {{halfY + gridThick, 1},
            {halfY, 1 - texThickY},
            {-halfY, texThickY},
            {-halfY - gridThick, 0}};
}

// Vertices go row by row, so a vertex's index is row * kColumns + column. Init lists the texture
// coordinates in the same order, and the two must match.
void BiGrid::LayOutVertices(float halfX, float halfY) {
    vertices.clear();
    for (const Line& row : Rows(halfY)) {
        for (const Line& column : Columns(halfX))
            vertices.emplace_back(column.position, 0, row.position);
    }
}

void BiGrid::Init() {
    LayOutVertices(halfSizeX, halfSizeY);
    std::vector<engine::Vec2> uvs;
    for (const Line& row : Rows(halfSizeY)) {
        for (const Line& column : Columns(halfSizeX)) uvs.emplace_back(column.texture, row.texture);
    }
    std::vector<int> tris;
    // Each i is a corner of one cell, joined to the row after it, so the last row starts none.
    // Sixteen vertices give nine cells.
    for (int i = 0; i + kColumns < core::Count(vertices); ++i) {
        // The last column has no neighbour; without this skip a cell would join it to the start of
        // the next row.
        if (i % kColumns == kColumns - 1) continue;
        tris.insert(tris.end(), {i, i + 1, i + kColumns, i + kColumns, i + 1, i + kColumns + 1});
    }

    const engine::Ref<engine::MeshRenderer> renderer = object().Get<engine::MeshRenderer>();
    renderer->SetMesh(mesh_ = std::make_shared<engine::Mesh>(vertices, uvs, tris));
    marks_ = {};
    marks_.Add(*renderer);
    SetVisible(false, true);
}

void BiGrid::SetGrid(Vec3 pos, float halfX, float halfY) {
    object().SetPosition({pos.x, kHeight, pos.z});
    // The number of rows must not depend on the half sizes, or the positions would no longer fit
    // the mesh's triangles.
    LayOutVertices(halfX, halfY);
    mesh_->SetPositions(vertices);
}

void BiGridDouble::Describe(engine::Schema<BiGridDouble>& schema) { schema.Inherit<BiGrid>(); }
REGISTER_COMPONENT(BiGridDouble);

void BiGridDouble::Init() {
    // Comes before the base Init, which already calls this class's Rows.
    halfGridThick = gridThick * 0.5f;
    BiGrid::Init();
}

std::vector<BiGrid::Line> BiGridDouble::Rows(float halfY) const {
    // The band pushes the outer edges out, so each half keeps its depth: with halfY 0.3 and
    // halfGridThick 0.1, one half runs from 0.1 to 0.4.
    const float edge = halfY + halfGridThick;
    return {{edge + gridThick, 1},
            {edge, 1 - texThickY},
            {halfGridThick, 0.5f + texThickY / 2},
            {-halfGridThick, 0.5f - texThickY / 2},
            {-edge, texThickY},
            {-edge - gridThick, 0}};
}

void BiGridTeleport::Describe(engine::Schema<BiGridTeleport>& schema) {
    schema.Inherit<BiGrid>();
    FIELDS(tr_Area);
}
REGISTER_COMPONENT(BiGridTeleport);

void BiGridTeleport::Init() {
    BiGrid::Init();
    marks_.Add(*engine::Ref<engine::Renderer>(tr_Area->Get<engine::Renderer>()));
    // The base Init hid only the grid's own renderer, so the sprite added since needs hiding too.
    SetVisible(false, true);
}

void BiGridTeleport::SetGrid(Vec3 pos, float halfX, float halfY) {
    BiGrid::SetGrid(pos, halfX, halfY);
    tr_Area->SetLocalScale({2 * halfX, 2 * halfX, 1});
    tr_Area->SetLocalRotation(backwardRot);
}

void BiGridTeleport::SetCursorSector(Vec3 pos) {
    const float queen_z = BiBattleInfo::MyHQ()->GetQueenPos().z;
    const bool in_other_half = pos.z * queen_z < 0;
    // The sprite ends up pointing to the side of pos.z: with the Queen at z -10, a finger at 5
    // gives forwardRot and one at -5 backwardRot. At z 0 it points to the Queen's half.
    tr_Area->SetLocalRotation((queen_z < 0) == in_other_half ? forwardRot : backwardRot);
}
