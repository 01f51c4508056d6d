/*
 * Derives a render queue from a widget's and writes it to the renderers' own materials. The
 * components differ only in their renderer lists and in when they call Follow, which remembers the
 * last queue to avoid needless writes.
 */
#include "ui/widgets/render_order.h"

#include "engine/render/renderer.h"
#include "engine/templates/schema.h"
#include "toolkit/widgets/widget.h"

void WidgetQueueFollower::Describe(engine::Schema<WidgetQueueFollower>& schema) {
    OPTIONAL_FIELDS(m_RelateFrom);
    FIELDS(m_type);
}

void WidgetQueueFollower::Follow(const Renderers& renderers) {
    const std::optional<int> widget_queue =
        m_RelateFrom ? m_RelateFrom->RenderQueue() : std::nullopt;
    if (!widget_queue) return;
    // A widget at queue 3000 puts its renderers at 3001 for FRONT and at 2999 otherwise.
    const int queue = *widget_queue + (m_type == RenderType::FRONT ? 1 : -1);
    // Stores the new queue while comparing the old one. A renderer added afterwards is therefore
    // reached only when the queue changes or Refresh runs.
    if (std::exchange(_lastQueue, queue) == queue) return;
    for (const auto& renderer : renderers) {
        if (renderer && renderer->OwnMaterial()) renderer->OwnMaterial()->SetRenderQueue(queue);
    }
}

void NU_RenderOrder::Describe(engine::Schema<NU_RenderOrder>& schema) {
    schema.Inherit<WidgetQueueFollower>();
    FIELDS(m_RendererList);
}
REGISTER_COMPONENT(NU_RenderOrder);

void UIWidget3D::Describe(engine::Schema<UIWidget3D>& schema) {
    schema.Inherit<WidgetQueueFollower>();
    FIELDS(m_TargetRenderer);
}
REGISTER_COMPONENT(UIWidget3D);

void UIWidgets3D::Describe(engine::Schema<UIWidgets3D>& schema) {
    schema.Inherit<WidgetQueueFollower>();
    FIELDS(m_TargetRenderers);
    HANDLERS(Refresh);
}
REGISTER_COMPONENT(UIWidgets3D);

void UIWidgets3D::Refresh() {
    // An empty memory equals no queue, so the next Follow is sure to write.
    _lastQueue.reset();
    Follow(m_TargetRenderers);
}
