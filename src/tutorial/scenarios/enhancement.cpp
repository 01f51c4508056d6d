// The lesson on enhancing a card, given when the deck editor is first opened.
#include "battle_client/battle_timer.h"
#include "handlers/game_handlers.h"
#include "list_items/cards/collection_cell.h"
#include "lobby/deck/card_info_popup.h"
#include "lobby/deck/deck_editor.h"
#include "lobby/deck/enhance_result.h"
#include "net/protocol/game/tutorial_messages.h"
#include "platform/analyzer.h"
#include "tutorial/scenarios/screen_lesson.h"
#include "tutorial/widgets/widgets.h"

namespace TUTO {
namespace {

constexpr int kTextIntroduction = 231001, kTextGift = 230705, kTextTapCard = 230706;
constexpr int kTextTapUpgrade = 230707, kTextCost = 230708, kTextTapEnhance = 230709;
constexpr int kTextResult = 230710, kTextDone = 230711;
constexpr Vec2 kGoldCounter{-123, 896}, kEnhanceButton{168, -307}, kCloseButton{0, -833};
/// From the middle of a card's cell to that of its picture.
constexpr Vec2 kPictureOffset{1, 25};
constexpr float kGrantSeconds = 2;
/// Layout units between the card window's values and the frame around them, and between its
/// buttons' press mark and the box below them.
constexpr float kFrameMargin = 20, kBoxGap = 40;

class Enhance : public ScreenLesson {
    Routine run() override;
    Routine Introduce();
    Routine OpenDetails();
    Routine EnhanceTheCard();
    Routine Conclude();

    /// Scrolls the lesson's card into view.
    Routine 마린카드_스크롤_이동();
    /// Counts the gold and the card's copies up to what the server has granted.
    Routine 필요재화_지급연출();
    /// Until the card's details are shown.
    static Routine 카드정보창_대기();
    /// Until the enhancement's result has been shown for a while.
    static Routine 강화결과_대기();
    /// The end.
    static void 강화완료();

    void FindCard();
    /// The card window's object of that name, in the tool set's space.
    static toolkit::Rect AreaOf(std::string_view part);
    /// Where the explanation box lies clear of the card window's rows and of its buttons.
    static float BelowTheButtons();

