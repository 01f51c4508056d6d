// The lessons on opening cubes: the shop's free one, and the rewards of the first two matches.
// Their cards come with the tutorial's own message, so the screens' replies are made up here.
#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "handlers/game_handlers.h"
#include "handlers/grants.h"
#include "list_items/pvp/reward_cube.h"
#include "list_items/shop/free_cube.h"
#include "lobby/deck/enhance_result.h"
#include "lobby/home/home_screen.h"
#include "lobby/pvp/main_tab.h"
#include "lobby/pvp/pvp_hub.h"
#include "lobby/shop/cube_result.h"
#include "lobby/shop/shop_screen.h"
#include "net/protocol/game/pvp_messages.h"
#include "net/protocol/game/shop_messages.h"
#include "net/protocol/game/tutorial_messages.h"
#include "platform/analyzer.h"
#include "toolkit/controls/button.h"
#include "tutorial/scenario.h"
#include "ui/popups/cost_popup.h"
#include "ui/popups/yes_no_popup.h"

namespace TUTO {
namespace {

using namespace Protocol::CGamePacket;
using engine::NextFrame;
using engine::Routine;
using engine::Vec2;

constexpr float kCurtainSeconds = 0.3f;

// Expects the result screen to have been given its cards by `Reveal` already. `OpenTheCards` comes
// first and `Leave` last, as `Leave` presses the OK button that closes the result.
class CubeLesson : public TBase {
public:
    // A lesson can end while `OpenTheCards` is waiting for the cards to flip, which would leave
    // the result window blocked. The instance is checked because the screen may not exist by then.
    void Exit() override {
        TBase::Exit();
        if (const auto result = LH_ShopResult::Instance()) result->isBlockWindow = false;
    }

protected:
    /// Takes the player through the result screen's effect and cards.
    Routine OpenTheCards();
    /// Has the result closed, and closes that many windows behind the curtain.
    Routine Leave(int windows, std::string funnel_step);
};

Routine CubeLesson::OpenTheCards() {
    const auto result = LH_ShopResult::Instance();
    co_await NextFrame();
    // The handler keeps its own reference to the result, as the tap may come at any moment of the
    // effect or not at all. The loop below therefore waits for the open-all button and not for the
    // tap.
    Tools().Show_PressThis(Tools().PositionOf(*result->go_Skip), TTool::kButtonSize, [result] {
        Tools().Click_PressThis(CiSoundMgr::kNext);
        result->OnClick_Skip();
    });
    while (!result->bt_OpenAll->object().IsActiveInHierarchy()) co_await NextFrame();
    co_await Tools().PressThis(Tools().PositionOf(result->bt_OpenAll->object()));

    // The enhancement window is lent and the result window blocked before the cards are flipped,
    // and both are undone only when `tuto_openallcomplete` is set.
    LendToOverlay(LH_EnhanceResult::Instance());
    result->isBlockWindow = true;
    result->OnClick_OpenAll();
    while (!result->tuto_openallcomplete) co_await NextFrame();
    ReturnWindows();
    result->isBlockWindow = false;
}

// Everything between the two curtain calls happens out of the player's sight. The count covers the
// result itself: with 2, `Escape` runs twice with a frame after each, and with 0 nothing would be
// closed.
Routine CubeLesson::Leave(int windows, std::string funnel_step) {
    co_await Tools().PressThis(Tools().PositionOf(LH_ShopResult::Instance()->bt_OK->object()));
    co_await MeGM::DarkCurtain()->Show(kCurtainSeconds);
    LH_Main::Instance()->RefreshMainDeck();
    while (windows-- > 0) {
        NUStack::Escape();
        co_await NextFrame();
    }
    CiAnalyzer::Analyzer_Funnel(funnel_step);
    co_await MeGM::DarkCurtain()->Hide(kCurtainSeconds);
}

class FreeCube : public CubeLesson {
    static constexpr int kTextReinforce = 230101;
    static constexpr Vec2 kFreeCube{-245, 430};

