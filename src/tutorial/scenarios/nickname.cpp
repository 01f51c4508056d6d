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
    Routine Run() override {
        co_await AwaitHomeScreen();
        co_await Tools().Talk(kTextAskName);

        const auto popup = NL_Nick::Instance();
        LendToOverlay(popup);
        popup->isBlockWindow = true;
        popup->Show({NL_Nick::PLAYER_CREATE});
        while (!popup->IsSuccess) co_await engine::NextFrame();
        popup->Hide();

        const std::vector greeting{CiTextContainer::Format(kTextGreeting, NiStub_G2C::MyNick)};
        co_await Tools().Talk(greeting);
        CiAnalyzer::Analyzer_Funnel("tutorial_createprofile_completion");
        CiAnalyzer::Analyzer_Tutorial(Step::CREATE_NICK);
    }
};
REGISTER_SCENARIO(Create_Nick, CREATE_NICK);

}  // namespace
}  // namespace TUTO
