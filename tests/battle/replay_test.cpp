#include "battle/replay/replay_file.h"

#include <thread>

#include "core/cipher.h"
#include "core/compression.h"
#include "core/files.h"
#include "core/log.h"
#include "core/settings.h"
#include "core/text.h"
#include "core/work_budget.h"
#include "net/packet/json_form.h"
#include "net/packet/serialize.h"
#include "tests/battle/arena.h"
#include "tests/support/cpu_time.h"
#include "tests/support/honest_match.h"
#include "tests/support/hostile_input.h"

namespace {

std::vector<std::string> AsJson(std::span<const PacketPtr> packets) {
    std::vector<std::string> lines;
    for (const PacketPtr& packet : packets)
        lines.push_back(std::string(packet->Name()) + WriteJson(*packet, JsonForm::ReplayFields));
    return lines;
}

/// Records a short match that blue wins, as the red player's client would.
class ReplayTest : public Arena {
protected:
    /// The budget of the frames in which the game would take these messages.
    const core::WorkBudget frames_{"the frames", std::numeric_limits<uint64_t>::max()};

    ReplayTest() {
        start->LoadStart = LoadStart(GAME_MODE::PVP_FRIEND);
        Begin(start->LoadStart, {.blue = &blue, .red = &red, .ticked_by_owner = true});
        CRefUnit raider = Soldier();
        raider.m_nAtt = 400;
        raider.m_fMovSpd = 33.3f;
        Play(kBlue, *Deal(kBlue, raider));
        while (battle->IsPlaying()) Tick();
        played = red.Take();

        result->bWinTeam = ToByte(kBlue);
        result->ResultInfo.bTeamType = ToByte(kRed);
        result->ResultInfo.strNickName = "빨강";
        result->OtherResultInfo.strNickName = "Blue";

        recorder.SetLoadStartPacket(start);
        recorder.SetPacket(std::make_shared<PVP_C_KEEP_ALIVE>());
        recorder.SetPacket(std::make_shared<PVP_C_GAME_PAUSE>());
        for (const PacketPtr& packet : played) recorder.SetPacket(packet);
        EXPECT_FALSE(recorder.GetZipEncryptReplayJsonData());
        recorder.SetPacket(result);
        recorder.SetPacket(played.front());
        file = recorder.GetZipEncryptReplayJsonData().value();
        body_offset = 8 + NetObjSerialize::ByteArrToUInt(file, 4);
    }

    std::filesystem::path Save(core::ByteSpan bytes) {
        EXPECT_TRUE(core::WriteFileAtomically(folder.Path() / "replay", bytes));
        return folder.Path() / "replay";
    }

    core::Bytes WithBody(core::ByteSpan text) const {
        const core::Settings& settings = core::Settings::Current();
        core::Bytes bytes(file.begin(), file.begin() + body_offset);
        const core::Bytes body =
            core::AesEncrypt(core::BZip2Compress(text), settings.Hex("replay.key", 32),
                             settings.Hex("replay.iv", 16));
        bytes.insert(bytes.end(), body.begin(), body.end());
        return bytes;
    }

    core::Bytes WithPlayers(std::string_view players) const {
        auto lines = core::Split(core::AsText(file).substr(8, body_offset - 8), "\r\n", true);
        const std::string header =
            fmt::format("{}\n{{\"_t\":\"ReplayInfo\",\"_d\":{{\"arrUserInfo\":{}}}}}\n{}\n",
                        lines[0], players, lines[2]);
        core::Bytes bytes(file.begin(), file.begin() + 8);
        NetObjSerialize::IntToByteArr(core::Count(header), bytes, 4);
        bytes.insert(bytes.end(), header.begin(), header.end());
        bytes.insert(bytes.end(), file.begin() + body_offset, file.end());
        return bytes;
    }

    std::string BodyByStockTools() {
        const core::Settings& settings = core::Settings::Current();
        const std::string path = Save(file);
        const std::string command = fmt::format(
            "tail -c +{} '{}' | openssl enc -d -aes-256-cbc -K {} -iv {} | bzip2 -d > '{}.txt'",
            body_offset + 1, path, settings.Text("replay.key"), settings.Text("replay.iv"), path);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return core::ReadTextFile(path + ".txt").value();
    }