    Routine Run() override;
};
REGISTER_SCENARIO(FreeCube, SUMMON);

// The cube is opened without asking the server: the cards of the lesson's message are put into a
// reply built here and handed to the result screen.
Routine FreeCube::Run() {
    co_await AwaitHomeScreen();
    co_await Tools().Talk(kTextReinforce);
    co_await Tools().PressThis(Tools().PositionOf(LH_Main::Instance()->bt_Shop->object()));

    const auto shop = LH_Shop::Instance();
    shop->Show({LH_Shop::Category::Cube});
    // The free cube's item is filled with the lesson's data only once the tab has its own.
    co_await AwaitReply([&] { return shop->HasTabData(); });
    shop->ig_FreeCube->SetTutorialDummyData();
    co_await Tools().PressThis(kFreeCube);

    G_C_SHOP_FREECUBE_OPEN reply;
    reply.listCardInfo = Manager().NetData->listCard;
    // Every card of this cube is listed as new, whereas `OpenAtOnce` lists only those for which
    // `AddInvenCard` returns true.
    NewCardIds new_cards;
    for (const auto& card : reply.listCardInfo) new_cards.push_back(card->nRefID);
    LH_ShopResult::Instance()->Show({LH_ShopUnit::Opentype::Tutorial_FreeCube});
    co_await NextFrame();
    LH_ShopResult::Instance()->Reveal({reply, new_cards});
    CiAnalyzer::Analyzer_Cube_Open();
    co_await OpenTheCards();

    co_await Leave(2, "tutorial_summon_completion");
    Manager().RequestTutorial(Step::PVP_1_WIN);
}

// Runs in two halves on the first reward slot: `StartUnlocking` puts a cube with a running timer
// there, and `OpenAtOnce` then opens it before the time is up. The subclasses differ in the cube's
// item, its waiting time and the explanations around these halves.
class RewardCubeLesson : public CubeLesson {
protected:
    RewardCubeLesson(int item, int16_t minutes) : item_(item), minutes_(minutes) {}

    Shared<CPvpRewardItem> LessonCube() const override;
    // Besides the screen's data, this waits for the curtain to be up, so that the first pointer or
    // focus is not shown behind it.
    static Routine AwaitPvpScreen() {
        return AwaitReply([] {
            return LH_PVP::Instance() && LH_PVP::Instance()->IsProcessed && !IsCurtainDown();
        });
    }
    // Each begins with a tap on the cube, which closes the explanation, if one is open.
    Routine StartUnlocking();
    Routine OpenAtOnce();

private:
    static constexpr Vec2 kUnlockButton{150, -35}, kPayButton{186, -32};

    static engine::Ref<IH_RewardP> FirstSlot() {
        return LH_PVP::Instance()->gr_Main->rewardList.at(0);
    }
    Routine TapTheCube();

