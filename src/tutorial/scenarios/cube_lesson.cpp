/*
 * Takes a lesson through the result screen of an opened cube: a pointer offers to skip the effect,
 * the cards are flipped, and the windows are closed from the top. The lesson awaits these steps in
 * that order. The result window is blocked only while the cards flip, and leaving the lesson lifts
 * the block too, in case it ends midway.
 */
#include "tutorial/scenarios/cube_lesson.h"

#include "app/sound_manager.h"
#include "lobby/deck/enhance_result.h"
#include "lobby/shop/cube_result.h"
#include "toolkit/controls/button.h"

namespace TUTO {
namespace {

constexpr engine::Vec2 kSkipButton{329, -824};

}  // namespace

void CubeLesson::Exit() {
    TBase::Exit();
    if (const auto result = LH_ShopResult::Instance()) result->isBlockWindow = false;
}

CubeLesson::Cards CubeLesson::Required(const Cards& cards) {
    if (cards.empty()) throw core::Error("the lesson's cube holds no cards");
    return cards;
}

Routine CubeLesson::OfferSkip(bool has_cards) {
    const auto result = LH_ShopResult::Instance();
    TTool::Show_PressThis(kSkipButton, kButtonSize, [result] {
        TTool::Click_PressThis(CiSoundMgr::kNext);
        result->OnClick_Skip();
    });
    // An empty cube never shows the open-all button, so its wait must be on the OK button.
    const toolkit::Button& way_on = has_cards ? *result->bt_OpenAll : *result->bt_OK;
    while (!way_on.object().IsActiveInHierarchy()) co_await NextFrame();
}

Routine CubeLesson::OpenAll() {
    const auto result = LH_ShopResult::Instance();
    LendToOverlay(LH_EnhanceResult::Instance());
    result->isBlockWindow = true;
    result->OnClick_OpenAll();
    do {
        co_await NextFrame();
    } while (!result->tuto_openallcomplete);
    ReturnWindows();
    result->isBlockWindow = false;
    co_await NextFrame();
}

Routine CubeLesson::Escape(int windows) {
    while (windows-- > 0) {
        NUStack::Escape();
        co_await NextFrame();
    }
}

}  // namespace TUTO
