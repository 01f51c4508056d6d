// The lesson on enhancing a card, given when the deck editor is first opened.
#include "data/client/text_container.h"
#include "handlers/game_handlers.h"
#include "list_items/cards/collection_cell.h"
#include "lobby/deck/card_info_popup.h"
#include "lobby/deck/deck_editor.h"
#include "lobby/deck/enhance_result.h"
#include "net/protocol/game/tutorial_messages.h"
#include "platform/analyzer.h"
#include "toolkit/controls/button.h"
#include "tutorial/scenario.h"

namespace TUTO {
namespace {

using engine::NextFrame;
using engine::Routine;
using engine::Vec2;

constexpr int kTextIntroduction = 231001, kTextGift = 230705, kTextTapCard = 230706,
              kTextTapUpgrade = 230707;
constexpr int kTextCost = 230708, kTextTapEnhance = 230709, kTextResult = 230710,
              kTextDone = 230711;
constexpr Vec2 kGoldCounter{-123, 896}, kEnhanceButton{168, -307}, kCloseButton{0, -833};
constexpr float kScrollSeconds = 1;
constexpr float kGrantSeconds = 2;

class Enhance : public TBase {
    Routine Run() override;
    static engine::Ref<IH_CardH> LessonCard();
    /// Counts the gold and the card's copies up to what the server has granted.
    Routine ShowGrant(engine::Ref<IH_CardH> cell);
};
REGISTER_SCENARIO(Enhance, UNIT_ENHANCE);

Routine Enhance::Run() {
    while (!LH_Deck::IfActive()) co_await NextFrame();
    const std::vector introduction{CiTextContainer::Get(kTextIntroduction),
                                   CiTextContainer::Get(kTextGift)};
    co_await Tools().Talk(introduction);

    const auto deck = LH_Deck::Instance();
    const auto cell = LessonCard();
    deck->ScrollToInvenCard(cell);
    co_await engine::Seconds(kScrollSeconds);
    co_await ShowGrant(cell);

    co_await Tools().Open_ExplainWindow(600, kTextTapCard);
    co_await Tools().PressThis(Tools().PositionOf(cell->object()));
    cell->OnTap_This();
    co_await Tools().Text_SimpleExplain(kTextTapUpgrade);
    co_await Tools().PressThis(Tools().PositionOf(cell->UpgradeButton()));
    co_await Tools().Close_ExplainWindow();
    cell->OnTap_Upgrade();

    co_await Tools().Focus({0, -92}, {700, 270}, -455, kTextCost);
    co_await Tools().Open_ExplainWindow(0, kTextTapEnhance);
    co_await Tools().PressThis(kEnhanceButton);
    co_await Tools().Close_ExplainWindow();
    deck->dlg_CardD->OnTap_Right();

    const auto result = LH_EnhanceResult::IfActive();
    co_await AwaitReply([&] { return result->IsProcessed; });
    co_await engine::Seconds(2);
    co_await Tools().Focus({0, -550}, {1000, 350}, -100, kTextResult);

    co_await Tools().Open_TintWindow();
    co_await Tools().Open_CharacterWindow(TTool::kTalkY);
    co_await Tools().tb_Character->typewriter->Show(CiTextContainer::Get(kTextDone));
    co_await Tools().PressThis(kCloseButton);
    result->OnClick_Close();
    co_await Tools().Close_CharacterWindow();
    co_await Tools().Close_TintWindow();
    CiAnalyzer::Analyzer_Funnel("tutorial_upgrade_completion");
}

engine::Ref<IH_CardH> Enhance::LessonCard() {
    const int wanted = Manager().NetData->CardInfo->nRefID;
    for (const auto& cell : LH_Deck::Instance()->haveList) {
        if (cell->NetData && cell->NetData->nRefID == wanted) return cell;
    }
    throw core::KeyError(fmt::format("the deck editor has no cell for card {}", wanted));
}

Routine Enhance::ShowGrant(engine::Ref<IH_CardH> cell) {
    TTool& tools = Tools();
    tools.io_Target->Show(kGoldCounter, TTool::kButtonSize);
    tools.io_Box->Show(tools.PositionOf(cell->object()), TTool::kButtonSize);
    tools.AttachFX(TTool::kGoldGrant, tools.io_Target->object());
    tools.AttachFX(TTool::kCardGrant, tools.io_Box->object());

    const auto grant = Manager().NetData;
    const double gold = NiStub_G2C::MyGold_RP.Value(), copies = cell->NetData->sCount;
    for (double share = 0; share < 1; share += engine::Time::Delta() / kGrantSeconds) {
        NiStub_G2C::MyGold_RP.Set(
            core::Truncate<uint64_t>(std::lerp(gold, grant->GoodsInfo->ulGoods, share)));
        cell->NetData->sCount =
            core::Truncate<int16_t>(std::lerp(copies, grant->CardInfo->sCount, share));
        cell->RefreshData();
        co_await NextFrame();
    }
    NiStub_G2C::MyGold_RP.Set(grant->GoodsInfo->ulGoods);
    NiStub_G2C::SetInvenCard(*grant->CardInfo);
    cell->RefreshData();
    tools.CleanUp();
}

}  // namespace
}  // namespace TUTO
