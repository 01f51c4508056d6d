// A battle on the field of the real client, against a sandbox of its own, that a fuzz target sets
// up once for its whole run and hands each message it decodes to, through the network manager's own
// pump and its work budgets.
#pragma once

#include <set>

#include "battle_client/battle_client.h"
#include "battle_client/battle_info.h"
#include "engine/services/services.h"
#include "net/protocol/battle_messages.h"
#include "tests/journeys/deck_battle.h"

namespace fuzz {

class BattleField : DeckBattle {
public:
    /// The run's battle, entered on first use: a practice stage whose simulation is held, so that
    /// only the target's messages change the field.
    static BattleField& Get() {
        static BattleField* const field = [] {
            auto* made = new BattleField;
            made->EnterBattleWith({kMarine, kCannonTower});
            HoldSimulation(true);
            // Destroyed before the statics that it uses, and so is the sandbox.
            std::atexit([] { delete field_; });
            return field_ = made;
        }();
        return *field;
    }

    /// Queues messages on the battle link as its socket would, and runs a frame of the game, in
    /// which the network manager hands them on. Those that would end or leave the battle, log in
    /// or out, or stand for the link itself are left out, since the battle would not survive them.
    void Deliver(const std::vector<NetworkLib::PacketPtr>& messages) {
        const auto& link = CiNetworkMgr::socketClient;
        if (!link) return;
        for (const auto& message : messages) {
            if (message->GetSUP() != NetworkLib::SUP::PVP_C || LeavesTheField(*message)) continue;
            DealNullCards(*message);
            link->AddPacketToQ(message);
        }
        RunFrame();
        // Room for more units, which the field holds a bounded number of.
        if (BiBattleInfo::CountUnits() > BiHeadQuarter::kMostUnits)
            BiBattleClient::Instance()->FieldClear();
        log.Clear();
    }

private:
    void TestBody() override {}

    /// Without a journey's checks: a text that a message names and the tables lack is shown as
    /// missing, and is no fault.
    static void RunFrame() {
        core::Clock::Advance(core::TimeSpan::FromSeconds(kFrameSeconds));
        engine::PumpServices();
        engine::World::RunFrame();
    }

    /// A unit of the null card, which a fuzzer could hardly guess, is one of the deck's: a tower
    /// if it says so, or else a marine.
    static void DealNullCards(NetworkLib::CPacketUnit& message) {
        using namespace Protocol::CPVPPacket;
        const auto deal = [](PUnitCreate& unit) {
            if (!unit.lCardIdx.IsEmpty()) return;
            unit.lCardIdx = Card(unit.bUnitType == NetDefine::UNIT_TYPE::TOWER ? 1 : 0).NetID;
        };
        if (auto* create = message.As<PVP_C_MATCH_EVENT_CREATE>()) {
            for (const auto& unit : create->arrUnitCreate) deal(*unit);
        } else if (auto* build = message.As<PVP_C_MATCH_EVENT_BUILD>()) {
            for (const auto& unit : build->arrUnitCreate) deal(*unit);
        } else if (auto* reset = message.As<PVP_C_MATCH_RESET>()) {
            for (const auto& team : reset->arrGameReset) {
                for (const auto& unit : team->arrUnit) {
                    if (unit->lCardIdx.IsEmpty()) unit->lCardIdx = Card(0).NetID;
                }
            }
        }
    }

    static bool LeavesTheField(const NetworkLib::CPacketUnit& message) {
        using namespace Protocol::CPVPPacket;
        static const std::set<NetworkLib::SUB> kFlow = {
            PVP_C_LOGIN::kSub,
            PVP_C_LOGIN_SINGLE::kSub,
            PVP_C_LOGIN_PVP::kSub,
            PVP_C_SINGLE_REG::kSub,
            PVP_C_MATCH_REG::kSub,
            PVP_C_MATCH_UNREG::kSub,
            PVP_C_MATCH_START_NEXT::kSub,
            PVP_C_LOGOUT::kSub,
            PVP_C_REQ_LOGOUT::kSub,
            PVP_C_RECONNECT::kSub,
            PVP_C_DISCONNECT::kSub,
            PVP_C_KEEP_ALIVE::kSub,
            PVP_C_MATCH_LOAD_START::kSub,
            PVP_C_MATCH_LOAD_COMPLETE::kSub,
            PVP_C_MATCH_START::kSub,
            PVP_C_MATCH_DROP::kSub,
            PVP_C_MATCH_RESTART::kSub,
            PVP_C_MATCH_END::kSub,
            PVP_C_MATCH_RESULT::kSub,
            PVP_C_GAME_PAUSE::kSub,
            PVP_C_TUTORIAL_PAUSE::kSub,
            PVP_C_REPLAY_GAME_SPEED::kSub,
            PVP_C_REPLAY_END::kSub,
            PVP_C_CHALLENGE_SLOT_INFO::kSub,
            PVP_C_CHALLENGE_SLOT_READY::kSub,
        };
        return kFlow.contains(message.GetSUB());
    }

    static inline BattleField* field_ = nullptr;
};

}  // namespace fuzz
