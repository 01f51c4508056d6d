// The life bar that floats by a unit for three seconds after each hit.
#pragma once

#include "engine/engine.h"

class BiUnit;
namespace toolkit {
class ProgressBar;
class Sprite;
class TweenAlpha;
class Widget;
}  // namespace toolkit

class UI_UnitHUD : public engine::Component {
public:
    static constexpr auto col_My = engine::Color::Rgb(0x4F95EF),
                          col_Your = engine::Color::Rgb(0xEB565A);

    /// Once for each unit view, which it also links to itself.
    void SetUnit(engine::Ref<BiUnit> unit);
    /// At each spawn. `size` multiplies the width.
    void SetInfo(bool isEnemy, float size = 1);
    void SetHQ(bool isEnemy) { SetInfo(isEnemy, 2); }
    void Hit();
    /// Fades it out.
    void Hide();

    static void Describe(engine::Schema<UI_UnitHUD>& schema);

    engine::Ref<BiUnit> target;
    /// From the unit's hit point, in the world.
    engine::Vec3 disVec{0};

private:
    void OnCreate() override { object().SetActive(false); }
    void LateUpdate() override;
    void OnFinish_ReverseAlpha();
    void Follow();

    engine::Ref<toolkit::Widget> thisWidget;
    engine::Ref<toolkit::ProgressBar> pb_Life;
    engine::Ref<toolkit::Sprite> sp_Life;
    engine::Ref<toolkit::TweenAlpha> tw_Alpha;
    bool isHiding = false;
    float hideTime = 0;
    float widgetSize = 0;
};

/// Moves a widget of the HUD to where the battle camera shows that point.
void PlaceOverField(engine::Object& widget, engine::Vec3 point);
