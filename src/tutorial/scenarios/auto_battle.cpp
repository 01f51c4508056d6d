// The lesson on auto battles, with one free run that the server has already played.
#include "handlers/game_handlers.h"
#include "handlers/grants.h"
#include "list_items/campaign/stage_bar.h"
#include "lobby/campaign/auto_results.h"
#include "lobby/campaign/chapter_map.h"
#include "lobby/campaign/stage_screen.h"
#include "lobby/deck/enhance_result.h"
#include "net/protocol/game/tutorial_messages.h"
#include "platform/analyzer.h"
#include "tutorial/scenarios/screen_lesson.h"
#include "ui/popups/level_up_popup.h"

namespace TUTO {
namespace {

constexpr int kTextIntroduction = 230500, kTextThreeStars = 230501, kTextStageScreen = 230502;
constexpr int kTextPanel = 230503, kTextFreeRun = 230504, kTextRewards = 230505, kTextDone = 230506;
constexpr Vec2 kStageBarSize{511, 160};
constexpr Vec2 kRunButton{-328, 0}, kRunButtonSize{320, 120};
constexpr Vec2 kConfirmButton{0, -445}, kLeaveButton{469, 658};

class AutoGame : public ScreenLesson {
public:
    void Exit() override {
        TBase::Exit();
        if (const auto results = LH_DlgAuto::Instance()) results->isBlockWindow = false;
    }

private:
    Routine run() override;
    Routine Introduce();
    Routine ExplainTheStageScreen();
    Routine OfferTheFreeRun();
    Routine Conclude();
    Routine Leave();

    /// Until the stage's screen is shown.
    static Routine 스테이지정보창_대기();
    /// Makes the single run's button look available.
    static Routine 무료_연출();
    /// Takes the run into the player cache, and presents it.
    Routine 자동전투_진행();
    /// These close the run's results and the stage's screen, unless the player has.
    static void 자동진행_확인_클릭();
    static void 스테이지정보창_나가기_클릭();
    /// The end.
    static void 종료();

