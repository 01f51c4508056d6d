// The mark on the ground where a held card would be used. The card is used at its object's
// position.
#pragma once

#include "battle_client/placement/fading_marks.h"
#include "battle_client/placement/placement_area.h"

class BiCommand;

class BiSpotPicker : public engine::Component {
public:
    void Init(uint8_t myTeamIndex);

    /// A slot was pressed: readies the mark, still hidden, and shows the area's grid.
    void SetCommand(std::shared_ptr<BiCommand> target);
    /// The finger, in screen pixels. While the mark is hidden it is only remembered.
    void SetPosition(engine::Vec2 position);
    /// For when the camera has moved under the finger.
    void RefreshPosition() { SetPosition(screenPos); }
    /// Fades, or with `force` changes at once.
    void SetVisible(bool visible, bool force = false);
    /// Tints the mark, if it is shown.
    void SetEnable(bool enable, bool force = false);
    /// The press ended.
    void Reset();

    bool InBound(engine::Vec3 pos) const { return area_.InBound(pos); }
    /// The x within the area that a point of the interface stands over; its z is 0.
    engine::Vec3 Get3DPositionFromUIPos(engine::Vec3 uiPos);

    static void Describe(engine::Schema<BiSpotPicker>& schema);

    std::shared_ptr<BiCommand> Target;
    /// Whether the spot is valid for the card.
    bool IsIn = false;

private:
    void LateUpdate() override;
    void ChooseArea(uint8_t useArea);
    engine::Vec3 SpotUnder(engine::Vec2 position, uint8_t useArea) const;
    float Snap(float value, float low, float high) const;
    void MoveTo(engine::Vec3 point);

    engine::Ref<engine::Object> go_Arrow, go_Circle;
    engine::Color col_Enable, col_Disable;
    /// The first keeps its own colour.
    NU_TweenAlpha::Renderers rendererList;
    engine::Ref<NU_TweenAlpha> ntw_Alpha;
    /// A finger nearer than this to the area is drawn onto its edge.
    float boundCheck = 3;

    FadingMarks marks_;
    PlacementArea area_;
    bool isVisible = false, isEnable = false;
    engine::Vec2 screenPos{0};
    engine::Vec3 curPos{0};
};