    const int item_;
    const int16_t minutes_;
};

// Builds a new, still locked cube on each call, so `StartUnlocking` can activate its copy without
// changing one handed out earlier.
Shared<CPvpRewardItem> RewardCubeLesson::LessonCube() const {
    const auto cube = New<CPvpRewardItem>();
    cube->nItemID = item_;
    cube->sWaitTime = minutes_;
    cube->League = 1;
    cube->bActive = false;
    return cube;
}

// Fills the slot only if it is empty. On the second tap it holds the active cube from
// `StartUnlocking`, and refreshing it without this check would lock that cube again.
Routine RewardCubeLesson::TapTheCube() {
    // The screen may have had its data before the lesson began.
    if (!FirstSlot()->NetData) LH_PVP::Instance()->Refresh_PVPCubeList({LessonCube()});
    co_await Tools().PressThis(Tools().PositionOf(FirstSlot()->object()));
    Tools().Close_ExplainWindowAtOnce();
}

Routine RewardCubeLesson::StartUnlocking() {
    co_await TapTheCube();
    // The question needs the slot's `rewardIdx`, so `TapTheCube` must have made sure of the slot's
    // data first.
    NL_YN::Instance()->Show({NL_YN::Q_PVP_ACTIVATE_CUBE, FirstSlot()->NetData->rewardIdx});
    co_await Tools().PressThis(kUnlockButton);
    // The qualified call runs the base window's `Hide` even if the popup overrides it. The popup's
    // own confirmation is not called; the lines below show the cube as unlocking instead.
    NL_YN::Instance()->NIWindow::Hide();

    const auto cube = LessonCube();
    cube->bActive = true;
    // The timer counts from this moment: with 180 minutes, a cube activated at 12:00 is due at
    // 15:00.
    cube->dtOpenTime = core::Clock::Now().AddMinutes(minutes_);
    LH_PVP::Instance()->Refresh_PVPCubeList({cube});
}

// Here the popup's own confirmation does run, unlike in `StartUnlocking`, and the reply is made up
// a frame later from the message's `listCubeCard`.
Routine RewardCubeLesson::OpenAtOnce() {
    co_await TapTheCube();
    LH_Cost::Instance()->Show({LH_Cost::OPEN_PVP_CUBE_NOW_TUTO, FirstSlot()->NetData});
    co_await Tools().PressThis(kPayButton);
    LH_Cost::Instance()->OnClick_Yes();
    co_await NextFrame();

    G_C_PVP_REWARD reply;
    reply.listCardInfo = Manager().NetData->listCubeCard;
    NewCardIds new_cards;
    for (const auto& card : reply.listCardInfo) {
        if (NiStub_G2C::AddInvenCard(*card)) new_cards.push_back(card->nRefID);
    }
    // The empty list takes the opened cube out of the slots. The deck is refreshed after the cards
    // have been added, so that it can take them into account.
    LH_PVP::Instance()->Refresh_PVPCubeList({});
    LH_PVP::Instance()->gr_Main->RefreshDeck();
    LH_ShopResult::Instance()->Reveal({reply, new_cards});
    co_await OpenTheCards();
}

class PVP_1_CUBE : public RewardCubeLesson {
public:
    PVP_1_CUBE() : RewardCubeLesson(/*item=*/14400, /*minutes=*/180) {}

private:
    Routine Run() override {
        co_await AwaitPvpScreen();
        co_await StartUnlocking();
        co_await OpenAtOnce();
        co_await Leave(1, "tutorial_1st cube open_completion");
        Manager().RequestTutorial(Step::PVP_2_WIN);
    }
};
REGISTER_SCENARIO(PVP_1_CUBE, PVP_1_CUBE_OPEN);

class PVP_2_CUBE : public RewardCubeLesson {
public:
    PVP_2_CUBE() : RewardCubeLesson(/*item=*/14401, /*minutes=*/480) {}

private:
    static constexpr int kTextSlots = 230917, kTextUnlock = 230902, kTextOpenNow = 230904,
                         kTextKeepWinning = 230918;
    static constexpr float kBoxY = 100;

    Routine Run() override {
        co_await AwaitPvpScreen();
        co_await Tools().Focus({-396, 416}, {230, 300}, kBoxY, kTextSlots);
        co_await Tools().Open_ExplainWindow(kBoxY, kTextUnlock);
        co_await StartUnlocking();
        co_await Tools().Open_ExplainWindow(kBoxY, kTextOpenNow);
        co_await OpenAtOnce();
        // The closing words come while the result screen is still open, since `Leave` is what has
        // it closed.
        co_await Tools().Talk(kTextKeepWinning);
        co_await Leave(2, "tutorial_Final cube open_completion");
        // The next lesson is started directly and with no message, where the other cube lessons
        // request theirs.
        Manager().PlayTutorial(Step::CREATE_NICK, nullptr);
    }
};
REGISTER_SCENARIO(PVP_2_CUBE, PVP_2_CUBE_OPEN);

}  // namespace
}  // namespace TUTO
