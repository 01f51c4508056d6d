// The countdown that floats by a tower while it is being built.
#pragma once

#include "engine/engine.h"

class BiUnit;
namespace toolkit {
class Label;
class ProgressBar;
class Tween;
}  // namespace toolkit

class UI_TowerCounter : public engine::Component {
public:
    /// Once for each unit view, which it also links to itself.
    void SetUnit(engine::Ref<BiUnit> unit);
    /// Starts a build of that many seconds. An enemy's tower in the fog shows none yet.
    void SetInfo(float time, bool isEnemy);
    /// Only while the build lasts.
    void Show();
    void Hide(bool playTween);

    static void Describe(engine::Schema<UI_TowerCounter>& schema);

    engine::Ref<BiUnit> target;

private:
    void OnCreate() override { object().SetActive(false); }
    void LateUpdate() override;
    void UpdateCounter();
    void OnFinish_ReverseAlpha();

    engine::Ref<toolkit::ProgressBar> pb_Round;
    engine::Ref<toolkit::Label> lb_Count;
    engine::Ref<toolkit::Tween> tw_Alpha;
    /// From the tower, in the world.
    engine::Vec3 disVec{0};
    float endTime = -1, duration = 0;
    bool isReversingAlpha = false;
};
