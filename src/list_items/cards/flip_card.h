// A card from a cube, which lies face down until it is tapped.
#pragma once

#include "engine/engine.h"

namespace toolkit {
class Label;
class Sprite;
class TweenScale;
}  // namespace toolkit

class IH_CardFlip : public engine::Component {
public:
    /// Lays the card face down. False, with the slot cleared, for an unknown card.
    bool SetData(int card_id);
    /// Marks it as a guaranteed card until it is opened.
    void SetFix();
    void Clear();
    void Open();
    void OnClick();

    static void Describe(engine::Schema<IH_CardFlip>& schema);

    int RefID = 0;
    bool isOpened = false;

private:
    void Update() override { Flip(); }
    /// The pending flip: shows the face, and the glow of its grade, once `flipTime` has come.
    void Flip();
    /// Hides every effect but this grade's of the group that starts at `first`.
    void ShowEffect(int first);

    engine::Ref<toolkit::Label> lb_Name, lb_Fix;
    engine::Ref<toolkit::Sprite> sp_Icon, sp_Type, sp_Frame;
    engine::Ref<engine::Object> go_Card;
    /// Turns the back edge-on, before the face shows.
    engine::Ref<toolkit::TweenScale> tw_Turn;
    /// Three idle effects and three opening effects, by grade, then the glows of grades 2 and 3.
    std::vector<engine::Ref<engine::Object>> FXList;

    int cardGrade = 0;
    /// When the face shows, in unscaled time, while a flip is pending.
    std::optional<float> flipTime;
};
