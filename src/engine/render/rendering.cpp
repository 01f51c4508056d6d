#include "engine/render/rendering.h"

#include <GLES3/gl3.h>

#include "engine/render/texture.h"

namespace engine {
namespace {

/// A software rasteriser starts filling pixels only when it is handed the triangles sent so far.
/// Handing them over in parts lets it fill the first while the rest are still being sent, instead
/// of all of them after the last.
constexpr int kTrianglesPerHandOver = 20000;

std::vector<DrawSource>& Sources() {
    static std::vector<DrawSource> sources;
    return sources;
}

void Clear(ClearMode mode, Color color) {
    if (mode == ClearMode::Nothing) return;
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_DEPTH_BUFFER_BIT | (mode == ClearMode::Color ? GL_COLOR_BUFFER_BIT : 0));
}

void DrawCamera(const Camera& camera) {
    camera.object().Send("OnPreRender");
    const glm::ivec4 rect = glm::round(camera.PixelRect());
    glViewport(rect.x, rect.y, rect.z, rect.w);
    glScissor(rect.x, rect.y, rect.z, rect.w);
    glEnable(GL_SCISSOR_TEST);
    Clear(camera.clear, camera.background);
    glDisable(GL_SCISSOR_TEST);
    Rendering::DrawAll(Rendering::Collect(camera));
    camera.object().Send("OnPostRender");
}

}  // namespace

Rendering::Workload Rendering::workload_;
int Rendering::handed_over_ = 0;
bool Rendering::ends_batch_ = true;

bool Rendering::AddSource(DrawSource source) {
    Sources().push_back(source);
    return true;
}

void Rendering::HandOverNowAndThen() {
    if (workload_.triangles - handed_over_ < kTrianglesPerHandOver) return;
    glFlush();
    handed_over_ = workload_.triangles;
}

void Rendering::DrawFrame() {
    workload_ = {};
    handed_over_ = 0;
    Prepare();
    Texture::UploadEdited();
    // What no viewport covers stays black.
    Clear(ClearMode::Color, {0, 0, 0, 1});
    for (const Camera* camera : Camera::All()) DrawCamera(*camera);
}

void Rendering::DrawAll(const DrawList& calls) {
    for (auto call = calls.begin(); call != calls.end(); ++call) {
        const auto next = call + 1;
        ends_batch_ = !call->batch || next == calls.end() || next->batch != call->batch;
        call->draw();
        if (ends_batch_) HandOverNowAndThen();
    }
    ends_batch_ = true;
}

void Rendering::Prepare() {
    for (const DrawSource& source : Sources()) {
        if (source.prepare) source.prepare();
    }
}

DrawList Rendering::Collect(const Camera& camera) {
    DrawList calls;
    for (const DrawSource& source : Sources()) source.collect(camera, calls);
    std::ranges::stable_sort(calls, [](const DrawCall& a, const DrawCall& b) {
        return a.queue != b.queue ? a.queue < b.queue : a.distance > b.distance;
    });
    return calls;
}

}  // namespace engine