    std::filesystem::path SaveAs(const std::string& name, core::ByteSpan bytes) {
        EXPECT_TRUE(core::WriteFileAtomically(folder.Path() / name, bytes));
        return folder.Path() / name;
    }

    /// Selects the replay and then asks for its body as frames would, until it has been read.
    /// Gives how that ended and the longest that the selection or an asking took of this thread.
    static std::pair<CMgrReplayFile::BodyState, std::chrono::nanoseconds> Select(
        CMgrReplayFile& reader, const std::filesystem::path& path) {
        auto longest = CpuTimeOf([&] { EXPECT_TRUE(reader.SelectReplay(path)); });
        auto state = CMgrReplayFile::BodyState::Reading;
        while (state == CMgrReplayFile::BodyState::Reading) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            longest = std::max(longest, CpuTimeOf([&] { state = reader.TakeBody(); }));
        }
        return {state, longest};
    }

    void Watch(const CMgrReplayFile& replay) {
        Begin(replay.GetLoadStartPacket()->LoadStart,
              {.blue = &blue, .replay = replay.listPacket(), .ticked_by_owner = true});
    }

    std::shared_ptr<PVP_C_MATCH_LOAD_START> start = std::make_shared<PVP_C_MATCH_LOAD_START>();
    std::shared_ptr<PVP_C_MATCH_RESULT> result = std::make_shared<PVP_C_MATCH_RESULT>();
    std::vector<PacketPtr> played;
    CMgrReplayFile recorder;
    core::Bytes file;
    size_t body_offset = 0;
    core::TemporaryFolder folder;
};

TEST_F(ReplayTest, TheFileOpensWithStockTools) {
    EXPECT_EQ(core::ToHex(std::span(file).first(4)), "0c05e1c6");
    const auto header = core::Split(core::AsText(file).substr(8, body_offset - 8), "\r\n", true);
    ASSERT_EQ(header.size(), 3u);
    EXPECT_EQ(header[0],
              R"({"_ver":1,"_replayidx":")" + start->LoadStart.oiGameID.ToString() + "\"}");
    EXPECT_THAT(
        header[2],
        testing::StartsWith(R"({"_t":"CReplayTeamInfo","_d":{"m_arrMatchTeamInfo":{"array":[{)"));

    const auto body = core::Split(BodyByStockTools(), "\r\n", true);
    ASSERT_EQ(body.size(), played.size() + 3);
    EXPECT_EQ(body[0], header[0]);
    EXPECT_THAT(body[2], testing::StartsWith(R"({"_t":"PVP_C_MATCH_USE_SLOT","_d":{)"));
    EXPECT_THAT(body[2], testing::HasSubstr(R"("nHQEnergy":{"n":70})"));
}

TEST_F(ReplayTest, ReadingGivesTheBattleBack) {
    CMgrReplayFile reader;
    EXPECT_EQ(reader.GetReplayListInfo(Save(file))->ReplayIdx, start->LoadStart.oiGameID);
    EXPECT_THAT(reader.listPacket(), IsEmpty());

    const auto info = reader.GetReplayTeamInfo(Save(file));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->m_arrUserInfo[0]->strNickName, "Blue");
    EXPECT_EQ(info->m_arrMatchTeamInfo[1]->strNickName, "빨강");
    EXPECT_EQ(AsJson(reader.listPacket()), AsJson(played));
    EXPECT_EQ(reader.nVer(), 1);
    EXPECT_EQ(reader.GetReplayWinTeam(), kBlue);
    EXPECT_EQ(reader.GetReplayResult()->ResultInfo.strNickName, "빨강");
    EXPECT_THAT(reader.GetAllUseUnitList(kBlue), ElementsAre(Soldier().m_nRefID));
    EXPECT_THAT(reader.GetAllUseUnitList(kRed), IsEmpty());
}

