// Sizes a grid's cells from a scroll view or a reference widget, a frame after it is asked to.
#pragma once

#include "engine/engine.h"

namespace toolkit {
class Grid;
class ScrollView;
class Widget;
}  // namespace toolkit

class UI_GridResizer : public engine::Component {
public:
    void UpdateAnchors();
    /// At once. Without what its kind needs, it changes nothing and is tried again.
    void ResetSize();

    static void Describe(engine::Schema<UI_GridResizer>& schema);

private:
    enum class Kind { Pages, Squares, Deck };

    void OnStart() override { UpdateAnchors(); }
    void LateUpdate() override;
    void FitView();
    void MakeSquares(const engine::Object& parent, float side);

    engine::Ref<toolkit::ScrollView> targetSV;
    engine::Ref<toolkit::Grid> targetGrid;
    Kind Gridtype = Kind::Pages;
    engine::Ref<toolkit::Widget> GridDeck;

    bool needResize = false;
    int resizeProcessCount = 0;
};
