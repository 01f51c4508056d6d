#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "app/game_manager.h"
#include "app/options.h"
#include "connection/game_connection.h"
#include "connection/network_manager.h"
#include "core/build_info.h"
#include "core/clock.h"
#include "core/document.h"
#include "core/files.h"
#include "core/log.h"
#include "core/socket_io_packet.h"
#include "core/work_budget.h"
#include "data/client/card_records.h"
#include "data/client/table_loader.h"
#include "data/client/text_container.h"
#include "data/item/item_tables.h"
#include "engine/engine.h"
#include "engine/services/device.h"
#include "engine/templates/template.h"
#include "handlers/game_handlers.h"
#include "lobby/deck/deck_editor.h"
#include "lobby/deck/warehouse.h"
#include "lobby/mail/mailbox.h"
#include "lobby/social/friends_screen.h"
#include "net/packet/json_form.h"
#include "net/protocol/game/friend_messages.h"
#include "net/protocol/game/mail_messages.h"
#include "net/protocol/game/shop_messages.h"
#include "net/protocol/game_messages.h"
#include "ui/window_stack.h"

namespace {

using Protocol::CGamePacket::G_C_MAIN_ENTER;

/// The lobby's start data of a player who owns much: 1,000 cards, 500 item stacks, 200 chapters.
std::string LargeLobbyEntryFrame() {
    G_C_MAIN_ENTER reply;
    for (int card = 0; card < 1000; ++card) {
        auto& info = reply.listInvenCard.AddNew();
        info.nRefID = 10'000 + card;
        info.sCount = static_cast<int16_t>(card % 7);
    }
    for (int item = 0; item < 500; ++item) reply.listInvenItem.AddNew().nRefID = 20'000 + item;
    for (int chapter = 0; chapter < 200; ++chapter) reply.listChapterInfo.AddNew();
    return core::SocketIoPacket::Event(std::string(reply.Name()),
                                       NetworkLib::WriteJson(reply, NetworkLib::JsonForm::Lobby))
        .Encode();
}

/// A frame off the socket, up to the reply it carries. Target: 16 ms.
void ReadLobbyReply(benchmark::State& state) {
    const std::string frame = LargeLobbyEntryFrame();
    for (auto _ : state) {
        const auto packet = core::SocketIoPacket::Decode(frame);
        G_C_MAIN_ENTER reply;
        NetworkLib::ReadJsonText(packet.value().arguments.at(0), reply, NetworkLib::JsonForm::Lobby,
                                 NetworkLib::NullRecords::Drop);
        benchmark::DoNotOptimize(reply.listInvenCard.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * frame.size()));
}
BENCHMARK(ReadLobbyReply)->Unit(benchmark::kMillisecond);

/// The lobby as the game builds it, with every window and the sample tables, and a game server
/// that takes requests and answers none: the benchmark answers in its place.
class Lobby {
public:
    Lobby() {
        engine::Device::SetFolders(home_.Path() / "data", home_.Path() / "cache");
        QD::OPTION::INFO::Language = "en";
        engine::World::Reset();
        const auto pack = core::ReadFile(core::BuildFolder() / "content/server/aos/ccs.pak");
        const core::ArchiveFiles texts = CiTableLoader::OpenPack(pack.value(), "ccs.pak");
        CiTableLoader::ReadTexts(texts);
        CiTableLoader::Link(texts);
        NiStub_G2C::Clear();
        CiNetworkMgr::webClient = std::make_shared<SilentServer>();
        engine::Instantiate("shell/game_manager");
        for (const auto& entry : std::filesystem::directory_iterator(
                 core::SourceFolder() / "content/resources/lobby/windows")) {
            engine::Instantiate("lobby/windows/" + entry.path().stem().string(),
                                MeGM::Instance()->go_UIRoot.get());
        }
        RunFrame();
    }
    ~Lobby() {
        CiNetworkMgr::webClient = nullptr;
        engine::World::Reset();
        MeGM::ClearTables();
    }