TEST_F(ReplayTest, ABadFileIsRefusedAndChangesNothing) {
    const std::string body = BodyByStockTools();
    std::vector<core::Bytes> bad;
    for (const size_t size :
         {size_t{0}, size_t{7}, body_offset - 1, body_offset, file.size() - 16, file.size() - 1})
        bad.emplace_back(file.begin(), file.begin() + size);
    for (const size_t at :
         {size_t{0}, size_t{4}, size_t{7}, size_t{8}, body_offset, file.size() - 40})
        bad.emplace_back(file)[at] ^= 0x80;
    for (const char* line :
         {R"({"_t":"PVP_C_LOGOUT","_d":{}})", R"({"_t":"PVP_C_MATCH_LOAD_START","_d":{}})",
          R"({"_t":"C_PVP_MATCH_END","_d":{}})", R"({"_t":"Unknown","_d":{}})", R"({"_t":7})",
          R"({"_t":"PVP_C_MATCH_END"})", "{"}) {
        bad.push_back(WithBody(core::AsBytes(body + line)));
    }
    bad.push_back(WithBody(core::AsBytes(body + std::string(CMgrReplayFile::kMaxBodySize, ' '))));
    bad.push_back(WithBody(core::AsBytes(body + std::string(200, '[') + std::string(200, ']'))));
    // Records that cost three bytes each, and the reader a whole record: too many for one line,
    // and then too many in all.
    const auto crowds = [&](size_t lines, size_t units_each) {
        const std::string line =
            R"({"_t":"PVP_C_MATCH_EVENT_CREATE","_d":{"arrUnitCreate":{"array":[)" +
            core::Join(std::vector<std::string>(units_each, "{}"), ",") + "]}}}\n";
        return WithBody(core::AsBytes(body + core::Join(std::vector(lines, line), "")));
    };
    bad.push_back(crowds(1, CMgrReplayFile::kMaxLineSize / 3));
    bad.push_back(crowds(10, CMgrReplayFile::kMaxRecords / 10 + 1));
    for (const char* players : {"null", "[{}]", "[{},null]"}) bad.push_back(WithPlayers(players));

    CMgrReplayFile reader;
    ASSERT_TRUE(reader.GetReplayTeamInfo(Save(WithPlayers("[{},{}]"))));
    ASSERT_TRUE(reader.GetReplayTeamInfo(Save(crowds(10, 100))));
    // Brackets inside a text are no nesting.
    const std::string text_line = R"(["\")" + std::string(200, '[') + R"("])";
    ASSERT_TRUE(reader.GetReplayTeamInfo(Save(WithBody(core::AsBytes(body + text_line)))));
    const auto state = [&] {
        return std::tuple(reader.listPacket(), reader.GetLoadStartPacket(),
                          reader.GetReplayResult(), reader.ReplayIdx(), reader.nVer());
    };
    const auto loaded = state();
    for (size_t i = 0; i < bad.size(); ++i) {
        EXPECT_FALSE(reader.GetReplayTeamInfo(Save(bad[i]))) << i;
        EXPECT_EQ(state(), loaded) << i;
    }
}

