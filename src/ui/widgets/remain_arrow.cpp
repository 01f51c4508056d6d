/*
 * Compares the content's bounds with the panel's view after each frame's updates and switches the
 * two sprites accordingly; both start hidden on enabling.
 */
#include "ui/widgets/remain_arrow.h"

#include "engine/templates/schema.h"
#include "toolkit/layout/scroll_view.h"

void NU_RemainArrow::Describe(engine::Schema<NU_RemainArrow>& schema) {
    FIELDS(target, sp_Up, sp_Down, gap);
}
REGISTER_COMPONENT(NU_RemainArrow);

void NU_RemainArrow::OnEnable() {
    sp_Up->SetEnabled(false);
    sp_Down->SetEnabled(false);
}

void NU_RemainArrow::LateUpdate() {
    if (!target) return;
    // The comparison serves as an index: 1 is y for vertical movement, 0 is x for anything else.
    const int axis = target->movement == toolkit::Movement::Vertical;
    const toolkit::Rect content = target->ContentBounds();
    const toolkit::Rect view = target->GetPanel().View();
    const float halfViewSize = core::RoundToInt(view.Size()[axis]) / 2;
    // A view of 400 with a gap of 0.2 gives 200 + 40, so content must pass the edge by 40.
    const float reach = halfViewSize + halfViewSize * gap;
    sp_Down->SetEnabled(content.max[axis] > view.Center()[axis] + reach);
    sp_Up->SetEnabled(content.min[axis] <= view.Center()[axis] - reach);
}
