// The running panels and their widgets and colliders, in the order in which they are drawn. Drawing
// and touch routing both read it, so what is seen on top is what takes the touch.
#pragma once

#include "toolkit/drawing/quad_buffer.h"
#include "toolkit/touch/collider.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/widget.h"

namespace toolkit {

/// One widget or one collider, with what it inherits from the objects above it.
struct CanvasItem {
    Widget* widget = nullptr;
    Collider* collider = nullptr;
    int depth = 0;
    int layer = engine::kUiLayer;
    float alpha = 1;
    float shade = 1;

    Object& object() const { return widget ? widget->object() : collider->object(); }
    /// The upright rectangle around it.
    Rect WorldRect() const;
};

struct CanvasPanel {
    const Panel* panel = nullptr;
    int depth = 0;
    Clip clip;
    std::vector<CanvasItem> items;
};

/// Back to front, without what has faded out entirely. It is void once the scene changes.
std::vector<CanvasPanel> FlattenCanvas();

}  // namespace toolkit
