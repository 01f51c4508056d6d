#include "tutorial/tool_set.h"

#include "app/sound_manager.h"
#include "core/random.h"
#include "data/client/text_container.h"
#include "engine/templates/schema.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/widgets/widgets.h"

namespace TUTO {
namespace {

constexpr float kBlockerSeconds = 0.5f;
constexpr float kCharacterSeconds = 0.3f;
constexpr float kExplainOpenSeconds = 0.2f;
constexpr float kExplainCloseSeconds = 0.1f;
constexpr float kButtonSeconds = 0.1f;
constexpr int kSoundsPerGroup = 3;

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
}

void TTool::Click_PressThis(int seID, std::optional<engine::Routine> waitAction) {
    if (seID != kSilent) CiSoundMgr::PlayOneShot(seID);
    Instance->io_Box->Hide(/*disable=*/true);
    Instance->DetachFX(kTapHere);
    if (waitAction) TManager::Instance()->ExecuteCoroutine(std::move(*waitAction));
}

void TTool::SetPosition(engine::Object& target, Vec2 position) {
    target.SetLocalPosition({position, target.LocalPosition().z});
}

void TTool::SetScale(engine::Object& target, Vec2 scale) {
    target.SetLocalScale({scale, target.LocalScale().z});
}

void TTool::SetWidgetSize(toolkit::Widget& widget, Vec2 size) { widget.SetSize(glm::trunc(size)); }

engine::Vec2 TTool::PositionOf(const engine::Object& widget) {
    const auto* own = widget.Get<toolkit::Widget>();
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