TEST_F(ReplayTest, AFileOfMoreThanABattleCanRecordIsRefusedAtOnce) {
    const std::string body = BodyByStockTools();
    // Lines that differ, which BZip2 packs much faster than a repeated one.
    std::string plays = body, wide = body;
    for (size_t play = 0; play < CMgrReplayFile::kMaxMessages; ++play) {
        plays += fmt::format(R"({{"_t":"PVP_C_MATCH_USE_SLOT","_d":{{"packetSequence":{}}}}})"
                             "\r\n",
                             play);
    }
    // Lines of an unknown member's numbers, two bytes a value, within the bound on a line. The
    // digits differ, which BZip2 packs much faster than a repeated pattern.
    std::string digits;
    for (uint32_t next = 1; digits.size() + 40 < CMgrReplayFile::kMaxLineSize;) {
        next = next * 1'103'515'245 + 12'345;
        digits += static_cast<char>('0' + (next >> 16) % 10);
        digits += ',';
    }
    const std::string numbers = R"({"_t":"PVP_C_MATCH_END","_d":{"_":[)" + digits + "0]}}\r\n";
    for (size_t values = 0; values <= CMgrReplayFile::kMaxValues; values += digits.size() / 2 + 1)
        wide += numbers;

    CMgrReplayFile reader;
    ASSERT_TRUE(reader.GetReplayTeamInfo(Save(file)));
    // Refusing a file costs its unpacking, which for the 70 MB of the most values is some 3 s,
    // where reading them would take three times as long.
    for (const auto& [text, what, seconds] :
         {std::tuple(plays, "card plays", 3), {wide, "wide messages", 15}}) {
        const auto saved = Save(WithBody(core::AsBytes(text)));
        const int64_t before = PeakMemory();
        const auto read = CpuTimeOf([&] { EXPECT_FALSE(reader.GetReplayTeamInfo(saved)) << what; });
        EXPECT_LT(read, std::chrono::seconds(seconds)) << what;
        // The text that was measured, and little besides.
        EXPECT_LT(PeakMemory() - before, std::ssize(text) + (int64_t{64} << 20)) << what;
        EXPECT_EQ(AsJson(reader.listPacket()), AsJson(played)) << what;
        // Selected, it is refused on the thread that reads it.
        CMgrReplayFile selected;
        const auto [state, longest] = Select(selected, saved);
        EXPECT_EQ(state, CMgrReplayFile::BodyState::Broken) << what;
        EXPECT_LT(longest, std::chrono::milliseconds(100)) << what;
    }
}

