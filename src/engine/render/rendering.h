// Draws a frame: every camera in turn gets the draw calls of all sources, sorted by render queue.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/shader.h"

namespace engine {

struct DrawCall {
    int queue = kOpaqueQueue;
    /// From the camera. Within a queue, far calls come first, and equal ones keep their order.
    float distance = 0;
    std::function<void()> draw;
    /// Calls of one non-null batch that follow each other may be drawn as one: each of them adds
    /// its part, and the last draws them all (`Rendering::EndsBatch`).
    const void* batch = nullptr;
};

using DrawList = std::vector<DrawCall>;

/// One kind of thing that is drawn, such as the widgets or the meshes.
struct DrawSource {
    /// Once a frame, before any camera. It may be null, and it may not use OpenGL.
    void (*prepare)() = nullptr;
    /// Adds what the camera sees. Only the calls that it adds may use OpenGL; one that binds a
    /// framebuffer of its own restores the binding and the viewport.
    void (*collect)(const Camera& camera, DrawList& calls) = nullptr;
};

class Rendering {
public:
    /// It returns true so that a static variable can register the source.
    static bool AddSource(DrawSource source);

    /// Into the bound framebuffer, which has the screen's size.
    static void DrawFrame();

    /// The two steps of `DrawFrame` that need no window.
    static void Prepare();
    static DrawList Collect(const Camera& camera);
    /// In order, with the camera's framebuffer and viewport bound.
    static void DrawAll(const DrawList& calls);

    struct Workload {
        int draw_calls = 0;
        int triangles = 0;
    };
    /// What the last `DrawFrame` asked of OpenGL.
    static Workload LastFrame() { return workload_; }
    static void CountDrawCall(int triangles) {
        ++workload_.draw_calls;
        workload_.triangles += triangles;
    }

    /// While a call draws: whether the next one is of another batch, or there is none.
    static bool EndsBatch() { return ends_batch_; }

private:
    /// Lets the rasteriser start on what was sent, once that is enough.
    static void HandOverNowAndThen();

    static Workload workload_;
    static bool ends_batch_;
    /// Of this frame's triangles, those that the rasteriser was given.
    static int handed_over_;
};

}  // namespace engine
