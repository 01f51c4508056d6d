// Touch boxes that follow the content of a table, so that a list can be dragged over its whole
// height. Each replaces its table's after-layout handler.
#pragma once

#include "engine/engine.h"

namespace toolkit {
class BoxCollider;
class Table;
class Widget;
}  // namespace toolkit

/// Fits the widgets below its own object.
class NU_TableCollider : public engine::Component {
public:
    static void Describe(engine::Schema<NU_TableCollider>& schema);

protected:
    void FitCollider(engine::Vec2 size);

    engine::Ref<toolkit::Table> TargetTable;
    engine::Ref<toolkit::BoxCollider> TargetCollider;

private:
    void OnCreate() override;
    virtual void delegate_OnReposition();
};

/// Fits the table's widgets, and makes a backing widget as high as they are.
class NU_InnerCollider : public NU_TableCollider {
public:
    /// Collapses the backing and gathers the children, before a new layout.
    void delegate_OnPreposition();

    static void Describe(engine::Schema<NU_InnerCollider>& schema);

private:
    void delegate_OnReposition() override;
    void Collapse();

    engine::Ref<toolkit::Widget> targetWidget;
};