    static engine::Ref<IH_StageBar> FindStageBar();
};
REGISTER_SCENARIO(AutoGame, AUTO_GAME);

Routine AutoGame::run() {
    do {
        co_await NextFrame();
    } while (!LH_ChapterSelect::IfActive());
    co_await Introduce();

    const auto targetStage = FindStageBar();
    co_await Step("자동진행_스테이지_누르기_표시",
                  PressThis(TTool::PositionOf(targetStage->object()), kStageBarSize));
    targetStage->OnClick_This();
    co_await Step("자동진행_스테이지_클릭", 스테이지정보창_대기());

    co_await ExplainTheStageScreen();
    co_await OfferTheFreeRun();
    co_await Conclude();
    co_await Leave();
    종료();
}

Routine AutoGame::Introduce() {
    // The stages move below the adviser's box while the tint comes up, and back while it goes. They
    // are a copy, which outlives the map if a lobby reload destroys it.
    const toolkit::RowsAside stages = LH_ChapterSelect::Instance()->rowsAside;
    MoveAside(stages, true);
    co_await Step("틴트창_열기", ShowTint());
    co_await Step("도입_설명창_열기", ShowAdviser());
    co_await Step("도입_설명_출력_01", Say(kTextIntroduction));
    co_await Step("도입_설명_넥스트_열기_01", AwaitAdvisersNext());
    co_await Step("도입_설명_넥스트_클릭_01", ClearAdviser());
    co_await Step("도입_설명_출력_02", Say(kTextThreeStars));
    co_await Step("도입_설명_넥스트_열기_02", AwaitAdvisersNext());
    co_await Step("도입_설명_넥스트_클릭_02", ClearAdviser());
    MoveAside(stages, false);
    co_await Step("도입_설명창_닫기", HideAdviser());
    co_await Step("틴트창_닫기", HideTint());
    co_await StandAside(stages, false);
}

Routine AutoGame::ExplainTheStageScreen() {
    co_await Step("설명_틴트창_열기", ShowTint());
    co_await Step("자동_설명창_열기", ShowAdviser());
    co_await Step("자동_설명_출력", Say(kTextStageScreen));
    co_await Step("자동_설명_넥스트_열기", AwaitAdvisersNext());
    co_await Step("자동_설명_넥스트_클릭", ClearAdviser());
    co_await Step("자동_설명창_닫기", HideAdviser());
    co_await Step("설명_틴트창_닫기", HideTint());

    co_await Step("자동정보_포커스_열기", ShowFocus({0, -15}, {1050, 290}));
    co_await Step("자동정보_설명창_열기", ShowExplanation(-440));
    co_await Step("자동정보_설명_출력", Write(kTextPanel));
    co_await Step("자동정보_넥스트_열기", AwaitExplanationsNext());
    co_await Step("자동정보_넥스트_클릭", ClearExplanation());
    co_await Step("자동정보_설명창_닫기", CloseExplanation());
    co_await Step("자동정보_포커스_닫기", HideFocus());
}

Routine AutoGame::OfferTheFreeRun() {
    co_await Step("무료알림_틴트창_열기", ShowTint());
    co_await Step("무료알림_대화창_열기", ShowAdviser(0.3f));
    co_await Step("무료알림_대화_출력", Say(kTextFreeRun));
    co_await Step("무료_연출_시작", 무료_연출());
    co_await Step("무료알림_넥스트_열기", AwaitAdvisersNext());
    co_await Step("무료알림_넥스트_클릭", ClearAdviser());
    co_await Step("무료알림_대화창_닫기", HideAdviser());
    co_await Step("무료알림_틴트창_닫기", HideTint());

    co_await Step("한번진행_누르기_표시", PressThis(kRunButton, kRunButtonSize));
    co_await Step("한번진행_클릭", 자동전투_진행());
}

Routine AutoGame::Conclude() {
    // The results rise above the adviser's box while the tint comes up, and come back as it goes.
    const toolkit::RowsAside results = LH_DlgAuto::Instance()->rowsAside;
    MoveAside(results, true);
    co_await Step("완료_틴트창_열기", ShowTint());
    co_await Step("완료_대화창_열기", ShowAdviser());
    co_await Step("완료_대화_출력_01", Say(kTextRewards));
    co_await Step("완료_넥스트_열기_01", AwaitAdvisersNext());
    co_await Step("완료_넥스트_클릭_01", ClearAdviser());
    co_await Step("완료_대화_출력_02", Say(kTextDone));
    co_await Step("완료_넥스트_열기_02", AwaitAdvisersNext());
    co_await Step("완료_넥스트_클릭_02", ClearAdviser());
    MoveAside(results, false);
    co_await Step("완료_대화창_닫기", HideAdviser());
    co_await Step("완료_틴트창_닫기", HideTint());
    co_await StandAside(results, false);
}

Routine AutoGame::Leave() {
    co_await Step("자동진행_확인_누르기_표시", PressThis(kConfirmButton));
    자동진행_확인_클릭();
    if (!LH_StageInfo::IfActive()) co_return;
    co_await Step("스테이지정보창_나가기_누르기_표시", PressThis(kLeaveButton));
    스테이지정보창_나가기_클릭();
}

void AutoGame::자동진행_확인_클릭() {
    if (const auto results = LH_DlgAuto::IfActive()) results->Hide();
}

void AutoGame::스테이지정보창_나가기_클릭() {
    if (const auto screen = LH_StageInfo::IfActive()) screen->Hide();
}

engine::Ref<IH_StageBar> AutoGame::FindStageBar() {
    const auto stage = LH_ChapterSelect::FirstMasteredStage();
    for (const auto& bar : LH_ChapterSelect::Instance()->stageList) {
        if (stage && bar->NetData == stage) return bar;
    }
    throw core::KeyError("the chapter map shows no stage with three stars");
}

Routine AutoGame::스테이지정보창_대기() {
    return AwaitReply([] { return bool(LH_StageInfo::IfActive()); });
}

Routine AutoGame::무료_연출() {
    LH_StageInfo::Instance()->TUTO_PrepareAuto1ButtonState();
    co_await NextFrame();
}

// Unlike an ordinary run, it is not reported to analytics and leaves the energy alone: it costs
// none, and the game server grants none for the levels that it gains.
Routine AutoGame::자동전투_진행() {
    constexpr bool kLevelsGiveEnergy = false;
    const auto run = Manager().NetData->SingleAutoReg;
    const int level_before = NiStub_G2C::MyLevel_RP.Value();
    const int exp_before = NiStub_G2C::MyEXP_RP.Value();
    const uint64_t gold_gained = run->ulGold - std::min(NiStub_G2C::MyGold_RP.Value(), run->ulGold);
    NiStub_G2C::MyEXP_RP.Set(run->nExp);
    NiStub_G2C::MyLevel_RP.Set(run->sLevel);
    NiStub_G2C::MyGold_RP.Set(run->ulGold);
    NewCardIds new_cards;
    for (const auto& game : run->listAutoGame) {
        for (const auto& card : game->listCardInfo) {
            if (NiStub_G2C::AddInvenCard(*card)) new_cards.push_back(card->nRefID);
        }
        for (const auto& item : game->listInvenItem) NiStub_G2C::AddInvenItem(*item);
    }
    const auto stage = NiStub_G2C::GetInvenStage(run->oiChapterIdx);
    if (!stage) throw core::KeyError("[에러] : 잘못된 챕터 아이디.");

    const auto results = LH_DlgAuto::Instance();
    results->isBlockWindow = true;
    LendToOverlay(results);
    LendToOverlay(LH_DlgLvUp::Instance());
    LendToOverlay(LH_EnhanceResult::Instance());
    co_await NextFrame();
    results->Show({level_before, exp_before, gold_gained, run, new_cards, kLevelsGiveEnergy});
    co_await NextFrame();

    stage->bDropDayCount = run->bDropDayCount;
    stage->bMaxDropDayCount = run->bMaxDropDayCount;
    LH_StageInfo::Instance()->RefreshAutoGetEnableCount();
    // The popup takes its own taps, so the player may have closed it already.
    while (results->IsShown() && !results->IsProcessed) co_await NextFrame();
}

void AutoGame::종료() {
    CiAnalyzer::Analyzer_Funnel("tutorial_autobattle_completion");
    CiAnalyzer::Analyzer_Tutorial(Index::AUTO_GAME);
    Manager().StopTutorial();
}

}  // namespace
}  // namespace TUTO
