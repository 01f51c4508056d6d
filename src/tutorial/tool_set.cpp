/*
 * Opens, fills and closes the pieces of the tutorial overlay for the scenarios. The static
 * operations work on the one TTool in Instance, which OnCreate sets, so the overlay must exist
 * before they are called. Windows fade in and out and hand the caller's callback to the widget,
 * while texts and the Next button are moved under the object that is to show them. The tap mark
 * goes through Show_PressThis, FrameTapHere and Click_PressThis, and PointOutTheWay draws
 * attention to it or to the Next button.
 */
#include "tutorial/tool_set.h"

#include "app/layers.h"
#include "app/sound_manager.h"
#include "core/random.h"
#include "data/client/text_container.h"
#include "engine/templates/schema.h"
#include "toolkit/touch/collider.h"
#include "toolkit/touch/event_camera.h"
#include "toolkit/widgets/widget.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/widgets/widgets.h"

namespace TUTO {
namespace {

constexpr float kBlockerSeconds = 0.5f;
constexpr float kCharacterSeconds = 0.3f;
constexpr float kExplainOpenSeconds = 0.2f;
constexpr float kExplainCloseSeconds = 0.1f;
constexpr float kButtonSeconds = 0.1f;
// In se the calls for attention take positions 0 to 2 and those of approval 3 to 5, so a change
// here also shifts the second group.
constexpr int kSoundsPerGroup = 3;
/// Between a control's edge and the tap-here mark, in layout units.
constexpr float kMarkMargin = 14;
/// A control wider or taller than this many boxes is taken for a backdrop, not a target.
constexpr float kLargestTarget = 3;
/// How far, how often and how long what is to be tapped shakes: layout units, radians per second
/// and seconds.
constexpr float kShakeReach = 12, kShakeSpeed = 40, kShakeSeconds = 0.4f;

void FadeIn(TU_Fading& widget, float seconds, TTool::FuncOnFinish on_finish) {
    widget.Show(TU_Fading::kShowCurve, seconds, {}, std::move(on_finish));
}

void FadeOut(TU_Fading& widget, float seconds, TTool::FuncOnFinish on_finish) {
    widget.Hide(TU_Fading::kHideCurve, seconds, /*disable=*/true, {}, std::move(on_finish));
}

}  // namespace

void TTool::Describe(engine::Schema<TTool>& schema) {
    schema.Inherit<WidgetHolder>();
    FIELDS(to_Line, io_Target, tr_DeckBound, se);
}
REGISTER_COMPONENT(TTool);

void TTool::Open_TintWindow(FuncOnFinish onFinish) {
    FadeIn(*Instance->ib_Tint, kBlockerSeconds, std::move(onFinish));
}

void TTool::Close_TintWindow(FuncOnFinish onFinish) {
    FadeOut(*Instance->ib_Tint, kBlockerSeconds, std::move(onFinish));
}

void TTool::Open_FocusWindow(Vec2 position, Vec2 size, FuncOnFinish onFinish) {
    Instance->ib_Focus->Show(position, size, TU_Fading::kShowCurve, kBlockerSeconds, {},
                             std::move(onFinish));
}

void TTool::Close_FocusWindow(FuncOnFinish onFinish) {
    FadeOut(*Instance->ib_Focus, kBlockerSeconds, std::move(onFinish));
}

void TTool::Open_CharacterWindow(Vec2 position, FuncOnFinish onFinish) {
    SetPosition(Instance->tb_Character->object(), position);
    FadeIn(*Instance->tb_Character, kCharacterSeconds, std::move(onFinish));
}

void TTool::Text_CharacterExplain(int textID, FuncOnFinish onFinish) {
    Text_CharacterExplain(CiTextContainer::Get(textID), std::move(onFinish));
}

void TTool::Text_CharacterExplain(const std::string& text, FuncOnFinish onFinish) {
    SetParent(*Instance->tb_Character->anc_Contents, Instance->tt_LeftSide->object());
    Instance->tt_LeftSide->Show(text, std::move(onFinish));
}

void TTool::Close_CharacterWindow(FuncOnFinish onFinish) {
    Instance->tt_LeftSide->Hide();
    FadeOut(*Instance->tb_Character, kCharacterSeconds, std::move(onFinish));
}

void TTool::Open_ExplainWindow(Vec2 position, FuncOnFinish onFinish) {
    SetPosition(Instance->tb_Explain->object(), position);
    FadeIn(*Instance->tb_Explain, kExplainOpenSeconds, std::move(onFinish));
}

void TTool::Text_SimpleExplain(int textID, FuncOnFinish onFinish) {
    SetParent(*Instance->tb_Explain->anc_Contents, Instance->tt_Center->object());
    Instance->tt_Center->Show(textID, std::move(onFinish));
}

void TTool::Close_ExplainWindow(FuncOnFinish onFinish) {
    Instance->tt_Center->Hide();
    FadeOut(*Instance->tb_Explain, kExplainCloseSeconds, std::move(onFinish));
}

// For callers that do not wait: the fade takes zero seconds and has no callback.
void TTool::Close_ExplainWindow() {
    Instance->tt_Center->Hide();
    FadeOut(*Instance->tb_Explain, 0, {});
}

void TTool::Open_NextButton(engine::Object& attachTo, FuncOnClick onClick) {
    SetParent(attachTo, Instance->bt_Next->object());
    Instance->bt_Next->Show(TU_Fading::kShowCurve, kButtonSeconds, std::move(onClick));
}

void TTool::Click_NextButton(FuncOnFinish onFinish) {
    FadeOut(*Instance->bt_Next, kButtonSeconds, std::move(onFinish));
}

void TTool::Show_PressThis(Vec2 position, Vec2 size, FuncOnClick onClick) {
    TU_IOB& box = *Instance->io_Box;
    Instance->AttachFX(kTapHere, box.object());
    SetPosition(box.object(), position);
    SetWidgetSize(*box.wg_This, size);
    box.Show({.onClick = std::move(onClick)});
    // Has to come last: it measures what lies under the box, so the box needs its final position
    // and size, and the mark is placed relative to the box it is attached to.
    FrameTapHere();
}

void TTool::Click_PressThis(int seID, std::optional<engine::Routine> waitAction) {
    if (seID != kSilent) CiSoundMgr::PlayOneShot(seID);
    // The old mark goes before waitAction starts, so that a mark which the routine puts up is not
    // taken down again by this call.
    Instance->io_Box->Hide(/*disable=*/true);
    Instance->DetachFX(kTapHere);
    if (waitAction) TManager::Instance()->ExecuteCoroutine(std::move(*waitAction));
}

void TTool::FrameTapHere() {
    const TU_IOB& box = *Instance->io_Box;
    engine::Object& mark = *Instance->fxs.at(kTapHere);
    // Without a likely target the box's own rectangle is framed. The frame reaches 14 units beyond
    // each edge, so a control of 100 by 60 gets one of 128 by 88.
    const toolkit::Rect area = TargetOf(*box.wg_This).value_or(box.wg_This->LocalRect());
    mark.SetLocalPosition({area.Center(), mark.LocalPosition().z});
    for (toolkit::Widget* frame : mark.GetAllInChildren<toolkit::Widget>())
        frame->SetSize(area.Size() + 2 * kMarkMargin);
}

// Looks through the middle of the box for the first object that is not part of the overlay, and
// turns its rectangle into the box's space. Without a camera, a hit or a plausible size there is
// no value.
std::optional<toolkit::Rect> TTool::TargetOf(const toolkit::Widget& box) {
    const auto camera = TManager::Instance()->UICam;
    if (!camera) return std::nullopt;
    const engine::Object& own = box.object();
    const engine::Vec3 middle = own.ToWorld({box.LocalRect().Center(), 0});
    // A window that a lesson lends to the overlay lies on the overlay's layer.
    const auto found = camera->ObjectsAt(
        middle, engine::MaskOf(engine::kUiLayer) | engine::MaskOf(QD::kTutorialUiLayer));
    // The layer cannot tell the overlay from a lent window, as both share it, so the parents are
    // climbed in search of the TTool's own object.
    const auto is_overlay = [](const engine::Object* object) {
        for (; object; object = object->Parent()) {
            if (object == &Instance->object()) return true;
        }
        return false;
    };
    const auto beneath = std::ranges::find_if_not(found, is_overlay);
    if (beneath == found.end()) return std::nullopt;

    const engine::Object& target = **beneath;
    const auto* widget = target.Get<toolkit::Widget>();
    const toolkit::Rect local =
        widget ? widget->LocalRect() : target.Get<toolkit::Collider>()->Bounds();
    // Its corners, as the box sees them.
    const engine::Vec3 low = own.ToLocal(target.ToWorld({local.min, 0}));
    const engine::Vec3 high = own.ToLocal(target.ToWorld({local.max, 0}));
    // A negative scale on the way swaps the corners, for instance x from 50 to -50, so the lower
    // and upper bounds are sorted again.
    const toolkit::Rect area{glm::min(Vec2(low), Vec2(high)), glm::max(Vec2(low), Vec2(high))};
    // For a box of 100 by 80, a control of up to 300 by 240 counts; one side beyond that is enough
    // to reject it.
    const Vec2 largest = box.Size() * kLargestTarget;
    if (area.IsEmpty() || area.Size().x > largest.x || area.Size().y > largest.y)
        return std::nullopt;
    return area;
}

// The tap mark takes precedence over the Next button. With neither on show there is nothing to
// point at, and no sound is played either.
void TTool::PointOutTheWay() {
    engine::Ref<engine::Object> way;
    if (fxs.at(kTapHere)->IsActiveInHierarchy()) {
        way = fxs[kTapHere];
    } else if (bt_Next->object().IsActive() && bt_Next->bt_This->IsActiveAndEnabled()) {
        way = bt_Next->object();
    }
    if (!way) return;
    PlaySE_A();
    // Repeated taps each get the call, but a second shake would take the first one's offset for
    // the resting place, so only one runs at a time.
    if (!shaking_) StartRoutine(Shake(way));
}

// The shake is around where the thing is, and around where it is put if it is moved meanwhile;
// it stops where it is put elsewhere.
engine::Routine TTool::Shake(engine::Ref<engine::Object> way) {
    shaking_ = true;
    const engine::Object* parent = way->Parent();
    // Unscaled time keeps the shake going while game time is slowed or stopped.
    const float start = engine::Time::Unscaled();
    engine::Vec3 rest = way->LocalPosition();
    engine::Vec3 shaken = rest;
    const auto move = [&](float to) {
        // A position other than the last one written here means that something else moved the
        // object, and that becomes the new centre: written 110, found 300, so it goes on around
        // 300.
        if (way->LocalPosition() != shaken) rest = way->LocalPosition();
        shaken = rest + engine::Vec3(to, 0, 0);
        way->SetLocalPosition(shaken);
    };
    for (float t = 0; t < kShakeSeconds; t = engine::Time::Unscaled() - start) {
        // A sine that fades out linearly: at 0.04 seconds the offset is 12 * sin(1.6) * 0.9, about
        // 10.8 units.
        move(kShakeReach * std::sin(t * kShakeSpeed) * (1 - t / kShakeSeconds));
        co_await engine::NextFrame();
        if (!way || way->Parent() != parent) break;
    }
    // Ends on the resting place. After a change of parent the old resting place means nothing in
    // the new space, so the position is left alone.
    if (way && way->Parent() == parent) move(0);
    shaking_ = false;
}

void TTool::SetPosition(engine::Object& target, Vec2 position) {
    target.SetLocalPosition({position, target.LocalPosition().z});
}

void TTool::SetScale(engine::Object& target, Vec2 scale) {
    target.SetLocalScale({scale, target.LocalScale().z});
}

// Cuts fractions off toward zero, so 120.7 becomes 120.
void TTool::SetWidgetSize(toolkit::Widget& widget, Vec2 size) { widget.SetSize(glm::trunc(size)); }

engine::Vec2 TTool::PositionOf(const engine::Object& widget) {
    const auto* own = widget.Get<toolkit::Widget>();
    // Measured from the middle of the rectangle, which need not be the object's origin; an object
    // without a widget gives its origin.
    const engine::Vec3 middle = widget.ToWorld({own ? own->LocalRect().Center() : Vec2(0), 0});
    return Instance->object().ToLocal(middle);
}

void TTool::PlaySE(int index) { CiSoundMgr::PlayOneShot(Instance->se.at(index)); }

void TTool::PlaySE_A() { PlaySE(core::Random::Shared().Next(kSoundsPerGroup)); }

void TTool::PlaySE_E() { PlaySE(kSoundsPerGroup + core::Random::Shared().Next(kSoundsPerGroup)); }

void TTool::CleanUp() {
    WidgetHolder::CleanUp();
    to_Line->object().SetActive(false);
    io_Target->object().SetActive(false);
}

}  // namespace TUTO