TEST_F(ReplayTest, ASelectedReplayIsReadAndLetGoAwayFromTheCallingThread) {
    const std::string body = BodyByStockTools();
    // As many empty records as a file may hold, each a whole record to the reader, which costs
    // seconds to read and to let go.
    const std::string crowd =
        R"({"_t":"PVP_C_MATCH_EVENT_CREATE","_d":{"arrUnitCreate":{"array":[)" +
        core::Join(std::vector<std::string>(CMgrReplayFile::kMaxRecords / 10 - 1'000, "{}"), ",") +
        "]}}}\n";
    const auto crowded =
        SaveAs("crowded", WithBody(core::AsBytes(body + core::Join(std::vector(10, crowd), ""))));
    const auto short_one = SaveAs("short", file);
    auto damaged = file;
    damaged.resize(damaged.size() - 16);
    const auto broken = SaveAs("broken", damaged);

    CMgrReplayFile reader;
    auto [state, longest] = Select(reader, crowded);
    EXPECT_EQ(state, CMgrReplayFile::BodyState::Ready);
    EXPECT_EQ(reader.listPacket().size(), played.size() + 10);
    // The next selection lets the crowd go, and gives up a reading under way.
    EXPECT_LT(CpuTimeOf([&] { EXPECT_TRUE(reader.SelectReplay(crowded)); }),
              std::chrono::milliseconds(100));
    EXPECT_THAT(reader.listPacket(), IsEmpty());
    std::tie(state, longest) = Select(reader, short_one);
    EXPECT_EQ(state, CMgrReplayFile::BodyState::Ready);
    EXPECT_LT(longest, std::chrono::milliseconds(100));
    EXPECT_EQ(AsJson(reader.listPacket()), AsJson(played));
    EXPECT_EQ(reader.ReplayIdx(), start->LoadStart.oiGameID);
    EXPECT_EQ(reader.GetReplayResult()->ResultInfo.strNickName, "빨강");

    // A broken body is found after its header has been taken.
    const core::LogCapture log;
    std::tie(state, longest) = Select(reader, broken);
    EXPECT_EQ(state, CMgrReplayFile::BodyState::Broken);
    EXPECT_EQ(reader.TakeBody(), CMgrReplayFile::BodyState::Broken);
    EXPECT_TRUE(log.Contains("its body is damaged"));
    // A body read at once puts an end to one under way.
    EXPECT_TRUE(reader.SelectReplay(crowded));
    EXPECT_TRUE(reader.GetReplayTeamInfo(short_one));
    EXPECT_EQ(reader.TakeBody(), CMgrReplayFile::BodyState::Ready);
    EXPECT_EQ(AsJson(reader.listPacket()), AsJson(played));
    // And one that dies while it reads stops its thread.
    CMgrReplayFile dying;
    EXPECT_TRUE(dying.SelectReplay(crowded));
}

TEST_F(ReplayTest, ARecordingKeepsNoMoreThanTheReaderTakesAndLeavesThePackingToAnyThread) {
    // A long battle of plays that differ, which BZip2 packs slowly.
    CMgrReplayFile long_battle;
    long_battle.SetLoadStartPacket(start);
    constexpr int kPlays = 30'000;
    for (int play = 0; play < kPlays; ++play) {
        const auto message = std::make_shared<PVP_C_MATCH_USE_SLOT>();
        message->packetSequence = play;
        message->nHQEnergy = play * 7919 % 1000;
        long_battle.SetPacket(message);
    }
    long_battle.SetPacket(result);
    std::optional<CReplayRecording> recording;
    EXPECT_LT(CpuTimeOf([&] { recording = long_battle.GetRecording(); }),
              std::chrono::milliseconds(50));
    ASSERT_TRUE(recording);
    CMgrReplayFile reader;
    ASSERT_TRUE(reader.GetReplayTeamInfo(Save(recording->Pack())));
    EXPECT_EQ(reader.listPacket().size(), size_t{kPlays});

    // A server that floods a match with a million empty updates, each a message of its own.
    CMgrReplayFile flooded;
    flooded.SetLoadStartPacket(start);
    const int64_t before = PeakMemory();
    const auto spent = CpuTimeOf([&] {
        for (int update = 0; update < 1'000'000; ++update)
            flooded.SetPacket(std::make_shared<PVP_C_MATCH_UPDATE>());
        flooded.SetPacket(result);
        if (const auto file = flooded.GetZipEncryptReplayJsonData()) {
            EXPECT_TRUE(reader.GetReplayTeamInfo(Save(*file))) << "a replay that it cannot read";
        }
    });
    EXPECT_LT(spent, std::chrono::seconds(5));
    // A million messages are made and freed on the way.
    EXPECT_LT(PeakMemory() - before, (int64_t{64} << 20) + kSanitizerFreedHeldBack);
    // Until the next battle.
    flooded.SetLoadStartPacket(start);
    flooded.SetPacket(played.front());
    flooded.SetPacket(result);
    EXPECT_TRUE(flooded.GetRecording());
}

TEST_F(ReplayTest, TheBusiestHonestMatchIsRecordedReadAndPlayedBack) {
    CMgrReplayFile busy;
    busy.SetLoadStartPacket(start);
    std::vector<PacketPtr> sent;
    const auto recording = CpuTimeOf([&] {
        honest::BusyMatch::Play([&](PacketPtr message) {
            busy.SetPacket(message);
            sent.push_back(std::move(message));
        });
        busy.SetPacket(result);
    });
    const std::optional<core::Bytes> file = busy.GetZipEncryptReplayJsonData();
    ASSERT_TRUE(file) << "the match leaves no replay";

    CMgrReplayFile reader;
    const auto saved = Save(*file);
    const auto reading = CpuTimeOf([&] { ASSERT_TRUE(reader.GetReplayTeamInfo(saved)); });
    ASSERT_EQ(reader.listPacket().size(), sent.size());
    // A sample of the messages, spread over the whole match, and its end.
    for (size_t i = 0; i < sent.size(); i += sent.size() / 50) {
        EXPECT_EQ(AsJson(std::span(reader.listPacket()).subspan(i, 1)),
                  AsJson(std::span(sent).subspan(i, 1)))
            << i;
    }
    EXPECT_EQ(reader.listPacket().back()->Name(), "PVP_C_MATCH_END");
    // Both 250 units a team reach the field, and the last of them fight.
    EXPECT_EQ(reader.GetAllUseUnitList(kBlue).size(), size_t{honest::BusyMatch::kMostUnits});
    EXPECT_EQ(reader.GetAllUseUnitList(kRed).size(), size_t{honest::BusyMatch::kMostUnits});
    // Selected, as the client does, it is read on a thread of its own.
    CMgrReplayFile selected;
    const auto [state, longest] = Select(selected, saved);
    EXPECT_EQ(state, CMgrReplayFile::BodyState::Ready);
    EXPECT_LT(longest, std::chrono::milliseconds(100));
    EXPECT_EQ(selected.listPacket().size(), sent.size());
    EXPECT_EQ(selected.GetAllUseUnitList(kRed).size(), size_t{honest::BusyMatch::kMostUnits});

    Watch(reader);
    blue.Take();
    size_t shown = 0, last_attacks = 0;
    int ticks = 0;
    const auto playing = CpuTimeOf([&] {
        for (; battle->IsReplay(); ++ticks) {
            Tick();
            for (const PacketPtr& message : blue.Take()) {
                ++shown;
                if (const auto* attacks = message->As<PVP_C_MATCH_EVENT_ATTACK>())
                    last_attacks = attacks->arrUnitAttack.size();
            }
        }
    });
    // All but the match end, and the replay's own end, in the match's own time.
    EXPECT_EQ(shown, sent.size());
    EXPECT_EQ(ticks, honest::BusyMatch::kTicks + 1);
    EXPECT_GT(last_attacks, size_t{honest::BusyMatch::kMostUnits / 8});
    // Five times or more what each step takes alone: 1.7 s, 3.2 s and 14 ms.
    EXPECT_LT(recording, std::chrono::seconds(10));
    EXPECT_LT(reading, std::chrono::seconds(20));
    EXPECT_LT(playing, std::chrono::milliseconds(500));
}

TEST_F(ReplayTest, AReplayThatIsDueTooMuchAtOnceSendsTheRestAtTheNextTicks) {
    // Messages without a time, which are all due at the first tick, as the messages of a long
    // stretch are after the game stalled.
    std::vector<PacketPtr> burst(10'000);
    for (PacketPtr& message : burst) message = std::make_shared<PVP_C_MATCH_USE_SLOT>();
    burst.push_back(std::make_shared<PVP_C_MATCH_END>());
    Begin(start->LoadStart, {.blue = &blue, .replay = burst, .ticked_by_owner = true});
    blue.Take();
    size_t sent = 0;
    for (int tick = 0; tick < 10 && battle->IsReplay(); ++tick) {
        Tick();
        const auto shown = blue.Take();
        EXPECT_LE(shown.size(), CBattleRoom::kReplayStepWork / CBattleRoom::kReplayMessageWork + 1);
        ASSERT_FALSE(shown.empty());
        sent += shown.size();
        if (!battle->IsReplay()) {
            EXPECT_EQ(shown.back()->Name(), "PVP_C_REPLAY_END");
        }
    }
    EXPECT_FALSE(battle->IsReplay());
    EXPECT_EQ(sent, burst.size());  // All but the match end, and the replay's own end.
}

TEST_F(ReplayTest, ARoomPlaysAllButTheMatchEndOnceAndAtTheChosenSpeed) {
    CMgrReplayFile replay;
    replay.SetLoadStartPacket(start);  // Left on by a battle that never got its result.
    ASSERT_TRUE(replay.GetReplayTeamInfo(Save(file)));
    // Without the match end's own time, which a match between players does not stamp.
    const int length = played[played.size() - 2]->packetGameTime;

    for (const auto& [speed, step] : {std::pair{REPLAY_SPEED::NONE, 100},
                                      {REPLAY_SPEED::UPx2, 200},
                                      {REPLAY_SPEED::DOWNx2, 50}}) {
        Watch(replay);
        C_PVP_REPLAY_GAME_SPEED request;
        request.bSpeed = ToByte(speed);
        battle->Handle(kBlue, request);
        blue.Take();
        int ticks = 0;
        for (; battle->IsReplay(); ++ticks) Tick();
        EXPECT_EQ(ticks, length / step + 1);

        const auto shown = blue.Take();
        ASSERT_EQ(shown.size(), played.size());
        for (size_t i = 0; i + 1 < shown.size(); ++i)
            EXPECT_EQ(shown[i]->Name(), played[i]->Name());
        EXPECT_EQ(shown.back()->Name(), "PVP_C_REPLAY_END");
        for (const PacketPtr& packet : shown) replay.SetPacket(packet);
        EXPECT_EQ(AsJson(replay.listPacket()), AsJson(played));
    }
}

}  // namespace
