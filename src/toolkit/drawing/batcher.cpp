// Turns the canvas into as few draw calls as its order allows, and hands them to the cameras.
#include "core/numeric.h"
#include "engine/render/rendering.h"
#include "toolkit/canvas.h"
#include "toolkit/drawing/atlas.h"

namespace toolkit {
namespace {

/// Leaves one queue free in front of each draw call and one behind it.
constexpr int kQueueStep = 3;
/// A widget's scale counts in half octaves and within limits, so a tween seldom rebuilds its quads.
constexpr float kScaleStepsPerOctave = 2;
// These limits are relative to the root's own scale, so a widget shrunk to nothing still gets
// quads built for a quarter of its size.
constexpr float kLeastScale = 0.25f;
constexpr float kMostScale = 4;

float PixelsPerUnit(const engine::Mat4& to_world) {
    const float scale =
        std::max(glm::length(Vec3(to_world[0])), glm::length(Vec3(to_world[1]))) / Root::kScale;
    // The clamp comes before the logarithm, which would be minus infinity for a scale of 0.
    const float octaves = std::log2(std::clamp(scale, kLeastScale, kMostScale));
    return std::exp2(core::Round(octaves * kScaleStepsPerOctave) / kScaleStepsPerOctave) /
           Root::UnitsPerPixel();
}

}  // namespace

class Batcher {
public:
    static Batcher& Instance() {
        static Batcher batcher;
        return batcher;
    }

    // Rebuilds all batches from the canvas. The atlas is tidied before any widget is asked for
    // quads, because a new generation voids the regions they refer to. Quads and batches are
    // cleared together, since a batch holds indices into the quads.
    void Prepare() {
        Atlas::Instance().Tidy();
        Atlas::Instance().StartFrame();
        quads_.Clear();
        batches_.clear();
        next_queue_ = engine::kTransparentQueue;
        for (const CanvasPanel& panel : FlattenCanvas()) AddPanel(panel);
    }

    void Collect(const engine::Camera& camera, engine::DrawList& calls) {
        const engine::Mat4 view_projection = camera.Projection() * camera.View();
        for (const Batch& batch : batches_) {
            if (!(camera.culling_mask & engine::MaskOf(batch.layer))) continue;
            // The call keeps a reference into `batches_`, so it has to run before the next
            // `Prepare` empties that vector.
            calls.push_back({batch.render_queue, 0, [this, &batch, view_projection] {
                                 quads_.Draw(batch, view_projection);
                             }});
        }
    }

private:
    // A panel with its own queue borrows the counter and gives it back. If the counter stands at
    // 12 and the panel asks for 500, its batches take 500, 503 and so on, and the next automatic
    // panel goes on from 12.
    void AddPanel(const CanvasPanel& panel) {
        const std::optional<int> own_queue = panel.panel->render_queue;
        const int automatic_queue = next_queue_;
        next_queue_ = own_queue.value_or(next_queue_);
        // `AddWidget` does not compare clips when it extends a batch, so a new panel must not join
        // the last one.
        closed_ = true;
        for (const CanvasItem& item : panel.items) {
            if (item.widget && IsInView(item, panel.clip)) AddWidget(item, panel.clip);
        }
        if (own_queue) next_queue_ = automatic_queue;
    }

    // The default clip covers everything, so the world rectangle is not worked out for it.
    static bool IsInView(const CanvasItem& item, const Clip& clip) {
        return clip == Clip{} || !item.WorldRect().Intersection(clip.area).IsEmpty();
    }

    void AddWidget(const CanvasItem& item, const Clip& clip) {
        Widget& widget = *item.widget;
        const Atlas& atlas = Atlas::Instance();
        const engine::Mat4& to_world = widget.object().WorldMatrix();
        const Quads& quads = widget.QuadsFor({PixelsPerUnit(to_world), atlas.Generation()});
        const std::shared_ptr<engine::Texture> own_texture = widget.OwnTexture();
        const glm::vec4 tint(Vec3(item.shade), item.alpha);
        const bool gray = widget.IsGray();

        closed_ |= widget.stands_alone_;
        for (const Quad& quad : quads) {
            const auto& texture = own_texture ? own_texture : atlas.PageTexture(quad.page);
            // `closed_` is tested first: it is true at the start of each panel, so `back()` is not
            // reached while `batches_` is empty.
            if (closed_ || batches_.back().texture != texture ||
                batches_.back().layer != item.layer) {
                // `first_quad` is the count before the quad is added, so the batch starts at
                // exactly that quad.
                batches_.push_back(
                    {texture, !own_texture, clip, item.layer, TakeQueue(), quads_.QuadCount()});
                closed_ = false;
            }
            quads_.Add(quad, to_world, tint, gray);
            ++batches_.back().quad_count;
        }
        // One that draws nothing still marks a place in the order.
        widget.render_queue_ =
            quads.empty() && widget.stands_alone_ ? TakeQueue() : next_queue_ - kQueueStep;
        // Closed again, so that the widget after this one cannot join its batch either.
        closed_ |= widget.stands_alone_;
    }

    int TakeQueue() { return std::exchange(next_queue_, next_queue_ + kQueueStep); }

    QuadBuffer quads_;
    std::vector<Batch> batches_;
    int next_queue_ = 0;
    /// The next quad may not join the last batch.
    bool closed_ = true;
};

// Registers during static initialisation; the batcher itself is made at the first call.
[[maybe_unused]] static const bool registered = engine::Rendering::AddSource(
    {.prepare = [] { Batcher::Instance().Prepare(); },
     .collect = [](const engine::Camera& camera,
                   engine::DrawList& calls) { Batcher::Instance().Collect(camera, calls); }});

}  // namespace toolkit
