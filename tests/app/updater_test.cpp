#include "app/patch/updater.h"

#include <sys/resource.h>

#include <limits>

#include "app/constants.h"
#include "app/game_manager.h"
#include "app/resources/data_loader.h"
#include "app/scenes/entry_scene.h"
#include "core/encryptor.h"
#include "core/settings.h"
#include "engine/services/download_cache.h"
#include "engine/services/http.h"
#include "tests/app/shell_test_base.h"
#include "tests/interop/node_server.h"
#include "tests/support/cpu_time.h"
#include "tests/support/wait.h"
#include "toolkit/widgets/label.h"
#include "ui/popups/simple_popup.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

/// The updater on the entry screen, with a content host over HTTP/2 that serves the files of a
/// folder, by their names, through a link of `link_rate` bytes a second.
class Updater : public ShellTest {
protected:
    explicit Updater(fs::path served, size_t link_rate = 0)
        : served_(std::move(served)),
          host_("http2_server.js", {local_.certificate, local_.key, served_}, link_rate) {
        setenv("SSL_CERT_FILE", local_.certificate.c_str(), 1);
        engine::Instantiate("shell/game_manager");
        MeGM::DarkCurtain()->Off();
        MeGM::bRestart = false;
        // The screen without its start-up, which the test runs in steps.
        entry_ = &Build(R"(
SH_Entry: {enabled: false}
children:
  - {bind: go_Screen}
  - {name: FileInfo, bind: lb_FileInfo, label: {}}
  - {bind: lb_Copyright, label: {}}
  - {use: shell/gauge, bind: pb_LoadingGage}
)");
        QD::CONST::HashTablePath = QD::CONST::ResourcePath = host_.Url("https://localhost");
    }
    ~Updater() override { unsetenv("SSL_CERT_FILE"); }

    CiUpdater& updater() { return *CiUpdater::Instance(); }
    /// How many files the progress label says have arrived.
    int Arrived() const {
        const std::string& text = entry_->FindChild("FileInfo")->Get<toolkit::Label>()->Text();
        const size_t count = text.rfind('(');
        return count == std::string::npos ? 0 : std::atoi(text.c_str() + count + 1);
    }

    bool LabelShown() const {
        return entry_->FindChild("FileInfo")->Get<toolkit::Label>()->Text().ends_with("0000)");
    }
    /// Runs frames until `done` holds, and gives the processor time of the slowest.
    std::chrono::nanoseconds RunUntil(const std::function<bool()>& done) {
        std::chrono::nanoseconds slowest{};
        EXPECT_TRUE(Eventually([&] {
            slowest = std::max(slowest, CpuTimeOf([&] { RunFrames(); }));
            return done();
        }));
        return slowest;
    }
    /// Starts the routine, which runs up to its first wait at once.
    engine::RoutineHandle Start(engine::Routine routine, std::chrono::nanoseconds& slowest) {
        engine::RoutineHandle running;
        slowest = CpuTimeOf([&] { running = updater().StartRoutine(std::move(routine)); });
        return running;
    }
    /// Runs the routine over frames until it has ended, and gives the processor time of the
    /// slowest.
    std::chrono::nanoseconds Run(engine::Routine routine) {
        std::chrono::nanoseconds started{};
        const auto running = Start(std::move(routine), started);
        return std::max(started, RunUntil([&] { return !running.IsRunning(); }));
    }

    const LocalCertificate local_;
    const fs::path served_;
    NodeServer host_;
    engine::Object* entry_ = nullptr;
};

struct ServedFolder {
    const core::TemporaryFolder files;
};

class TableUpdater : private ServedFolder, public Updater {
protected:
    TableUpdater() : Updater(files.Path()) {}

    static constexpr char kHash[] = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";

