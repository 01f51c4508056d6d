#include "tutorial/tool_set.h"

#include "app/sound_manager.h"
#include "core/numeric.h"
#include "data/client/text_container.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"

namespace TUTO {
namespace {

using engine::Routine;

constexpr float kBlockerSeconds = 0.5f;
constexpr float kCharacterSeconds = 0.3f;
constexpr float kExplainOpenSeconds = 0.2f;
constexpr float kExplainCloseSeconds = 0.1f;

void MoveUnder(engine::Object& parent, engine::Object& child) {
    child.SetParent(&parent);
    child.ResetPlacement();
}

}  // namespace

void TTool::Describe(engine::Schema<TTool>& schema) {
    FIELDS(ib_Tint, ib_Focus, tb_Character, tb_Explain, bt_Next, ao_Circle, ao_Screen, io_Box,
           io_Target, to_Spot, to_Line, tr_DeckBound, tr_FXParent, fxs);
}
REGISTER_COMPONENT(TTool);

Routine TTool::Talk(std::vector<std::string> texts, float y) {
    co_await Open_TintWindow();
    co_await Open_CharacterWindow(y);
    for (const std::string& text : texts) {
        co_await tb_Character->typewriter->Show(text);
        co_await AwaitNextButton(*tb_Character);
    }
    co_await Close_CharacterWindow();
    co_await Close_TintWindow();
}

Routine TTool::Talk(int text_id, float y) {
    return Talk(std::vector{CiTextContainer::Get(text_id)}, y);
}

Routine TTool::Focus(Vec2 position, Vec2 size, float box_y, int text_id) {
    co_await Open_FocusWindow(position, size);
    co_await ExplainFocus(box_y, text_id);
}

Routine TTool::PressThis(Vec2 position, Vec2 size) {
    Show_PressThis(position, size, [this] { Click_PressThis(CiSoundMgr::kNext); });
    while (io_Box->object().IsActive()) co_await engine::NextFrame();
}

Routine TTool::Open_TintWindow() { return ib_Tint->Show(kBlockerSeconds); }

Routine TTool::Close_TintWindow() { return ib_Tint->Hide(kBlockerSeconds); }

Routine TTool::Open_CharacterWindow(float y) {
    CiSoundMgr::PlayOneShot(CiSoundMgr::kOpen);
    tb_Character->object().SetLocalPosition({0, y, 0});
    return tb_Character->Show(kCharacterSeconds);
}

Routine TTool::Close_CharacterWindow() {
    tb_Character->typewriter->Hide();
    return tb_Character->Hide(kCharacterSeconds);
}

Routine TTool::Open_FocusWindow(Vec2 position, Vec2 size) {
    ib_Focus->SetFocus(position, size);
    return ib_Focus->Show(kBlockerSeconds);
}

Routine TTool::ExplainFocus(float box_y, int text_id) {
    co_await Open_ExplainWindow(box_y, text_id);
    co_await AwaitNextButton(*tb_Explain);
    co_await Close_ExplainWindow();
    co_await ib_Focus->Hide(kBlockerSeconds);
}

Routine TTool::Open_ExplainWindow(float y, int text_id) {
    tb_Explain->object().SetLocalPosition({0, y, 0});
    co_await tb_Explain->Show(kExplainOpenSeconds);
    co_await Text_SimpleExplain(text_id);
}

Routine TTool::Text_SimpleExplain(int text_id) {
    return tb_Explain->typewriter->Show(CiTextContainer::Get(text_id));
}

Routine TTool::Close_ExplainWindow() {
    tb_Explain->typewriter->Hide();
    return tb_Explain->Hide(kExplainCloseSeconds);
}

void TTool::Close_ExplainWindowAtOnce() {
    tb_Explain->typewriter->Hide();
    tb_Explain->object().SetActive(false);
}

void TTool::Show_PressThis(Vec2 position, Vec2 size, std::function<void()> on_click) {
    AttachFX(kTapHere, io_Box->object());
    io_Box->Show(position, size, {.onClick = std::move(on_click)});
}

void TTool::Click_PressThis(int sound) {
    if (sound != kSilent) CiSoundMgr::PlayOneShot(sound);
    io_Box->Hide();
    DetachFX(kTapHere);
}

Routine TTool::AwaitNextButton(const TU_TextBox& box) {
    MoveUnder(*box.anc_Next, bt_Next->object());
    return bt_Next->AwaitTap();
}

void TTool::AttachFX(Effect effect, engine::Object& parent) {
    MoveUnder(parent, *fxs.at(effect));
    fxs[effect]->SetActive(true);
}

void TTool::DetachFX(Effect effect) {
    fxs.at(effect)->SetActive(false);
    MoveUnder(*tr_FXParent, *fxs[effect]);
}

engine::Vec2 TTool::PositionOf(const engine::Object& widget) const {
    return object().ToLocal(widget.Position());
}

void TTool::CleanUp() {
    tb_Character->typewriter->Hide();
    tb_Explain->typewriter->Hide();
    bt_Next->object().SetActive(false);
    for (int i = 0; i < core::Count(fxs); ++i) DetachFX(static_cast<Effect>(i));
    for (engine::Object* widget : object().Children()) widget->SetActive(false);
}

}  // namespace TUTO
