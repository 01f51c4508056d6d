/*
 * Follows a patch from its configuration text to a loaded bundle: ChooseService picks the service
 * for a build, the hash table reader turns lines into file entries, and CiDataLoader uses those
 * entries for paths and sizes and opens bundles. Faulty input ends in a refusal, a ParseError, a
 * skipped line or an error state, depending on the stage. CiDataLoader and the service states are
 * static, so results are read right after the call that sets them.
 */
#include "app/patch/service_config.h"
#include "app/resources/data_loader.h"
#include "core/encryptor.h"
#include "tests/app/shell_test_base.h"
#include "tests/support/cpu_time.h"
#include "tests/support/hostile_input.h"

namespace {

using QD::Config;
using Refusal = ServiceChoice::Refusal;

TEST(ServiceConfig, ChoosesByVersionAmongTheListedStates) {
    // The IOS entry comes first and also has a live record, so taking its 9.0.0 would fail the
    // cases below. LIVE2 still counts as live, and the beta record without further fields is
    // passed over.
    const std::string live = "IOS@@,live,9.0.0,x,x&&AOS,,@@,LIVE2,1.2.5,gate,files/@@,beta";
    const std::string all = live + "@@,review,1.3.0,r,r/@@,stage,1.10.0,s,s/";
    const struct {
        std::string text;
        const char* build;
        Config::State state;
        Refusal refusal = Refusal::None;
    } cases[] = {
        {all, "1.2", Config::State::LIVE},
        {all, "1.2.5.7", Config::State::LIVE},
        {all, "1.1.9", Config::State::ERROR, Refusal::NeedsUpdate},
        {all, "1.3.0", Config::State::REVIEW},
        {all, "1.9.9", Config::State::ERROR, Refusal::WrongVersion},
        {all, "1.10.0", Config::State::STAGE},
        {live, "1.3.0", Config::State::ERROR, Refusal::WrongVersion},
        {live, "2.0.0", Config::State::ERROR, Refusal::WrongVersion},
    };
    for (const auto& each : cases) {
        const ServiceChoice choice = ChooseService(each.text, Config::Version(each.build));
        // A refusal still comes with a service, one in the ERROR state, so the pointer can be read
        // in every case.
        EXPECT_EQ(choice.service->state(), each.state) << each.build;
        EXPECT_EQ(choice.refusal, each.refusal) << each.build;
    }
    // Choosing also fills the shared live state, here with the AOS addresses and not the x of IOS.
    EXPECT_EQ(Config::ServiceState_Live.gateURL, "gate");
    EXPECT_EQ(Config::ServiceState_Live.resourceURL, "files/");

    // In turn: no text, no AOS entry, an AOS entry without proper records, a live record missing
    // its addresses, and a version part that is no number.
    for (const char* text :
         {"", "IOS@@,live,1,g,r", "AOS@@x", "AOS@@,live,1", "AOS@@,live,1.x,g,r"}) {
        EXPECT_THROW(ChooseService(text, {}), core::ParseError) << text;
    }
}

TEST(HashTable, SkipsFaultyLinesAndLetsTheLaterFileNameWin) {
    const std::string hash(32, 'a');
    std::string text = "\nnothing\nshort.sd|abc|1\n";
    // The first three are good; the rest lack a size, have one that is no number, leave the root,
    // start at it, or have no name. The carriage return must not spoil the 10, and the repeated
    // path keeps that first size over 11.
    for (const char* line : {"a/unit.sd|{}|10\r", "a/unit.sd|{}|11", "b/unit.sd|{}|12", "size|{}",
                             "size|{}|x", "../up|{}|1", "/root|{}|1", "|{}|1"}) {
        // The pattern is a run-time value, so fmt needs the runtime wrapper to accept it.
        text += fmt::format(fmt::runtime(line), hash) + "\n";
    }
    const HashTable table = TabletoDictionary(text);
    EXPECT_EQ(DictinoarytoTable(table), fmt::format("a/unit.sd|{0}|10\nb/unit.sd|{0}|12\n", hash));
    // Read a line at a time, as over frames, it is the same table.
    HashTableReader stepwise(text);
    while (stepwise.Read(1)) {
    }
    EXPECT_EQ(DictinoarytoTable(stepwise.table), DictinoarytoTable(table));
    EXPECT_EQ(stepwise.hashes.size(), 1u);

    CiDataLoader::SetFileInfo(table);
    QD::CONST::ResourcePath = "host/aos";
    // The lookup ignores case, folder and the given extension. Both folders hold unit.sd, and the
    // later one, in b, is found.
    EXPECT_EQ(QD::CONST::GetResourcePath(QD::ResourceExtType::SD, "Unit.x"), "host/aos/b/unit.sd");
    EXPECT_EQ(QD::CONST::GetResourcePath(QD::ResourceExtType::None, "Unit"), "host/aos/");
    // The most that a download of each may bring.
    EXPECT_EQ(CiDataLoader::GetFileSize("Unit.SD"), 12u);
    EXPECT_EQ(CiDataLoader::GetFileSize("short.sd"), std::nullopt);
}

TEST(HashTable, LogsTheFirstFaultyLinesAndHowManyThereWere) {
    // A host's table of 12 MB of faulty lines, read a part a frame as the updater reads it.
    constexpr size_t kFaultyLines = 2'000'000;
    std::string text;
    // Lines of one part are no records, and are passed over without a word.
    text += "no bar\n";
    // Only a|b counts as faulty, since the line a has no bar. Each pass adds 6 bytes, so the text
    // is about 12 MB, some 91 reads of 128 KiB, well above the 60 expected below.
    for (size_t line = 0; line < kFaultyLines; ++line) text += "a|b\na\n";
    text += fmt::format("unit.sd|{}|1\n\n", std::string(32, 'a'));

    core::LogCapture log;
    HashTableReader reader(text);
    size_t frames = 0;
    const auto cpu = CpuTimeOf([&] {
        while (reader.Read(size_t{128} << 10)) ++frames;
        // Reading again after the end must not log the total a second time.
        reader.Read(1);
    });
    EXPECT_EQ(reader.Skipped(), kFaultyLines);
    EXPECT_EQ(reader.table.size(), 1u);
    EXPECT_GT(frames, 60u);
    const std::vector<std::string> lines = log.Lines();
    // Five skipped lines are logged one by one, followed by a single total. The assertion stops
    // the test here because the next checks index up to lines[5].
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "[HashTable] : skipped the line a|b");
    EXPECT_EQ(lines[5], "[HashTable] : skipped 2000000 faulty lines");
    EXPECT_EQ(log.Lines(core::LogLevel::Warning).size(), 1u);
    EXPECT_LT(cpu, std::chrono::seconds(2));
}

