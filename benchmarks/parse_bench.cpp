#include <benchmark/benchmark.h>

#include "core/build_info.h"
#include "core/document.h"
#include "core/files.h"
#include "core/socket_io_packet.h"
#include "data/client/text_container.h"
#include "net/packet/json_form.h"
#include "net/protocol/game_messages.h"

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
        for (const auto& [name, text] : files)
            benchmark::DoNotOptimize(core::Node::Parse(text, name).items.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(ReadContentYaml)->Unit(benchmark::kMillisecond);

}  // namespace
