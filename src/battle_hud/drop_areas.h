// The unseen areas of the battle's HUD over which a card is dropped or taken back. Their handlers
// read the current touch, and the tutorial forwards touches to them.
#pragma once

#include "battle_hud/card_touch.h"
#include "engine/engine.h"

/// Covers the field. A touch that begins on it drags the camera or, while another finger holds a
/// slot, places that card.
class NU_AreaDrag : public engine::Component {
public:
    void OnPress(bool pressed);
    void OnDrag(engine::Vec2 delta);
    void OnDragOver();
    void OnDrop();

    /// The field touch that is placing a card, or null.
    static QD::AreaInput* PlacingTouch();

    static void Describe(engine::Schema<NU_AreaDrag>& schema);

private:
    void BeginTouch();
    void EndTouch();
};

class NU_AreaCancel : public engine::Component {
public:
    void OnDragOver() { TakeBack(); }

    /// Withdraws the card that the current touch carries. It can be dragged out again.
    static void TakeBack();

    static void Describe(engine::Schema<NU_AreaCancel>& schema);
};
