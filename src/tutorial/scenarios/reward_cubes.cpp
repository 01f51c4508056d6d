// The lessons on the cubes that the first two matches win: unlocking one, and opening it at once.
#include "app/game_manager.h"
#include "handlers/game_handlers.h"
#include "handlers/grants.h"
#include "list_items/pvp/reward_cube.h"
#include "lobby/home/home_screen.h"
#include "lobby/pvp/main_tab.h"
#include "lobby/pvp/pvp_hub.h"
#include "lobby/shop/cube_result.h"
#include "net/protocol/game/pvp_messages.h"
#include "platform/analyzer.h"
#include "tutorial/scenarios/cube_lesson.h"
#include "tutorial/widgets/text_boxes.h"
#include "ui/popups/cost_popup.h"
#include "ui/popups/yes_no_popup.h"

namespace TUTO {
namespace {

using namespace Protocol::CGamePacket;

// Each lesson puts a cube of its own into the ranked screen's first slot and leads the player
// through unlocking it, paying to open it at once and seeing its cards. The replies are made up on
// the spot: the shown cube, its opening time and the reward message are built here, while the
// cards come from the tutorial's own data. A base class holds this sequence, and the two lessons
// add their texts, their cube and the way out. The cards must be fetched first, since the last
// steps deal them out.
constexpr Vec2 kUnlockButton{150, -35}, kPayButton{186, -32}, kCloseButton{0, -825};
constexpr float kCurtainSeconds = 0.3f;

class RewardCubeLesson : public CubeLesson {
protected:
    RewardCubeLesson(int item, int16_t minutes) : item_(item), minutes_(minutes) {}

    Shared<CPvpRewardItem> LessonCube() const override;
    Routine AwaitPvpScreen();
    // Each begins with a tap on the cube, which closes the explanation, if one is open.
    Routine StartUnlocking();
    Routine OpenAtOnce();
    /// Closes that many windows behind the curtain, which lifts once `back_on` is shown.
    static Routine 대전메인으로(int windows, const char* funnel_step,
                                std::function<bool()> back_on);

private:
    static engine::Ref<IH_RewardP> FirstSlot() {
        return LH_PVP::Instance()->gr_Main->rewardList.at(0);
    }
    static Routine TapTheCube();
    /// The cube's effect plays, and its cards are dealt.
    Routine 큐브연출대기();