    static void RunFrame() {
        core::Clock::Advance(core::TimeSpan::FromSeconds(1.0 / 30));
        engine::World::RunFrame();
    }

private:
    struct SilentServer : CltNet::CCltSocketIONet {
        void SendPacket(NetworkLib::CPacketUnit&) override {}
    };

    core::TemporaryFolder home_;
    core::ManualClock clock_;
};

ObjectId Serial(int serial) {
    ObjectId id;
    id.bytes[0] = 1;
    for (int byte = 0; byte < 4; ++byte)
        id.bytes[11 - byte] = static_cast<uint8_t>(serial >> (8 * byte));
    return id;
}

/// An honest veteran's replies, from the sample tables: 5,000 cards and 20,000 items, either a
/// stack of each kind that the tables offer or as many distinct records, the kinds in turn; 100
/// friends, 100 purchase mails and a cube of 100 cards.
struct Veteran {
    static constexpr int kCards = 5'000, kItems = 20'000, kFriends = 100, kMails = 100,
                         kCubeCards = 100;

    explicit Veteran(bool distinct) {
        std::vector<int> card_ids;
        for (const auto& card : CiContainer<DiCard>::GetValues())
            if (card->availableType != 0) card_ids.push_back(card->refID);
        std::vector<int> item_ids;
        for (const auto& [id, item] :
             CSingleton<PVPServer::CTableItem_Item>::Instance().dicItemItem())
            item_ids.push_back(id);
        const int kinds = core::Count(card_ids), item_kinds = core::Count(item_ids);
        const int cards = distinct ? kCards : kinds, items = distinct ? kItems : item_kinds;

        entry.bInvenCardInfo = entry.bInvenItemInfo = true;
        entry.UserInfo->strNickName = "Veteran";
        for (int i = 0; i < cards; ++i) {
            auto& card = entry.listInvenCard.AddNew();
            card.oiCardIdx = Serial(i);
            card.nRefID = card_ids[i % kinds];
            card.sCount = static_cast<int16_t>(kCards / cards);
            card.bEnhance = 3;
            card.sDeck = {static_cast<int16_t>(i < 10 ? i : -1), -1, -1};
        }
        for (int i = 0; i < items; ++i) {
            auto& item = entry.listInvenItem.AddNew();
            item.oiItemIdx = Serial(i);
            item.nRefID = item_ids[i % item_kinds];
            item.nCount = kItems / items;
        }
        for (int i = 0; i < kFriends; ++i) {
            auto& player = friends.listFriend.AddNew();
            player.UserIdx = Serial(i);
            player.strNickName = "Friend" + std::to_string(i);
        }
        for (int i = 0; i < kMails; ++i) {
            auto& mail = mails.listPostCash.AddNew();
            mail.PostIdx = Serial(i);
            mail.strTitle = "Diamonds";
            mail.listPostItem.AddNew().nQuantity = 100;
        }
        // Copies of cards that the player owns, and as many new ones.
        for (int i = 0; i < kCubeCards; ++i) {
            auto& card = cube.listCardInfo.AddNew();
            card.oiCardIdx = Serial(i % 2 ? i / 2 % cards : cards + i);
            card.nRefID = card_ids[i / 2 % cards % kinds];
            card.sCount = 1;
        }
    }

