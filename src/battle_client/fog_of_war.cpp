/*
 * Keeps a 16 by 32 grid of fog levels and draws it as a flat quad through a second camera. Create
 * builds the quad, camera and texture; Clear and Check then set the target levels, and Refresh
 * moves the shown levels towards them and uploads the grid. A level of 0 is clear and a higher one
 * is thicker. The grid, scale and colour are static, so they outlive Destroy, and Create sets them
 * again.
 */
#include "battle_client/fog_of_war.h"

#include "app/layers.h"
#include "battle_client/battle_timer.h"
#include "battle_fx/fog_shader.h"
#include "core/log.h"
#include "core/numeric.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/templates/schema.h"

using engine::Object;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

namespace {

/// The fog is this much wider and longer than the field.
constexpr float kOverhang = 10;
/// The outer part of a circle of sight, over which the fog thickens.
constexpr float kEdgeWidth = 5;
constexpr float kLevelsPerSecond = 200;
constexpr float kShortestStep = 0.01f;

}  // namespace

REGISTER_COMPONENT(BiFOW);

std::array<BiFOW::Cell, BiFOW::texWidth * BiFOW::texHeight> BiFOW::pixels;

void BiFOW::Create(int width, int height, engine::Color color) {
    Destroy();
    IsBlocked = false;
    fogColor = color;
    prevTime = 0;
    core::LogInfo(
        "--------------- Fog Color : RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f}) : {}, {}, {}, {}",
        color.r, color.g, color.b, color.a, color.r * 255, color.g * 255, color.b * 255,
        color.a * 255);

    Instance = Object::Create("_FOW").Add<BiFOW>();
    const Vec2 size = Vec2(width, height) + kOverhang;
    // A field of 50 by 140 gives a quad of 60 by 150, so about 0.27 cells per unit across and 0.21
    // along.
    reverseScaleFactor = Vec2(texWidth, texHeight) / size;
    BuildQuad(size);
    BuildCamera();
    ResetFog();
}

void BiFOW::BuildQuad(Vec2 size) {
    BiFOW& fog = *Instance;
    fog.fowTex = std::make_shared<engine::Texture>(engine::Image({texWidth, texHeight}));
    fog.fowMat = std::make_shared<engine::Material>(&FogShader());
    fog.fowMat->SetTexture("_FOWTex", fog.fowTex);
    // This scale and offset take x from -30 to 30 on a quad 60 wide to the range 0 to 1.
    fog.fowMat->SetVector("_FOWTex_ST", {1 / size.x, 1 / size.y, 0.5f, 0.5f});
    fog.fowMat->SetColor("QDFogColor", fogColor);

    const float x = size.x / 2, z = size.y / 2;
    const std::vector<Vec3> corners{{-x, 0, z}, {x, 0, z}, {-x, 0, -z}, {x, 0, -z}};
    fog.object().layer = QD::kWarFogLayer;
    auto& renderer = fog.object().Add<engine::MeshRenderer>();
    renderer.SetMesh(std::make_shared<engine::Mesh>(corners, std::vector<Vec2>{},
                                                    std::vector{0, 1, 2, 2, 1, 3}));
    renderer.SetSharedMaterial(fog.fowMat);
}

void BiFOW::BuildCamera() {
    const Ref<engine::Camera> main = engine::Camera::Main();
    auto& camera = Object::Create("_FOWCam", &main->object()).Add<engine::Camera>();
    camera.viewport = main->viewport;
    camera.field_of_view = main->field_of_view;
    camera.near_clip = main->near_clip;
    camera.far_clip = main->far_clip;
    // Clearing nothing keeps what has been drawn before, and the copied lens and the main camera
    // as parent keep the two views aligned.
    camera.clear = engine::ClearMode::Nothing;
    camera.culling_mask = engine::MaskOf(QD::kWarFogLayer);
    camera.depth = 0;
    Instance->camera_ = camera.object();
}

void BiFOW::Destroy() {
    if (!Instance) return;
    // The camera hangs under the main camera and not under the fog's object, so it has to be
    // destroyed on its own.
    if (Instance->camera_) Instance->camera_->Destroy();
    Instance->object().Destroy();
    Instance = nullptr;
}

