// The last of the first lessons: the player chooses a name, and is greeted by it.
#include "data/client/text_container.h"
#include "handlers/game_handlers.h"
#include "platform/analyzer.h"
#include "tutorial/scenario.h"
#include "ui/popups/nickname_popup.h"

namespace TUTO {
namespace {

constexpr int kTextAskName = 230915, kTextGreeting = 230916;

class Create_Nick : public TBase {
    Routine run() override;
    /// The name is asked for until the server accepts one.
    static Routine 닉네임_입력();
    /// The end.
    static void 튜토리얼_종료();
};
REGISTER_SCENARIO(Create_Nick, CREATE_NICK);

Routine Create_Nick::run() {
    LendToOverlay(NL_Nick::Instance());
    co_await AwaitHomeScreen();
    co_await Step("A_1", Talk(kTextAskName));
    co_await Step("A_8", 닉네임_입력());
    const std::string greeting = CiTextContainer::Format(kTextGreeting, NiStub_G2C::MyNick);
    co_await Step("B_1", Talk(greeting));
    튜토리얼_종료();
}

Routine Create_Nick::닉네임_입력() {
    const auto popup = NL_Nick::Instance();
    popup->isBlockWindow = true;
    popup->Show({NL_Nick::PLAYER_CREATE});
    do {
        co_await NextFrame();
    } while (!popup->IsSuccess);
    popup->isBlockWindow = false;
    popup->Hide();
    co_await NextFrame();
}

void Create_Nick::튜토리얼_종료() {
    CiAnalyzer::Analyzer_Funnel("tutorial_createprofile_completion");
    CiAnalyzer::Analyzer_Tutorial(Index::CREATE_NICK);
    Manager().StopTutorial();
}

}  // namespace
}  // namespace TUTO