    Protocol::CGamePacket::G_C_MAIN_ENTER entry;
    Protocol::CGamePacket::G_C_FRIEND_ENTER friends;
    Protocol::CGamePacket::G_C_POST_CASH_ENTER mails;
    Protocol::CGamePacket::G_C_SHOP_BUY_CUBE cube;
};

/// An honest veteran enters the lobby, opens the screens that list what the player has and
/// collects a cube: each step with the frame after it, from its replies' texts. Target: 50 ms a
/// step, and every step in milliseconds. The argument is 1 for distinct records, 0 for stacks.
void HonestVeteranInTheLobby(benchmark::State& state) {
    const Lobby lobby;
    const Veteran veteran(state.range(0) != 0);
    std::map<std::string, double> step_ms;
    // An honest reply that the client refuses ends the run: its step would be timed for less.
    core::LogCapture log;
    std::string refused;
    const auto step = [&](const std::string& name, const auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        Lobby::RunFrame();
        step_ms[name] +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        for (const std::string& line : log.Errors()) {
            if (refused.empty() && line.find(" is refused") != std::string::npos)
                refused = name + ": " + line;
        }
        log.Clear();
    };
    // The replies' texts are the server's work: they are written before the clock starts.
    const auto text_of = [](const NetworkLib::CPacketUnit& reply) {
        return std::pair(std::string(reply.Name()), NetworkLib::ToJsonString(reply));
    };
    const auto entry = text_of(veteran.entry), friends = text_of(veteran.friends),
               mails = text_of(veteran.mails), cube = text_of(veteran.cube);
    const auto receive = [](const auto& reply) { NiStub_G2C::Dispatch(reply.first, reply.second); };
    for (auto _ : state) {
        // The entry's reply read alone, as `ReadLobbyReply` reads its own: the greater part of
        // the entry's step.
        const auto read_start = std::chrono::steady_clock::now();
        Protocol::CGamePacket::G_C_MAIN_ENTER read;
        NetworkLib::ReadJsonText(entry.second, read, NetworkLib::JsonForm::Lobby,
                                 NetworkLib::NullRecords::Drop);
        benchmark::DoNotOptimize(read.listInvenCard.size());
        step_ms["enter_read_ms"] +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - read_start)
                .count();

        step("enter_ms", [&] { receive(entry); });
        step("deck_ms", [] { LH_Deck::Instance()->Show(); });
        step("deck_frame_ms", [] {});
        step("warehouse_ms", [] { LH_Warehouse::Instance()->Show(); });
        step("friends_ms", [&] {
            LH_Friend::Instance()->Show();
            receive(friends);
        });
        step("mail_ms", [&] {
            LH_Mail::Instance()->Show({0});
            receive(mails);
        });
        step("cube_ms", [&] { receive(cube); });
        NUStack::Clear();
        if (!refused.empty()) {
            state.SkipWithError(refused.c_str());
            break;
        }
    }
    if (!refused.empty()) return;
    for (const auto& [name, ms] : step_ms)
        state.counters[name] = benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
    state.counters["card_records"] = static_cast<double>(veteran.entry.listInvenCard.size());
}
BENCHMARK(HonestVeteranInTheLobby)
    ->ArgName("distinct")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

/// 20,000 texts in four sheets, the size of a whole language. Target: 100 ms.
void ReadTextTable(benchmark::State& state) {
    std::string table = R"({"NewDataSet":{)";
    for (int sheet = 0; sheet < 4; ++sheet) {
        table += (sheet ? R"(],")" : R"(")") + std::to_string(sheet) + R"(":[)";
        for (int entry = 0; entry < 5000; ++entry) {
            table += (entry ? "," : "") + std::string(R"({"refid":")") +
                     std::to_string(sheet * 5000 + entry) +
                     R"(","text":"A line of the sort a player reads, with {0} in it"})";
        }
    }
    table += "]}}";
    for (auto _ : state) {
        CiTextContainer::Clear();
        CiTextContainer::AddTable(table);
    }
    CiTextContainer::Clear();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * table.size()));
}
BENCHMARK(ReadTextTable)->Unit(benchmark::kMillisecond);

/// Every YAML file of the sample's texts and sprites, as the loaders read them. Target: 50 ms.
void ReadContentYaml(benchmark::State& state) {
    std::vector<std::pair<std::string, std::string>> files;
    size_t bytes = 0;
    for (const char* folder : {"content/texts", "content/resources/sprites"}) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(core::SourceFolder() / folder)) {
            if (entry.path().extension() != ".yaml") continue;
            files.emplace_back(entry.path().string(), core::ReadTextFile(entry.path()).value());
            bytes += files.back().second.size();
        }
    }
    for (auto _ : state) {
        for (const auto& [name, text] : files) {
            const core::WorkBudget work("a content file", engine::Template::kLoadWork);
            benchmark::DoNotOptimize(core::Node::Parse(text, name).items.size());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(ReadContentYaml)->Unit(benchmark::kMillisecond);

}  // namespace
