// The lesson on auto battles, with one free run that the server has already played.
#include "data/client/text_container.h"
#include "handlers/game_handlers.h"
#include "list_items/campaign/stage_bar.h"
#include "lobby/campaign/auto_results.h"
#include "lobby/campaign/chapter_map.h"
#include "lobby/campaign/stage_screen.h"
#include "lobby/deck/enhance_result.h"
#include "net/protocol/game/tutorial_messages.h"
#include "platform/analyzer.h"
#include "tutorial/scenario.h"
#include "ui/popups/level_up_popup.h"

namespace TUTO {
namespace {

using engine::NextFrame;
using engine::Routine;
using engine::Vec2;

constexpr int kTextIntroduction = 230500, kTextThreeStars = 230501, kTextStageScreen = 230502,
              kTextPanel = 230503;
constexpr int kTextFreeRun = 230504, kTextRewards = 230505, kTextDone = 230506;
constexpr Vec2 kStageBarSize{511, 160};
constexpr Vec2 kRunButton{-328, 0}, kRunButtonSize{320, 120};
constexpr Vec2 kConfirmButton{0, -445}, kLeaveButton{469, 658};

class AutoGame : public TBase {
public:
    void Exit() override {
        TBase::Exit();
        if (const auto results = LH_DlgAuto::Instance()) results->isBlockWindow = false;
    }

private:
    Routine Run() override;
    static engine::Ref<IH_StageBar> LessonStage();
    void ShowTheRun(Protocol::CGamePacket::CChapterInfo& stage);
};
REGISTER_SCENARIO(AutoGame, AUTO_GAME);

Routine AutoGame::Run() {
    while (!LH_ChapterSelect::IfActive()) co_await NextFrame();
    const std::vector introduction{CiTextContainer::Get(kTextIntroduction),
                                   CiTextContainer::Get(kTextThreeStars)};
    co_await Tools().Talk(introduction);

    const auto bar = LessonStage();
    co_await Tools().PressThis(Tools().PositionOf(bar->object()), kStageBarSize);
    bar->OnClick_This();
    co_await AwaitReply([] { return bool(LH_StageInfo::IfActive()); });
    co_await Tools().Talk(kTextStageScreen);
    co_await Tools().Focus({0, -15}, {1050, 290}, -440, kTextPanel);
    LH_StageInfo::Instance()->TUTO_PrepareAuto1ButtonState();
    co_await Tools().Talk(kTextFreeRun);

    co_await Tools().PressThis(kRunButton, kRunButtonSize);
    ShowTheRun(*bar->NetData);
    while (!LH_DlgAuto::Instance()->IsProcessed) co_await NextFrame();
    const std::vector conclusion{CiTextContainer::Get(kTextRewards),
                                 CiTextContainer::Get(kTextDone)};
    co_await Tools().Talk(conclusion);

    co_await Tools().PressThis(kConfirmButton);
    if (const auto results = LH_DlgAuto::IfActive()) results->Hide();
    if (const auto screen = LH_StageInfo::IfActive()) {
        co_await Tools().PressThis(kLeaveButton);
        screen->Hide();
    }
    CiAnalyzer::Analyzer_Funnel("tutorial_autobattle_completion");
    CiAnalyzer::Analyzer_Tutorial(Step::AUTO_GAME);
}

engine::Ref<IH_StageBar> AutoGame::LessonStage() {
    const auto stage = NiStub_G2C::GetInvenStage(Manager().NetData->SingleAutoReg->oiChapterIdx);
    for (const auto& bar : LH_ChapterSelect::Instance()->stageList) {
        if (stage && bar->NetData == stage) return bar;
    }
    throw core::KeyError("[에러] : 잘못된 챕터 아이디.");
}

// Unlike an ordinary run, it costs no energy and is not reported to analytics.
void AutoGame::ShowTheRun(Protocol::CGamePacket::CChapterInfo& stage) {
    const auto run = Manager().NetData->SingleAutoReg;
    const int level_before = NiStub_G2C::MyLevel_RP.Value();
    const int exp_before = NiStub_G2C::MyEXP_RP.Value();
    const uint64_t gold_gained = run->ulGold - std::min(NiStub_G2C::MyGold_RP.Value(), run->ulGold);
    NiStub_G2C::MyEXP_RP.Set(run->nExp);
    NiStub_G2C::MyLevel_RP.Set(run->sLevel);
    NiStub_G2C::MyGold_RP.Set(run->ulGold);
    for (const auto& game : run->listAutoGame) {
        for (const auto& card : game->listCardInfo) NiStub_G2C::AddInvenCard(*card);
        for (const auto& item : game->listInvenItem) NiStub_G2C::AddInvenItem(*item);
    }
    stage.bDropDayCount = run->bDropDayCount;
    stage.bMaxDropDayCount = run->bMaxDropDayCount;
    LH_StageInfo::Instance()->RefreshAutoGetEnableCount();

    LendToOverlay(LH_DlgAuto::Instance());
    LendToOverlay(LH_DlgLvUp::Instance());
    LendToOverlay(LH_EnhanceResult::Instance());
    LH_DlgAuto::Instance()->isBlockWindow = true;
    LH_DlgAuto::Instance()->Show({level_before, exp_before, gold_gained, run});
}

}  // namespace
}  // namespace TUTO