using DataLoader = ShellTest;

TEST_F(DataLoader, OpensPlainBundlesAndEnvelopesAndEndsABadOneWithAnError) {
    const core::Bytes plain = core::WriteArchive({{"crate.yaml", core::ToBytes("tag: loaded")}});
    const core::Bytes sealed = PatchTool::Encryptor::EncryptByteArray(plain).value();
    // A bundle holds either the yaml itself or an encrypted archive under the asset's lower-case
    // name with .bytes. The right content under another name fails, as does noise at either level.
    const std::pair<core::Bytes, bool> cases[] = {
        {plain, true},
        {core::WriteArchive({{"crate.bytes", sealed}}), true},
        {core::WriteArchive({{"other.bytes", sealed}}), false},
        {core::WriteArchive({{"crate.bytes", core::ToBytes("noise")}}), false},
        {core::ToBytes("noise"), false},
    };
    for (const auto& [file, loads] : cases) {
        ASSERT_TRUE(core::WriteFileAtomically(home.Path() / "bundle", file));
        CiDataLoader::Load(home.Path() / "bundle", "Crate");
        EXPECT_EQ(CiDataLoader::State, loads ? QD::LoaderState::Done : QD::LoaderState::Error);
        // The failing cases come after successful ones, so an asset left over from an earlier load
        // would show up here.
        const auto asset = CiDataLoader::CurrentObject();
        EXPECT_EQ(asset ? asset->Root().tag : "", loads ? "loaded" : "");
        EXPECT_EQ(log.Errors().empty(), loads);
        // Without this, an error from one failing case would hide a missing error in the next.
        log.Clear();
    }
}

TEST_F(DataLoader, RefusesABundleThatWouldExpandBeyondWhatContentNeedsAtOnce) {
    // Half a gigabyte of zeros in a few kilobytes, plain and sealed in an envelope.
    const core::Bytes bomb = ExpandingArchive(100, 5 << 20);
    const core::Bytes sealed = PatchTool::Encryptor::EncryptByteArray(bomb).value();
    for (const core::Bytes& file : {bomb, core::WriteArchive({{"crate.bytes", sealed}})}) {
        ASSERT_TRUE(core::WriteFileAtomically(home.Path() / "bundle", file));
        // Peak memory never falls, so only growth during this load counts. The 16 MiB allowed is
        // half the 32 MiB limit and far below the 500 MiB held in the archive, so the refusal must
        // come before the content is expanded.
        const int64_t before = PeakMemory();
        EXPECT_LT(CpuTimeOf([&] { CiDataLoader::Load(home.Path() / "bundle", "Crate"); }),
                  std::chrono::milliseconds(100));
        EXPECT_LT(PeakMemory() - before, int64_t{16} << 20);
        EXPECT_EQ(CiDataLoader::State, QD::LoaderState::Error);
        EXPECT_THAT(log.Errors(),
                    testing::ElementsAre(testing::HasSubstr("expands beyond 32 MiB")));
        log.Clear();
    }
}

}  // namespace
