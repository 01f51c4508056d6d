/*
 * Fits a grid's cells to the space they are shown in. `UpdateAnchors` only marks the work;
 * `LateUpdate` carries it out through `ResetSize`, which picks the measure by `Gridtype` and then
 * repositions the grid. The request stays open until a resize succeeds.
 */
#include "ui/widgets/grid_resizer.h"

#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"

namespace {

constexpr engine::Vec2 kSquaresInView{5, 4};
constexpr float kCellShareOfDeck = 0.40557274f;

}  // namespace

void UI_GridResizer::Describe(engine::Schema<UI_GridResizer>& schema) {
    FIELDS(targetGrid, Gridtype);
    OPTIONAL_FIELDS(targetSV, GridDeck);
}
REGISTER_COMPONENT(UI_GridResizer);

void UI_GridResizer::UpdateAnchors() {
    needResize = true;
    resizeProcessCount = 0;
}

void UI_GridResizer::LateUpdate() {
    // The first pass stores 1 but reads 0, so the resize waits for the second.
    if (needResize && std::exchange(resizeProcessCount, 1) > 0) ResetSize();
}

void UI_GridResizer::ResetSize() {
    if (!targetGrid) return;
    if (Gridtype == Kind::Deck && GridDeck) {
        // A deck 500 high gives 202.8, rounded to cells of 203.
        MakeSquares(object(), GridDeck->Height() * kCellShareOfDeck);
    } else if ((Gridtype == Kind::Pages || Gridtype == Kind::Squares) && targetSV) {
        FitView();
    } else {
        // `needResize` is still set, so the next `LateUpdate` tries again.
        return;
    }
    targetGrid->Reposition();
    needResize = false;
    resizeProcessCount = 0;
}

void UI_GridResizer::FitView() {
    toolkit::Panel& panel = targetSV->GetPanel();
    const engine::Vec2 view = panel.View().Size();
    if (Gridtype == Kind::Pages) {
        targetGrid->cell = view;
    } else {
        MakeSquares(targetGrid->object(),
                    std::min(view.x / kSquaresInView.x, view.y / kSquaresInView.y));
    }
    panel.SetAlpha(1);
}

void UI_GridResizer::MakeSquares(const engine::Object& parent, float side) {
    targetGrid->cell = engine::Vec2(core::Round(side));
    for (engine::Object* child : parent.Children()) {
        if (auto* widget = child->Get<toolkit::Widget>()) widget->SetSize(targetGrid->cell);
    }
}
