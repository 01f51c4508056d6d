#include <fmt/format.h>
#include <gmock/gmock.h>

#include <limits>

#include "core/archive.h"
#include "core/cipher.h"
#include "core/compression.h"
#include "core/document.h"
#include "core/files.h"
#include "core/log.h"
#include "core/settings.h"
#include "core/text.h"
#include "core/work_budget.h"
#include "tests/support/cpu_time.h"
#include "tests/support/hostile_input.h"

namespace core {
namespace {

using testing::ThrowsMessage;

/// Sets the uncompressed size of the archive's one entry, in its local and central headers.
void DeclareSize(Bytes& archive, uint32_t size) {
    for (const auto& [signature, at] : {std::pair("504b0304", 22), std::pair("504b0102", 24)}) {
        const Bytes marker = *FromHex(signature);
        const auto header = std::ranges::search(archive, marker).begin() - archive.begin();
        for (int byte = 0; byte < 4; ++byte)
            archive[header + at + byte] = static_cast<uint8_t>(size >> (8 * byte));
    }
}

/// What `load` gives within a work budget that never runs out, as the game reads every file within
/// one, so that a test sees the file's own bounds.
decltype(auto) Budgeted(const auto& load) {
    const WorkBudget work("the test", std::numeric_limits<uint64_t>::max());
    return load();
}

TEST(Cipher, MatchesThePublishedCbcVector) {
    const Bytes key = *FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const Bytes iv = *FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = *FromHex("6bc1bee22e409f96e93d7e117393172a");
    const Bytes encrypted = AesEncrypt(plain, key, iv);
    EXPECT_EQ(ToHex(encrypted).substr(0, 32), "7649abac8119b246cee98e9b12e9197d");
    EXPECT_EQ(AesDecrypt(encrypted, key, iv), plain);
    EXPECT_FALSE(AesDecrypt(ByteSpan(encrypted).first(31), key, iv));
    EXPECT_EQ(FromBase64(ToBase64(plain)), plain);
}

TEST(Compression, RefusesShortAndOverExpandingStreams) {
    const Bytes data(200'000, 'x');
    const Bytes compressed = BZip2Compress(data);
    EXPECT_EQ(BZip2Decompress(compressed, data.size()), data);
    EXPECT_FALSE(BZip2Decompress(compressed, data.size() - 1));
    EXPECT_FALSE(BZip2Decompress(ByteSpan(compressed).first(compressed.size() - 4), data.size()));
}

TEST(Archive, TakesMemoryAsTheDataArrivesAndRefusesASizeThatDoesNotFit) {
    Bytes large(300'000);
    for (size_t at = 0; at < large.size(); ++at) large[at] = static_cast<uint8_t>(at * at >> 7);
    const ArchiveFiles files{{"empty", {}}, {"large", large}, {"small", ToBytes("ten bytes!")}};
    EXPECT_EQ(Budgeted([&] { return ReadArchive(WriteArchive(files)); }), files);

    const Bytes small = WriteArchive({{"a", ToBytes("ten bytes!")}});
    for (const uint32_t declared : {uint32_t{500} << 20, uint32_t{5}, uint32_t{11}}) {
        Bytes lying = small;
        DeclareSize(lying, declared);
        const int64_t before = PeakMemory();
        EXPECT_THAT(
            [&] {
                Budgeted([&] {
                    ReadArchive(lying, {.file = uint64_t{1} << 30, .total = uint64_t{1} << 30});
                });
            },
            ThrowsMessage<ParseError>(testing::HasSubstr("damaged")))
            << declared;
        EXPECT_LT(PeakMemory() - before, int64_t{64} << 20) << declared;
    }
}

TEST(Archive, RefusesOneBeyondItsLimitsBeforeUnpackingIt) {
    const ArchiveLimits limits;
    const std::pair<Bytes, std::string> beyond[] = {
        // Half a gigabyte in a few kilobytes.
        {ExpandingArchive(100, 5 << 20), "the archive expands beyond 32 MiB"},
        {ExpandingArchive(1, limits.file + 1), "0 expands beyond 8 MiB"},
    };
    for (const auto& [archive, refusal] : beyond) {
        const int64_t before = PeakMemory();
        const auto read = CpuTimeOf([&] {
            EXPECT_THAT([&] { Budgeted([&] { ReadArchive(archive); }); },
                        ThrowsMessage<ParseError>(refusal));
        });
        EXPECT_LT(read, std::chrono::milliseconds(100)) << refusal;
        EXPECT_LT(PeakMemory() - before, int64_t{16} << 20) << refusal;
    }

    const ArchiveFiles within =
        Budgeted([&] { return ReadArchive(ExpandingArchive(4, limits.file)); });
    ASSERT_EQ(within.size(), 4u);
    EXPECT_EQ(within.at("3"), Bytes(limits.file));
    const Bytes large = ExpandingArchive(1, limits.file + 1);
    EXPECT_EQ(
        Budgeted([&] { return ReadArchive(large, {.file = limits.file + 1}); }).at("0").size(),
        limits.file + 1);
}

/// What one load of `input` costs, and why it was refused, if it was.
struct Cost {
    std::string refusal;
    std::chrono::nanoseconds time;
    int64_t memory = 0;
};

Cost CostOf(const auto& load) {
    Cost cost;
    const int64_t memory_before = PeakMemory();
    cost.time = CpuTimeOf([&] {
        // As large as a bundle's.
        const WorkBudget work("the bundle", uint64_t{256} << 20);
        try {
            load();
        } catch (const ParseError& error) {
            cost.refusal = error.what();
        }
    });
    cost.memory = PeakMemory() - memory_before;
    return cost;
}

TEST(Archive, CountsEveryEntryBeforeItIsOpenedEvenWhenEmpty) {
    // Each empty entry takes microseconds to read, in the library's opening of the archive.
    const Bytes empty_entries = ExpandingArchive(500'000, 0);
    const Cost many = CostOf([&] { ReadArchive(empty_entries); });
    EXPECT_THAT(many.refusal, testing::HasSubstr("the bundle asks for more work"));
    EXPECT_LT(many.time, std::chrono::milliseconds(500));
    const Bytes fewer = ExpandingArchive(20'000, 0);
    const Cost some = CostOf([&] { EXPECT_EQ(ReadArchive(fewer).size(), 20'000); });
    EXPECT_EQ(some.refusal, "");
    EXPECT_LT(some.time, std::chrono::seconds(1));
}

TEST(Document, CountsTheNodesBeforeAndAsTheyAreReadAndWritesOutAliases) {
    // 4 million nodes in 8 MB, in brackets, which the parser reads whole, refused by the file's
    // own bound before it starts; a million in brackets, refused by the bundle's budget before it
    // starts; 2 million in lines, refused by the budget as they are read; and 200,000 of each,
    // which a bundle takes.
    std::string brackets = "[0", lines;
    for (int node = 1; node < 4'000'000; ++node) brackets += ",0";
    for (int node = 0; node < 2'000'000; ++node) lines += "- 0\n";
    brackets += "]";
    const std::string million_brackets = brackets.substr(0, 2'000'000) + "]";
    const std::string fewer_brackets = brackets.substr(0, 400'000) + "]";
    const std::string fewer_lines = lines.substr(0, 800'000);
    const std::tuple<const std::string*, const char*, size_t> cases[] = {
        {&brackets, "flat.yaml:1: the file is too deep or too large", 0},
        {&million_brackets, "the bundle asks for more work", 0},
        {&lines, "the bundle asks for more work", 0},
        {&fewer_brackets, "", 200'000},
        {&fewer_lines, "", 200'000},
    };
    for (const auto& [yaml, refusal, nodes] : cases) {
        const Cost cost =
            CostOf([&] { EXPECT_EQ(Node::Parse(*yaml, "flat.yaml").items.size(), nodes); });
        EXPECT_THAT(cost.refusal, testing::HasSubstr(refusal));
        EXPECT_EQ(cost.refusal.empty(), *refusal == 0) << cost.refusal;
        EXPECT_LT(cost.time, std::chrono::seconds(6)) << refusal << nodes;
        EXPECT_LT(cost.memory, int64_t{400} << 20) << refusal << nodes;
    }

    const Node aliased = Budgeted([] { return Node::Parse("a: &x {b: [1, 2]}\nc: *x\n", ""); });
    EXPECT_EQ(aliased.At("c").At("b").items.at(1).scalar, "2");
    EXPECT_EQ(aliased.At("c").line, 2);
    EXPECT_THAT([] { Budgeted([] { Node::Parse("&a [*a]", "self.yaml"); }); },
                ThrowsMessage<ParseError>("self.yaml:1: the file is too deep or too large"));
    std::string doubling = "a0: &a0 [0, 0]\n";
    for (int level = 1; level < 40; ++level)
        doubling += fmt::format("a{0}: &a{0} [*a{1}, *a{1}]\n", level, level - 1);
    EXPECT_THAT([&] { Budgeted([&] { Node::Parse(doubling, "d.yaml"); }); },
                ThrowsMessage<ParseError>(testing::HasSubstr("too deep or too large")));

    // A list of 100,000 nodes within 99 anchors, each of which kept a copy of all below it: 200 KB
    // took 1.9 s and 790 MB. One anchor of it and an alias are read.
    std::string list = "[0";
    for (int node = 1; node < 100'000; ++node) list += ",0";
    list += "]";
    std::string nested;
    for (int level = 0; level < 99; ++level) nested += fmt::format("&a{} [", level);
    nested += list + std::string(99, ']');
    std::string twice = "a: &a " + list + "\nb: *a\n";
    // Ten aliases of it write out a million nodes.
    std::string often = "a: &a " + list + "\n";
    for (int alias = 0; alias < 10; ++alias) often += fmt::format("b{}: *a\n", alias);
    for (const auto& [yaml, refusal] :
         {std::pair(&nested, "the bundle asks for more work"),
          std::pair(&often, "the bundle asks for more work"), std::pair(&twice, "")}) {
        const Cost cost = CostOf([&] { Node::Parse(*yaml, "anchors.yaml"); });
        EXPECT_THAT(cost.refusal, testing::HasSubstr(refusal));
        EXPECT_EQ(cost.refusal.empty(), *refusal == 0) << cost.refusal;
        EXPECT_LT(cost.time, std::chrono::seconds(1));
        EXPECT_LT(cost.memory, int64_t{400} << 20);
    }
    EXPECT_EQ(Budgeted([&] { return Node::Parse(twice, ""); }).At("b").items.size(), 100'000);
}

TEST(Document, FindsADuplicateAmongManyKeysAtOnce) {
    // The same keys as one map and as a list of maps of a key each, where there is nothing to
    // compare: finding the duplicate adds little to reading them, while a search through the keys
    // so far would take many times as long. Measured against each other, the bound holds in any
    // build and on any machine.
    constexpr int kKeys = 60'000;
    std::string map, maps;
    for (int key = 0; key < kKeys; ++key) {
        const std::string entry = "k" + std::to_string(key) + ": 1\n";
        map += entry;
        maps += "- " + entry;
    }
    EXPECT_EQ(Budgeted([] { return Node::Parse("{a: 1, b: 2}", ""); }).Entries().size(), 2);
    const auto read_apart = CpuTimeOf([&] {
        EXPECT_EQ(Budgeted([&] { return Node::Parse(maps, "maps.yaml"); }).items.size(), kKeys);
    });
    const auto refuse = [&] {
        EXPECT_THAT(
            [&] { Budgeted([&] { Node::Parse(map + "k7: 2\n", "keys.yaml"); }); },
            ThrowsMessage<ParseError>(
                "keys.yaml:60001: k7 is given twice, here and at line 8: keep one of them"));
    };
    EXPECT_LT(CpuTimeOf(refuse), 2 * read_apart);
}

// The parser's own words for a tab do not say "tab", and the line that they name may lie below it.
TEST(Document, NamesATabThatIndentsALineAndTakesOneInAValue) {
    for (const char* yaml :
         {"a:\n  b: 1\n\t- c\n", "a:\n  - 1\n\t- 2\n", "a:\n  b: 1\n \tc: 2\n"}) {
        EXPECT_THAT(
            [&] { Budgeted([&] { return Node::Parse(yaml, "f.yaml"); }); },
            ThrowsMessage<ParseError>("f.yaml:3: a tab indents this line: indent with spaces"))
            << yaml;
    }
    EXPECT_EQ(
        Budgeted([] { return Node::Parse("a: \"1\t2\"\nb: [x,\ty]\n", "f.yaml"); }).At("a").scalar,
        "1\t2");
}

TEST(Files, RefusesNamesThatLeaveTheirFolder) {
    EXPECT_TRUE(IsPlainRelativePath("maps/a..b"));
    for (const char* bad : {"", "/etc", "a/../b", "a//b", "a\\b", "."}) {
        EXPECT_FALSE(IsPlainRelativePath(bad)) << bad;
    }
}

TEST(Log, KeepsTheLastRunAndStartsAgainBeyondItsBound) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "game.log";
    const std::filesystem::path last = folder.Path() / "game.1.log";
    LogToFile(file);
    LogWarning("the first run");
    LogToFile(file);
    EXPECT_TRUE(Contains(ReadTextFile(last).value_or(""), "the first run"));
    EXPECT_FALSE(Contains(ReadTextFile(file).value_or("?"), "the first run"));

    // A line for each record of forty megabytes of messages.
    const std::string record(1000, 'x');
    for (int line = 0; line < 40'000; ++line) LogDebug("{} {}", line, record);
    LogWarning("the last line");
    LogToFile("/dev/null");
    size_t kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        kept += entry.file_size();
    EXPECT_LE(kept, size_t{33} << 20);
    EXPECT_TRUE(Contains(ReadTextFile(file).value_or(""), "the last line"));
}

TEST(Log, WritesTheFileWhereTheLastRunCannotBeKept) {
    // The place of the last run's file is taken, as a folder that may not be changed refuses any
    // rename.
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "game.log";
    ASSERT_TRUE(WriteFileAtomically(folder.Path() / "game.1.log" / "taken", "x"));
    ASSERT_TRUE(WriteFileAtomically(file, "the last run\n"));
    LogToFile(file);
    LogWarning("this run");
    LogToFile("/dev/null");
    const std::string written = ReadTextFile(file).value_or("");
    EXPECT_TRUE(Contains(written, "this run"));
    EXPECT_FALSE(Contains(written, "the last run"));
}

TEST(Settings, ReadsNestedKeysAndNamesWhatIsWrong) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "new/settings.yaml";
    EXPECT_THROW(Settings::Load(file), SettingsError);

    ASSERT_TRUE(WriteFileAtomically(file, "gate:\n  port: 80\nkey: 0aff\n"));
    ASSERT_TRUE(WriteFileAtomically(file, Settings::Load(file).ToYaml()));
    const Settings settings = Settings::Load(file);
    EXPECT_EQ(settings.Integer("gate.port"), 80);
    EXPECT_EQ(settings.Hex("key", 2), (Bytes{0x0A, 0xFF}));
    EXPECT_THROW(settings.Integer("key"), SettingsError);

    ASSERT_TRUE(WriteFileAtomically(file, "gate: [1, 2"));
    EXPECT_THROW(Settings::Load(file), SettingsError);
}

}  // namespace
}  // namespace core