bool BiFOW::IsEnable() { return Instance && Instance->object().IsActive(); }

void BiFOW::SetIsEnable(bool enable) {
    if (Instance) Instance->object().SetActive(enable);
}

void BiFOW::ResetFog() {
    pixels.fill({});
    Upload();
}

void BiFOW::Upload() {
    if (!Instance) return;
    std::ranges::transform(pixels, Instance->fowTex->Edit().pixels.begin(), [](Cell cell) {
        return glm::u8vec4(cell.target, cell.remembered, 255, cell.shown);
    });
}

glm::ivec2 BiFOW::CellIndex(Vec2 ground_point) {
    const auto along = [](float cells, int half) {
        // Floors, clamps and then shifts to start at 0: on a field 50 wide, x = 10 is 2.67 cells
        // and gets index 10, while x = 100 is held at 15.
        return std::clamp(core::FloorToInt(cells), -half, half - 1) + half;
    };
    const Vec2 cells = ground_point * reverseScaleFactor;
    return {along(cells.x, halfTexWidth), along(cells.y, halfTexHeight)};
}

const BiFOW::Cell& BiFOW::CellAt(Vec3 pos) {
    const glm::ivec2 index = CellIndex({pos.x, pos.z});
    return pixels[index.x + index.y * texWidth];
}

bool BiFOW::IsIn(Vec3 pos) { return !IsBlocked && CellAt(pos).target >= kRemembered; }

void BiFOW::Clear() {
    for (Cell& cell : pixels) cell.target = cell.remembered;
}

void BiFOW::Check(Vec3 pos, float sight) {
    const Vec2 viewer(pos.x, pos.z);
    const float radius = std::ceil(sight);
    const glm::ivec2 first = CellIndex(viewer - radius), last = CellIndex(viewer + radius);
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            Cell& cell = pixels[column + row * texWidth];
            if (cell.target == kSeen) continue;
            const Vec2 point =
                Vec2(column - halfTexWidth, row - halfTexHeight) / reverseScaleFactor + 0.5f;
            const float distance = glm::distance(point, viewer);
            if (distance > radius) continue;
            // With a radius of 10, a cell 7.5 away gets 1 - 2.5 / 5 = 0.5 and so 100; up to 5 away
            // it gets 0, and at the rim 200.
            const float level = engine::Clamp01(1 - (radius - distance) / kEdgeWidth) * kFog;
            cell.target = std::min(cell.target, core::Truncate<uint8_t>(level));
            // Memory gets no clearer than 127: a level of 100 is remembered as 127, one of 170 as
            // 170.
            cell.remembered = std::max(cell.target, kRemembered);
        }
    }
}

void BiFOW::Refresh() {
    const float now = BiTimer::GetTime();
    if (IsBlocked || now < prevTime + kShortestStep) return;
    // A gap of 0.125 seconds gives 25 levels. The cap of 255 is the whole range, so a longer gap
    // needs no larger step.
    const int step = core::CeilToInt(std::min((now - prevTime) * kLevelsPerSecond, 255.f));
    for (Cell& cell : pixels) {
        if (cell.shown > cell.target) {
            // A cell that clears drops to kFog or lower at once: from 255 towards 0 with a step of
            // 25 it goes to 200, not 230, and then to 175.
            cell.shown = std::max<int>(cell.target, std::min<int>(cell.shown - step, kFog));
        } else {
            cell.shown = std::min<int>(cell.shown + step, cell.target);
        }
    }
    Upload();
    prevTime = now;
}

// The targets stay as they are, so a later Refresh fades back to them unless the fog is blocked,
// and setting prevTime counts that fade from now. A target of 200 lifted by 0.25 shows 150.
void BiFOW::ForceTo(float to) {
    for (Cell& cell : pixels)
        cell.shown = core::Truncate<uint8_t>(engine::Lerp<float>(cell.target, 0, to));
    Upload();
    prevTime = BiTimer::GetTime();
}
