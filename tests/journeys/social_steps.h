// The steps that the journeys about friends, clans and the chat share.
#pragma once

#include "handlers/game_handlers.h"
#include "tests/journeys/battle_steps.h"
#include "tests/sandbox/bot.h"
#include "toolkit/controls/button.h"
#include "toolkit/query.h"

class SocialJourney : public BattleJourney {
protected:
    using BattleJourney::BattleJourney;

    static std::string Nickname() { return NiStub_G2C::UserInfo->strNickName; }

    /// Brings two real clients to the lobby. Gives the other's nickname.
    std::string EnterLobbyTogether() {
        StartSecondPlayer();
        EnterLobby();
        return Meet("the lobby", Nickname());
    }

    void CloseNotice(const std::string& part_of_its_text) {
        WaitForText(part_of_its_text);
        Tap("NL_Simple/OK");
        WaitUntilGone("NL_Simple");
    }

    /// Taps the button, and says yes to its question.
    void Confirm(const std::string& button) {
        Tap(button);
        Tap("NL_YN/Yes");
    }

    /// Taps a button in the row of `list` that shows this text.
    void TapInRow(const std::string& list, const std::string& text, const std::string& button) {
        engine::Object* found = nullptr;
        RunUntil(button + " beside " + text, [&] {
            for (engine::Object* row : WaitFor(list).Children()) {
                if (std::ranges::count(toolkit::VisibleTexts(row), text) == 0) continue;
                for (toolkit::Button* each : row->GetAllInChildren<toolkit::Button>()) {
                    if (each->object().name == button) found = &each->object();
                }
            }
            return found != nullptr;
        });
        Tap(*found);
    }

    /// A reply that the sandbox would never give.
    void Inject(const CPacketUnit& reply) {
        NiStub_G2C::Dispatch(std::string(reply.Name()), ToJsonString(reply));
        RunFrames();
    }

    /// From the clan screen's recommendations, for a clan that admits anyone.
    void JoinClan(const std::string& clan) {
        TapText(clan);
        Confirm("bt_Func");
        CloseNotice("You have joined " + clan);
        WaitFor("gr_Info");
    }
};