    const int item_;
    const int16_t minutes_;
    Cards cards_;
};

// Builds a new object on each call, so a caller may change its copy, as StartUnlocking does,
// without affecting the next one.
Shared<CPvpRewardItem> RewardCubeLesson::LessonCube() const {
    const auto cube = New<CPvpRewardItem>();
    cube->nItemID = item_;
    cube->sWaitTime = minutes_;
    cube->League = 1;
    cube->bActive = false;
    return cube;
}

Routine RewardCubeLesson::AwaitPvpScreen() {
    // Taken before any waiting and kept for the dealing at the end. Without NetData an empty list
    // is what Required gets to judge.
    cards_ = Required(Manager().NetData ? Manager().NetData->listCubeCard : Cards());
    co_await NextFrame();
    co_await AwaitReply(
        [] { return LH_PVP::Instance() && LH_PVP::Instance()->IsProcessed && !IsCurtainDown(); });
    // The screen may have had its data before the lesson began.
    if (FirstSlot()->currentState != IH_RewardP::STATE::READY)
        LH_PVP::Instance()->Refresh_PVPCubeList({LessonCube()});
}

Routine RewardCubeLesson::TapTheCube() {
    co_await PressThis(TTool::PositionOf(FirstSlot()->object()));
    if (Tools().tb_Explain->object().IsActive()) TTool::Close_ExplainWindow();
}

Routine RewardCubeLesson::StartUnlocking() {
    co_await Step("B_3", TapTheCube());
    const auto question = NL_YN::Instance();
    // Cleared before the click that opens the question, since a flag left from an earlier one
    // would let the wait pass before the window is ready.
    question->IsProcessed = false;
    FirstSlot()->OnClick_This();
    co_await Step("C_1", AwaitReply([&] { return question->IsProcessed; }));
    co_await Step("C_3", PressThis(kUnlockButton));
    // Closed without an answer, so that the server is not asked.
    question->NIWindow::Hide();

    const auto cube = LessonCube();
    cube->bActive = true;
    // Counted from the moment of the press: with 180 minutes, a cube unlocked at 10:00 opens at
    // 13:00. Together with bActive this turns the waiting cube into one that is being unlocked.
    cube->dtOpenTime = core::Clock::Now().AddMinutes(minutes_);
    LH_PVP::Instance()->Refresh_PVPCubeList({cube});
}

Routine RewardCubeLesson::OpenAtOnce() {
    co_await Step("E_3", TapTheCube());
    const auto price = LH_Cost::Instance();
    price->IsProcessed = false;
    // The price window gets the slot's current data, so the refresh at the end of StartUnlocking
    // has to come first.
    price->Show({LH_Cost::OPEN_PVP_CUBE_NOW_TUTO, FirstSlot()->NetData});
    co_await Step("F_1", AwaitReply([&] { return price->IsProcessed; }));
    co_await Step("F_2", PressThis(kPayButton));
    price->OnClick_Yes();

    co_await Step("F_3", 큐브연출대기());
    // From here on the result window is on the screen, because the step before ends by revealing
    // the cards.
    co_await Step("G_1", OfferSkip());
    co_await Step("H_1", PressThis(kOpenAllButton));
    co_await Step("I_1", OpenAll());
}

Routine RewardCubeLesson::큐브연출대기() {
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
    G_C_PVP_REWARD reply;
    reply.listCardInfo = cards_;
    NewCardIds new_cards;
    for (const auto& card : cards_) {
        // A card is listed as new only if AddInvenCard returns true; the reply holds all of them
        // either way.
        if (NiStub_G2C::AddInvenCard(*card)) new_cards.push_back(card->nRefID);
    }
    // The empty list takes the cube off the screen. The deck is refreshed after the cards have
    // been added above, so that it can take them into account.
    LH_PVP::Instance()->Refresh_PVPCubeList({});
    LH_PVP::Instance()->gr_Main->RefreshDeck();
    LH_ShopResult::Instance()->Reveal({reply, new_cards});
    co_await NextFrame();
}

// The curtain is fully down before the windows are closed, so the player does not see them go one
// by one. `back_on` is then asked once a frame, without a time limit, so it must name a screen
// that these closings really lead to. It is taken by value and lives in the coroutine's frame
// during the wait.
Routine RewardCubeLesson::대전메인으로(int windows, const char* funnel_step,
                                       std::function<bool()> back_on) {
    co_await MeGM::DarkCurtain()->Show(kCurtainSeconds);
    co_await Escape(windows);
    CiAnalyzer::Analyzer_Funnel(funnel_step);
    while (!back_on()) co_await NextFrame();
    co_await MeGM::DarkCurtain()->Hide(kCurtainSeconds);
}

/// By pointers alone.
class PVP_1_CUBE : public RewardCubeLesson {
public:
    PVP_1_CUBE() : RewardCubeLesson(/*item=*/14400, /*minutes=*/180) {}

private:
    Routine run() override {
        co_await AwaitPvpScreen();
        co_await StartUnlocking();
        co_await OpenAtOnce();
        co_await Step("K_1", PressThis(kCloseButton));
        // One window is closed here, which leads back to the ranked screen that the next lesson
        // needs. The second cube's lesson closes two and ends up at home.
        co_await Step("K_2", 대전메인으로(1, "tutorial_1st cube open_completion",
                                          [] { return bool(LH_PVP::IfActive()); }));
        // This lesson is stopped before the next is asked for, so that the two do not overlap.
        Manager().StopTutorial();
        Manager().RequestTutorial(Index::PVP_2_WIN);
        // The next lesson waits for the screen's data, which is there already.
        LH_PVP::Instance()->IsProcessed = true;
    }
};
REGISTER_SCENARIO(PVP_1_CUBE, PVP_1_CUBE_OPEN);

/// With explanations.
class PVP_2_CUBE : public RewardCubeLesson {
public:
    // The waiting time is given in minutes, so 480 stands for eight hours.
    PVP_2_CUBE() : RewardCubeLesson(/*item=*/14401, /*minutes=*/480) {}

private:
    static constexpr int kTextSlots = 230917, kTextUnlock = 230902, kTextOpenNow = 230904;
    static constexpr int kTextKeepWinning = 230918;
    static constexpr float kBoxY = 100;

    Routine run() override {
        co_await AwaitPvpScreen();
        co_await Step("A_1", Focus({-396, 416}, {230, 300}, kBoxY, kTextSlots));
        co_await Step("B_1", Explain(kBoxY, kTextUnlock));
        co_await StartUnlocking();
        co_await Step("E_1", Explain(kBoxY, kTextOpenNow));
        co_await OpenAtOnce();
        co_await Step("J_1", Talk(kTextKeepWinning));
        co_await Step("K_1", PressThis(kCloseButton));
        co_await Step("K_2", 대전메인으로(2, "tutorial_Final cube open_completion",
                                          [] { return bool(LH_Main::IfActive()); }));
        Manager().StopTutorial();
        Manager().PlayTutorial(Index::CREATE_NICK, nullptr);
    }
};
REGISTER_SCENARIO(PVP_2_CUBE, PVP_2_CUBE_OPEN);

}  // namespace
}  // namespace TUTO
