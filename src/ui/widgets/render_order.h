// Components that keep 3D renderers drawn just in front of a widget, or just behind it.
#pragma once

#include "core/named_enum.h"
#include "engine/engine.h"

namespace engine {
class Renderer;
}
namespace toolkit {
class Widget;
}

NAMED_ENUM(WidgetSide, int, FRONT, BACK);

class WidgetQueueFollower : public engine::Component {
public:
    using RenderType = WidgetSide;

    static void Describe(engine::Schema<WidgetQueueFollower>& schema);

    /// Nothing is followed while it is null.
    engine::Ref<toolkit::Widget> m_RelateFrom;

protected:
    using Renderers = std::vector<engine::Ref<engine::Renderer>>;

    /// Writes the materials' queue when the widget's has changed.
    void Follow(const Renderers& renderers);

    std::optional<int> _lastQueue;

private:
    RenderType m_type = RenderType::FRONT;
};

class NU_RenderOrder : public WidgetQueueFollower {
public:
    static void Describe(engine::Schema<NU_RenderOrder>& schema);

private:
    void Update() override { Follow(m_RendererList); }

    Renderers m_RendererList;
};

class UIWidget3D : public WidgetQueueFollower {
public:
    static void Describe(engine::Schema<UIWidget3D>& schema);

private:
    void Update() override { Follow({m_TargetRenderer}); }

    engine::Ref<engine::Renderer> m_TargetRenderer;
};

/// It follows late in the frame.
class UIWidgets3D : public WidgetQueueFollower {
public:
    /// Writes the queue at once, whether it has changed or not.
    void Refresh();

    static void Describe(engine::Schema<UIWidgets3D>& schema);

private:
    void LateUpdate() override { Follow(m_TargetRenderers); }

    Renderers m_TargetRenderers;
};