    /// The name of a file of the table with names of `name_length` characters.
    static std::string NameOf(int file, size_t name_length) {
        std::string name = fmt::format("units/{:05}_", file);
        name.resize(name_length - 3, 'x');
        return name + ".sd";
    }
    /// A hash table of `count` files, of `size` bytes or else of a thousand and their number.
    void Serve(int count, size_t name_length, std::optional<int> size = {}) {
        std::string table;
        for (int file = 0; file < count; ++file) {
            table += fmt::format("{}|{}|{}\n", NameOf(file, name_length), kHash,
                                 size.value_or(1000 + file));
        }
        ServeText(table);
    }
    void ServeText(std::string_view table) {
        const auto sealed = PatchTool::Encryptor::EncryptByteArray(core::AsBytes(table));
        ASSERT_TRUE(core::WriteFileAtomically(files.Path() / "HashTable.ccs", sealed.value()));
    }
};

TEST_F(TableUpdater, ListsAHostOfFiftyThousandFilesAndSaysWhyItRefusesALargerTable) {
    // 3.5 MB, which took 0.35 s in one frame.
    Serve(50'000, 30);
    EXPECT_LT(Run(updater().GetPatchInfo()), 100ms);
    EXPECT_FALSE(NL_Simple::IfActive());
    EXPECT_NE(CiHashContainer::Get(FileNameOf(NameOf(49'999, 30))), CiHashContainer::EmptyHash);
    // Which took 0.5 s in one frame.
    EXPECT_LT(Run(updater().CheckDownloadResources()), 100ms);
    EXPECT_FALSE(updater().HasAllResources());
    EXPECT_TRUE(log.Contains("[CheckDownloadResources] : 50000, 0"));
    EXPECT_TRUE(log.Errors().empty());

    // 9.5 MB.
    Serve(50'000, 150);
    Run(updater().GetPatchInfo());
    ASSERT_TRUE(NL_Simple::IfActive());
    EXPECT_EQ(NL_Simple::Instance()->openType, NL_Simple::CONNECTION_CLOSED);
    EXPECT_TRUE(log.Contains("[NetHashTable][Error] : 200, the body is larger than 8388608 bytes"));
    log.Clear();
}

TEST_F(TableUpdater, ReadsATableOfLongLinesInShortFramesAndGoesOnAfterThem) {
    // Each just within the bound of a table, and read in one frame: 1 s and 0.3 s.
    const size_t most = (size_t{8} << 20) - 1024;
    // Fields past the size are not read.
    std::string fields;
    for (int line = 0; fields.size() + 4'100 < most; ++line)
        fields += fmt::format("{:04}.sd|{}|10{}\n", line, kHash, std::string(4'000, '|'));
    for (const std::string& lines : {std::string(most, '|') + "\n", fields}) {
        const std::string last = fmt::format("after_{}.sd", lines.size());
        ServeText(lines + fmt::format("units/{}|{}|10\n", last, kHash));
        EXPECT_LT(Run(updater().GetPatchInfo()), 100ms) << lines.size();
        EXPECT_NE(CiHashContainer::Get(last), CiHashContainer::EmptyHash) << lines.size();
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TableUpdater, LooksUpAndListsTheFilesOfAHostOfFiftyThousandInShortFrames) {
    // Too large for the device, so that the download stops at the popup that says so.
    Serve(50'000, 30, std::numeric_limits<int>::max());
    Run(updater().GetPatchInfo());
    std::chrono::nanoseconds started{};
    const auto download = Start(updater().DownloadResources(), started);
    // Looking each file up in the cache took 0.6 s in one frame.
    EXPECT_LT(started, 100ms);
    EXPECT_LT(RunUntil([] { return static_cast<bool>(NL_Simple::IfActive()); }), 100ms);
    EXPECT_EQ(NL_Simple::Instance()->openType, NL_Simple::FAIL_DOWNLOAD_BYDEVICE);
    // As if nothing were missing, which lists the files for the loaders: 0.2 s in one frame.
    updater().DownloadState = CiUpdater::Decision::Nothing;
    EXPECT_LT(RunUntil([&] { return !download.IsRunning(); }), 100ms);
    EXPECT_EQ(CiDataLoader::GetFilePath(FileNameOf(NameOf(49'999, 30))), NameOf(49'999, 30));
}

TEST_F(TableUpdater, StartsTheDownloadsOfATableOfTinyFilesInShortFrames) {
    // All that 8 MiB lists: one-byte files with the shortest names. Their downloads were all
    // started in one frame: 1.27 to 1.48 s.
    constexpr int kFiles = 204'000;
    std::string table;
    for (int file = 0; file < kFiles; ++file) table += fmt::format("{:x}|{}|1\n", file, kHash);
    ASSERT_LT(table.size(), size_t{8} << 20);
    ServeText(table);
    Run(updater().GetPatchInfo());
    // A cache that cannot be written, so that each download ends as soon as it takes its turn,
    // without a connection or a folder of its own: 204,000 folders would fill 800 MB.
    const fs::path blocked = home.Path() / "blocked";
    ASSERT_TRUE(core::WriteFileAtomically(blocked, std::string_view("not a folder")));
    engine::Device::SetFolders(home.Path() / "data", blocked / "cache");

    std::chrono::nanoseconds slowest{};
    const auto download = Start(updater().DownloadResources(), slowest);
    // Enough frames to ask for all, 2,000 a frame: now some 45 ms at most.
    int frames = 0;
    slowest = std::max(slowest, RunUntil([&] { return ++frames > kFiles / 2'000 + 5; }));
    EXPECT_LT(slowest, 250ms);
    EXPECT_TRUE(
        entry_->FindChild("FileInfo")->Get<toolkit::Label>()->Text().ends_with("(0/204000)"));

    // What was asked for ends at its turn, and leaves nothing behind for the tests after it.
    updater().StopAllRoutines();
    EXPECT_TRUE(Eventually([&] {
        RunFrames();
        return !engine::HttpRequest::AnyPending();
    }));
    log.Clear();
}

/// A host of `count` small files, with room for only a few hundred files open at once, as a
/// device's usual limit of a thousand leaves.
class ManyFilesUpdater : private ServedFolder, public Updater {
protected:
    explicit ManyFilesUpdater(int count = 1'000) : Updater(files.Path(), 100'000) {
        std::string table;
        for (int file = 0; file < count; ++file) {
            const std::string body = fmt::format("file {}", file);
            // The host serves files by name.
            const std::string name = fmt::format("u_{:05}.sd", file);
            EXPECT_TRUE(core::WriteFileAtomically(served_ / name, core::AsBytes(body)));
            table +=
                fmt::format("{}|{}|{}\n", name,
                            engine::ContentHash::Of(core::AsBytes(body)).ToString(), body.size());
        }
        const auto sealed = PatchTool::Encryptor::EncryptByteArray(core::AsBytes(table));
        EXPECT_TRUE(core::WriteFileAtomically(served_ / "HashTable.ccs", sealed.value()));

        getrlimit(RLIMIT_NOFILE, &usual_);
        rlimit fewer = usual_;
        const auto open = std::distance(fs::directory_iterator("/proc/self/fd"), {});
        fewer.rlim_cur = std::min<rlim_t>(usual_.rlim_cur, open + 300);
        setrlimit(RLIMIT_NOFILE, &fewer);
    }
    ~ManyFilesUpdater() override { setrlimit(RLIMIT_NOFILE, &usual_); }

    rlimit usual_{};
};

TEST_F(ManyFilesUpdater, BringsAFirstInstallOfMoreFilesThanItMayHoldOpen) {
    // Each waiting download held its file open, and those past the limit failed.
    Run(updater().GetPatchInfo());
    Run(updater().DownloadResources());
    EXPECT_FALSE(NL_Simple::IfActive());
    EXPECT_EQ(Arrived(), 1'000);
    Run(updater().CheckDownloadResources());
    EXPECT_TRUE(updater().HasAllResources());
}

/// Three files, on mobile data, so that the player is asked before they are fetched.
class MobileDataUpdater : public ManyFilesUpdater {
protected:
    MobileDataUpdater() : ManyFilesUpdater(3) {
        core::Settings::Current().Set("device.reachability", "carrier");
    }
    ~MobileDataUpdater() override { core::Settings::Current().Set("device.reachability", usual_); }

    const std::string usual_ = core::Settings::Current().Text("device.reachability", "");
};

TEST_F(MobileDataUpdater, DoesNotFetchAFileThatTheCacheGainedWhileThePlayerWasAsked) {
    // Each file was fetched again, though another download had stored it meanwhile: here the host
    // no longer has it, and the install failed.
    Run(updater().GetPatchInfo());
    std::chrono::nanoseconds started{};
    const auto install = Start(updater().DownloadResources(), started);
    RunFrames();
    ASSERT_EQ(updater().DownloadState, CiUpdater::Decision::Waiting);

    const std::string name = "u_00000.sd";
    const auto body = core::AsBytes(std::string_view("file 0"));
    const auto stored = engine::DownloadCache::Fetch(QD::CONST::ResourcePath + "/" + name,
                                                     engine::ContentHash::Of(body), body.size());
    ASSERT_TRUE(Eventually([&] {
        RunFrames();
        return stored->IsDone();
    }));
    ASSERT_TRUE(stored->Response().Ok());
    fs::remove(served_ / name);
    updater().DownloadState = CiUpdater::Decision::Download;
    ASSERT_TRUE(Eventually([&] {
        RunFrames();
        return !install.IsRunning();
    }));
    EXPECT_FALSE(NL_Simple::IfActive());
    EXPECT_EQ(Arrived(), 3);
    Run(updater().CheckDownloadResources());
    EXPECT_TRUE(updater().HasAllResources());
}

/// The sample host's bundles, and the hash table beside them, since the host serves files by name.
struct SampleHost : ServedFolder {
    SampleHost() {
        const fs::path content = core::BuildFolder() / "content/server";
        for (const auto& bundle : fs::directory_iterator(content / "aos"))
            fs::create_symlink(bundle.path(), files.Path() / bundle.path().filename());
        fs::create_symlink(content / "no-cache/aos/HashTable.ccs", files.Path() / "HashTable.ccs");
    }
};

/// The sample host over 64 kbit/s, with the link and the pace 64 times as quick, and a stall of a
/// second at each transfer's share: eight seconds with eight moving.
class InstallUpdater : private SampleHost, public Updater {
protected:
    static constexpr int kQuicker = 64;

    InstallUpdater() : Updater(files.Path(), 8'000 * kQuicker) {}

    const struct QuickPace {
        QuickPace()
            : usual(std::exchange(engine::HttpRequest::pace,
                                  {.lead = engine::HttpPace{}.lead / kQuicker,
                                   .slowest_rate = engine::HttpPace{}.slowest_rate * kQuicker,
                                   .stall = 1s})) {}
        ~QuickPace() { engine::HttpRequest::pace = usual; }
        engine::HttpPace usual;
    } quick_pace_;
};

TEST_F(InstallUpdater, FailsAndRestartsAtOnceWhenItsHostFallsSilent) {
    Run(updater().GetPatchInfo());
    const auto install = updater().StartRoutine(updater().DownloadResources());
    ASSERT_TRUE(Eventually([&] {
        RunFrames();
        return Arrived() >= 20;
    }));
    host_.Freeze();
    const auto frozen = std::chrono::steady_clock::now();
    ASSERT_TRUE(Eventually([&] {
        RunFrames();
        return !install.IsRunning();
    }));
    // Not a turn of eight after another, each as long.
    EXPECT_LT(std::chrono::steady_clock::now() - frozen, 12s);
    EXPECT_GE(Arrived(), 20);

    ASSERT_TRUE(NL_Simple::IfActive());
    EXPECT_EQ(NL_Simple::Instance()->openType, NL_Simple::FAIL_DOWNLOAD_BYDEVICE);
    EXPECT_TRUE(log.Contains("=> the host has sent nothing for"));
    NL_Simple::Instance()->Escape();
    EXPECT_TRUE(MeGM::bRestart);
    log.Clear();
}

}  // namespace
