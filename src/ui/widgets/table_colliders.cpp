/*
 * Resizes a box collider whenever its table has been laid out. OnCreate hooks the handler up by
 * name, and the handler is virtual, so NU_InnerCollider reuses the hook with its own measuring.
 * That class also has a step for before the layout, which shrinks everything first.
 */
#include "ui/widgets/table_colliders.h"

#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"

namespace {

constexpr float kCollapsedHeight = 2;

}  // namespace

void NU_TableCollider::Describe(engine::Schema<NU_TableCollider>& schema) {
    FIELDS(TargetTable, TargetCollider);
    HANDLERS(delegate_OnReposition);
}
REGISTER_COMPONENT(NU_TableCollider);

// The string must match the name listed in HANDLERS.
void NU_TableCollider::OnCreate() { TargetTable->on_reposition = {*this, "delegate_OnReposition"}; }

void NU_TableCollider::delegate_OnReposition() {
    FitCollider(toolkit::WidgetBounds(object()).Size());
}

void NU_TableCollider::FitCollider(engine::Vec2 size) {
    TargetCollider->size = size;
    // The box is centred on its offset: a height of 300 puts it 150 above the origin for a bottom
    // pivot, otherwise 150 below.
    TargetCollider->offset = {
        0, TargetTable->pivot == toolkit::Pivot::Bottom ? size.y / 2 : -size.y / 2};
}

void NU_InnerCollider::Describe(engine::Schema<NU_InnerCollider>& schema) {
    schema.Inherit<NU_TableCollider>();
    FIELDS(targetWidget);
    HANDLERS(delegate_OnPreposition);
}
REGISTER_COMPONENT(NU_InnerCollider);

// The backing may lie inside the table, where its old height must not count.
void NU_InnerCollider::Collapse() {
    object().SetLocalPosition({0, 0, 0});
    targetWidget->SetHeight(kCollapsedHeight);
}

void NU_InnerCollider::delegate_OnReposition() {
    Collapse();
    const engine::Vec2 size = toolkit::WidgetBounds(TargetTable->object()).Size();
    // The backing gets a whole number, 120 for 120.7, while the collider keeps the exact size.
    targetWidget->SetHeight(std::trunc(size.y));
    FitCollider(size);
}

void NU_InnerCollider::delegate_OnPreposition() {
    Collapse();
    TargetCollider->size = {targetWidget->Width(), kCollapsedHeight};
    TargetCollider->offset = {0, -kCollapsedHeight / 2};
    for (engine::Object* child : object().Children()) child->SetLocalPosition({0, 0, 0});
}