    /// The cell of the card that the server has chosen.
    engine::Ref<IH_CardH> marineCard;
};
REGISTER_SCENARIO(Enhance, UNIT_ENHANCE);

Routine Enhance::run() {
    do {
        co_await NextFrame();
    } while (!LH_Deck::IfActive());
    co_await Introduce();
    co_await Step("마린카드로이동", 마린카드_스크롤_이동());
    co_await Step("필요재화_지급", 필요재화_지급연출());
    co_await OpenDetails();
    co_await EnhanceTheCard();
    co_await Conclude();
    강화완료();
}

Routine Enhance::Introduce() {
    co_await Step("강화설명_틴트창_열기", ShowTint());
    co_await Step("강화설명_설명창_열기", ShowAdviser());
    co_await Step("강화설명_설명_출력_01", Say(kTextIntroduction));
    co_await Step("강화설명_넥스트_열기_01", AwaitAdvisersNext());
    co_await Step("강화설명_넥스트_클릭_01", ClearAdviser());
    co_await Step("강화설명_설명_출력_02", Say(kTextGift));
    co_await Step("강화설명_넥스트_열기_02", AwaitAdvisersNext());
    co_await Step("강화설명_넥스트_클릭_02", ClearAdviser());
    co_await Step("강화설명_설명창_닫기", HideAdviser());
    co_await Step("강화설명_틴트창_닫기", HideTint());
}

Routine Enhance::OpenDetails() {
    co_await Step("마린눌러봐_설명창_열기", ShowExplanation(600));
    co_await Step("마린눌러봐_설명_출력", Write(kTextTapCard));
    co_await Step("마린눌러봐_화살표_표시", PressThis(TTool::PositionOf(marineCard->object())));
    marineCard->OnTap_This();
    co_await Step("마린눌러봐_클릭", Write(kTextTapUpgrade));
    const Vec2 upgrade_button = TTool::PositionOf(marineCard->UpgradeButton());
    co_await Step("강화눌러봐_화살표_표시", PressThis(upgrade_button));
    co_await Step("강화눌러봐_클릭", CloseExplanation());
    marineCard->OnTap_Upgrade();
    co_await Step("카드정보창_대기_시작", 카드정보창_대기());

    // The frame holds the values whole, and stops short of the stats above them, whose count sets
    // where the values lie.
    const toolkit::Rect values = AreaOf("Values");
    co_await Step("카드정보_포커스_열기",
                  ShowFocus(values.Center(), values.Size() + Vec2(2 * kFrameMargin)));
    co_await Step("카드정보_설명창_열기", ShowExplanation(BelowTheButtons()));
    co_await Step("카드정보_설명_출력", Write(kTextCost));
    co_await Step("카드정보_넥스트_출력", AwaitExplanationsNext());
    co_await Step("카드정보_넥스트_클릭", ClearExplanation());
    co_await Step("카드정보_설명창_닫기", CloseExplanation());
    co_await Step("카드정보_포커스_닫기", HideFocus());
}

Routine Enhance::EnhanceTheCard() {
    co_await Step("강화버튼_설명창_열기", ShowExplanation(BelowTheButtons()));
    co_await Step("강화버튼_설명_출력", Write(kTextTapEnhance));
    co_await Step("강화버튼_누르기_표시", PressThis(kEnhanceButton));
    co_await Step("강화버튼_클릭", CloseExplanation());
    LH_Deck::Instance()->dlg_CardD->OnTap_Right();
    co_await Step("강화시작", 강화결과_대기());

    co_await Step("강화결과_포커스_열기", ShowFocus({0, -550}, {1000, 350}));
    co_await Step("강화결과_설명창_열기", ShowExplanation(-100));
    co_await Step("강화결과_설명_출력", Write(kTextResult));
    co_await Step("강화결과_넥스트_출력", AwaitExplanationsNext());
    co_await Step("강화결과_넥스트_클릭", ClearExplanation());
    co_await Step("강화결과_설명창_닫기", CloseExplanation());
    co_await Step("강화결과_포커스_닫기", HideFocus());
}

Routine Enhance::Conclude() {
    co_await Step("강화완료_틴트창_출력", ShowTint());
    co_await Step("강화완료_설명창_출력", ShowAdviser());
    co_await Step("강화완료_설명_출력", Say(kTextDone));
    co_await Step("강화완료_누르기_출력", PressThis(kCloseButton));
    Tools().tt_LeftSide->Hide();
    Tools().tb_Character->Hide(TU_Fading::kHideCurve, kCloseSeconds, /*disable=*/true);
    LH_EnhanceResult::Instance()->OnClick_Close();
    co_await Step("강화완료_클릭", HideTint());
}

void Enhance::FindCard() {
    const int wanted = Manager().NetData->CardInfo->nRefID;
    const auto& cells = LH_Deck::Instance()->haveList;
    const auto found = std::ranges::find_if(
        cells, [&](const auto& cell) { return cell->NetData && cell->NetData->nRefID == wanted; });
    if (found == cells.end())
        throw core::KeyError(fmt::format("the deck editor has no cell for card {}", wanted));
    marineCard = *found;
}

toolkit::Rect Enhance::AreaOf(std::string_view part) {
    const engine::Object* found = LH_Deck::Instance()->dlg_CardD->object().Find(part);
    const auto area = found ? toolkit::WidgetBounds(*found, Tools().object()) : std::nullopt;
    if (!area) throw core::KeyError(fmt::format("the card window shows no {}", part));
    return *area;
}

float Enhance::BelowTheButtons() {
    const float box_height = Tools().tb_Explain->wg_This->Size().y;
    return std::min(AreaOf("Enhance").min.y, AreaOf("Flip").min.y) - kBoxGap - box_height / 2;
}

Routine Enhance::마린카드_스크롤_이동() {
    FindCard();
    LH_Deck::Instance()->ScrollToInvenCard(marineCard);
    // The list glides, and the pointer is to be put where the cell comes to rest.
    Vec2 before;
    do {
        before = TTool::PositionOf(marineCard->object());
        co_await Seconds(0.5f);
    } while (glm::distance(before, TTool::PositionOf(marineCard->object())) > 1);
}

Routine Enhance::필요재화_지급연출() {
    // The editor may have refilled its cells since.
    FindCard();
    TTool& tools = Tools();
    TTool::SetPosition(tools.io_Target->object(), kGoldCounter);
    tools.io_Target->Show();
    TTool::SetPosition(tools.io_Box->object(),
                       TTool::PositionOf(marineCard->object()) + kPictureOffset);
    tools.io_Box->Show();
    tools.AttachFX(TTool::kGoldGrant, tools.io_Target->object());
    tools.AttachFX(TTool::kCardGrant, tools.io_Box->object());

    const auto grant = Manager().NetData;
    const auto card = marineCard->NetData;
    const double gold = NiStub_G2C::MyGold_RP.Value(), copies = card->sCount;
    const float start = BiTimer::GetTime();
    for (double share = 0; share < 1; share = (BiTimer::GetTime() - start) / kGrantSeconds) {
        NiStub_G2C::MyGold_RP.Set(
            core::Truncate<uint64_t>(std::lerp(gold, grant->GoodsInfo->ulGoods, share)));
        card->sCount = core::Truncate<int16_t>(std::lerp(copies, grant->CardInfo->sCount, share));
        marineCard->RefreshData();
        co_await NextFrame();
    }
    NiStub_G2C::MyGold_RP.Set(grant->GoodsInfo->ulGoods);
    NiStub_G2C::SetInvenCard(*grant->CardInfo);
    marineCard->RefreshData();
    co_await NextFrame();
    tools.CleanUp();
}

Routine Enhance::카드정보창_대기() {
    return AwaitReply(
        [] { return LH_Deck::Instance()->dlg_CardD->object().IsActiveInHierarchy(); });
}

Routine Enhance::강화결과_대기() {
    co_await AwaitReply([] {
        const auto result = LH_EnhanceResult::IfActive();
        if (!result) throw core::Error("the lesson's card has not been enhanced");
        return result->IsProcessed;
    });
    co_await Seconds(2);
}

void Enhance::강화완료() {
    CiAnalyzer::Analyzer_Funnel("tutorial_upgrade_completion");
    Manager().StopTutorial();
}

}  // namespace
}  // namespace TUTO
