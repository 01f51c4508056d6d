// A battle with a deck of the journey's choice, and a look into the simulation behind it.
#pragma once

#include <optional>

#include "battle/session/battle.h"
#include "battle_client/units/unit.h"
#include "connection/battle_handlers.h"
#include "connection/battle_link.h"
#include "connection/game_proxy.h"
#include "connection/network_manager.h"
#include "net/protocol/battle_messages.h"
#include "tests/journeys/battle_steps.h"

class DeckBattle : public BattleJourney {
protected:
    static constexpr int kMarine = 110001, kCannonTower = 110012;
    static constexpr int kUnusedUnitIndex = 9000;

    DeckBattle() : BattleJourney({.preset = "veteran"}) {}

    /// The player's cards, by id, fill the first deck in place of its own, at their own
    /// enhancement level or at `level`.
    void ChooseDeck(const std::vector<int>& deck, std::optional<uint8_t> level = {}) {
        auto cards = sandbox.Stored().cards;
        std::vector<std::string> records;
        for (const auto& card : cards) {
            const auto slot = std::ranges::find(deck, card->nRefID);
            card->sDeck[0] = slot == deck.end() ? -1 : slot - deck.begin();
            card->bEnhance = level.value_or(card->bEnhance);
            records.push_back(WriteJson(*card, NetworkLib::JsonForm::ReplayRecord));
        }
        sandbox.Patch("{\"cards\": [" + core::Join(records, ",") + "]}");
    }

    /// A practice stage, or with `SINGLE_TRAINING` a match against the computer.
    static void RequestBattle(NetDefine::GAME_MODE mode = NetDefine::GAME_MODE::SINGLE_PRACTICE) {
        constexpr int kChapter = 210001, kStage = 250109;
        NiProxy_C2G::Request_C_G_SINGLE_REG(kChapter, kStage, mode);
    }

    void EnterBattleWith(const std::vector<int>& deck, std::optional<uint8_t> level = {}) {
        EnterLobby();
        ChooseDeck(deck, level);
        RequestBattle();
        WaitForPlay();
        RunFrames();
    }

    static PVPServer::Battle& Simulation() { return *CiNetworkMgr::socketClient->LocalBattle(); }
    static BiCommand& Card(int slot) { return *BiBattleInfo::MyHQ()->GetCommandList().at(slot); }

    static void HoldSimulation(bool held) {
        using NetDefine::TUTORIAL_PAUSE;
        CiNetworkMgr::socketClient->SendTutoPause(held ? TUTORIAL_PAUSE::PAUSE_ALL
                                                       : TUTORIAL_PAUSE::START);
    }

    /// Hit points by unit index.
    using Field = std::map<int, int>;
    static Field Simulated() {
        Field field;
        const auto snapshot = Simulation().Snapshot();
        for (const auto& team : snapshot->arrGameReset) {
            for (const auto& unit : team->arrUnit) {
                // The simulation removes the fallen a tick later.
                if (unit->nHP > 0) field[unit->nUnitIdx] = unit->nHP;
            }
        }
        return field;
    }
    static Field Shown() {
        Field field;
        for (const auto& team : BiBattleInfo::HQs) {
            for (const auto& unit : team->spawnedUnitList) {
                if (!unit->isDead) field[unit->unitID] = unit->Stats->curHP;
            }
        }
        return field;
    }

    /// A unit that only the client knows.
    static engine::Ref<BiUnit> Conjure(
        const BiCommand& card, int index,
        NetDefine::UNIT_STATE state = NetDefine::UNIT_STATE::CREATE) {
        using namespace Protocol::CPVPPacket;
        const auto message = New<PVP_C_MATCH_EVENT_CREATE>();
        message->bState = ToInt(state);
        PUnitCreate& unit = message->arrUnitCreate.AddNew();
        unit.UnitInfo.nUnitIdx = index;
        unit.lCardIdx = card.NetID;
        unit.nRefCardID = card.LocalData->refID;
        unit.nHP = 100;
        unit.bUnitType = ToInt(static_cast<const DiUnit&>(*card.LocalData).unitType);
        NiStub_PVP2C::ProcessPacket(message);
        return BiBattleInfo::GetUnit(index);
    }
};
