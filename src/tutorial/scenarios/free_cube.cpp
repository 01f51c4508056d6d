// The first lesson of the lobby: the shop's free cube.
#include "list_items/shop/free_cube.h"
#include "app/game_manager.h"
#include "handlers/grants.h"
#include "lobby/home/home_screen.h"
#include "lobby/shop/cube_result.h"
#include "lobby/shop/shop_screen.h"
#include "net/protocol/game/shop_messages.h"
#include "platform/analyzer.h"
#include "tutorial/scenarios/cube_lesson.h"

namespace TUTO {
namespace {

constexpr int kTextReinforce = 230101;
constexpr Vec2 kShopButton{-127, -858}, kFreeCube{-245, 430}, kCloseButton{0, -827};
constexpr float kCurtainSeconds = 0.2f;

// Unlike the rewards of matches, this cube may turn out empty. The lesson then goes from the
// skipped effect straight to the closing button.
class FreeCube : public CubeLesson {
    Routine run() override;
    static Routine OpenShop();
    static Routine OpenCube(Cards cards);
    static Routine ReturnHome();
};
REGISTER_SCENARIO(FreeCube, SUMMON);

Routine FreeCube::run() {
    // Copied before the first wait, so that the lesson no longer depends on the manager's message.
    // Without a message the list is empty, and the lesson runs as for an empty cube.
    const Cards cards = Manager().NetData ? Manager().NetData->listCard : Cards();
    co_await AwaitHomeScreen();
    co_await Step("A_1", Talk(kTextReinforce));
    co_await Step("B_1", PressThis(kShopButton));
    co_await Step("B_3", OpenShop());

    co_await Step("C_1", PressThis(kFreeCube));
    co_await Step("C_3", OpenCube(cards));
    // An empty cube has no card to turn over, and offers to close at once.
    if (!cards.empty()) {
        co_await Step("C_5", PressThis(kOpenAllButton));
        co_await Step("C_7", OpenAll());
    }

    co_await Step("E_1", PressThis(kCloseButton));
    co_await Step("E_3", ReturnHome());
    // This lesson is stopped before the next is requested.
    Manager().StopTutorial();
    Manager().RequestTutorial(Index::PVP_1_WIN);
}

Routine FreeCube::OpenShop() {
    const auto shop = LH_Shop::Instance();
    shop->Show({LH_Shop::Category::Cube});
    // The shop must be both shown and filled before its free cube gets the lesson's data, and the
    // extra frame below comes before the pointer is put on it.
    co_await AwaitReply([&] { return shop->IsShown() && shop->HasTabData(); });
    shop->ig_FreeCube->SetTutorialDummyData();
    co_await NextFrame();
}

Routine FreeCube::OpenCube(Cards cards) {
    LH_ShopResult::Instance()->Show({LH_ShopUnit::Opentype::Tutorial_FreeCube});
    co_await NextFrame();

    Protocol::CGamePacket::G_C_SHOP_FREECUBE_OPEN reply;
    reply.listCardInfo = cards;
    NewCardIds new_cards;
    // All the cards count as new here, without a look at the inventory.
    for (const auto& card : cards) new_cards.push_back(card->nRefID);
    LH_ShopResult::Instance()->Reveal({reply, new_cards});
    CiAnalyzer::Analyzer_Cube_Open();
    co_await NextFrame();
    // Tells `OfferSkip` which button to wait for: open-all if there are cards, OK if there are
    // none.
    co_await OfferSkip(!cards.empty());
}

Routine FreeCube::ReturnHome() {
    co_await MeGM::DarkCurtain()->Show(kCurtainSeconds);
    LH_Main::Instance()->RefreshMainDeck();
    // Closes two windows behind the curtain, which is raised only once the home screen is active
    // again.
    co_await Escape(2);
    while (!LH_Main::IfActive()) co_await NextFrame();
    CiAnalyzer::Analyzer_Funnel("tutorial_summon_completion");
    co_await MeGM::DarkCurtain()->Hide(kCurtainSeconds);
}

}  // namespace
}  // namespace TUTO
