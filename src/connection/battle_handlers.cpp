/*
 * Dispatches battle messages by their SUB id. Register stores a row with the handler, its options
 * and its source, and ProcessPacket looks the row up, then either runs the handler or takes the
 * row's action for an error. The rows are expected to be complete before messages arrive, since
 * the table has no lock.
 */
#include "connection/battle_handlers.h"

#include "app/resources/resource_pool.h"

#include "connection/kept_texts.h"
#include "connection/message_work.h"
#include "connection/network_manager.h"
#include "core/format.h"
#include "core/log.h"
#include "core/registration.h"
#include "core/work_budget.h"
#include "handlers/game_handlers.h"
#include "handlers/reply.h"
#include "lobby/pvp/matching_screen.h"

void NiStub_PVP2C::ProcessPacket(const NetworkLib::PacketPtr& packet) {
    CiNetworkMgr::AddLog(packet->Name());
    const auto found = container().find(packet->GetSUB());
    if (found == container().end()) return;
    const auto& [handler, options, source] = found->second;

    if (!options.log.empty()) core::LogInfo("{}{}", options.log, core::ToString(packet->sError));
    try {
        using enum BattleMessageOptions::OnError;
        // A failed message reaches its handler only under Handle; under Ignore it matches no
        // branch and ends here.
        if (Succeeded(*packet) || options.on_error == Handle) {
            // The frame pays for what the handler did however it ended, an error included.
            const auto handle = [&] {
                return MessageWork::HandleWithin(packet->Name(), MessageWork::kBattleMessage, [&] {
                    const CiResourcePool::Growth growth;
                    // Comes before the handler, which thus gets the texts as this call left them.
                    KeepPlayersTexts(*packet);
                    handler(packet);
                });
            };
            // Few messages change the cache, and keeping what it held costs some microseconds.
            options.changes_player_cache ? NiStub_G2C::ApplyWhole(handle) : handle();
        } else if (options.on_error == HideWait) {
            EndWaitForBattle();
        } else if (options.on_error == ShowPopup) {
            NiStub_G2C::ShowError_Simple(packet->sError);
        }
    } catch (const std::exception& error) {
        core::LogError("[Error] : {} : {}", packet->Name(), error.what());
    }
}

void NiStub_PVP2C::EndWaitForBattle() {
    // An active matching screen is ended through its own failure path; otherwise just the
    // indicator goes.
    LH_Matching::IfActive() ? LH_Matching::FailMatching() : HideWaitIndicator();
}

bool NiStub_PVP2C::Register(NetworkLib::SUB id, std::string_view name, PacketProcessor handler,
                            BattleMessageOptions options, std::source_location where) {
    // Checked before the assignment below, which would silently replace the first handler.
    if (Handles(id))
        core::RefuseSecondEntry(fmt::format("{} has two handlers", name), container().at(id).source,
                                where.file_name());
    container()[id] = {std::move(handler), options, where.file_name()};
    return true;
}

std::unordered_map<NetworkLib::SUB, NiStub_PVP2C::Row>& NiStub_PVP2C::container() {
    // Built on first use, because static registrations in different sources run in no fixed order
    // and the first of them needs the table.
    static std::unordered_map<NetworkLib::SUB, Row> rows;
    return rows;
}
