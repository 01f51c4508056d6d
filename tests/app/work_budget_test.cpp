// What the real content spends of each load's work budget, through the loaders that the game runs.
// A budget is sized with a wide margin over the heaviest real content, so that honest content grows
// a long way before a budget refuses it.
#include "core/work_budget.h"

#include <fmt/core.h>

#include "app/resources/data_loader.h"
#include "core/build_info.h"
#include "core/files.h"
#include "data/client/table_loader.h"
#include "data/table_pack.h"
#include "engine/assets/kept.h"
#include "engine/audio/audio.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/templates/template.h"
#include "tests/engine/world_test_base.h"
#include "tests/support/cpu_time.h"
#include "toolkit/sprites/sprite_library.h"

namespace {

namespace fs = std::filesystem;

/// The margin that each budget keeps over the heaviest real content.
constexpr uint64_t kMargin = 4;

const fs::path kServer = core::BuildFolder() / "content/server/aos";

/// What `load` charges, counted by a budget that nests around the loader's own.
uint64_t SpentBy(const auto& load) {
    const core::WorkBudget outside("everything", std::numeric_limits<uint64_t>::max());
    load();
    return outside.Spent();
}

struct Heaviest {
    std::string name;
    uint64_t spent = 0;

    void Take(const std::string& what, uint64_t units) {
        if (units >= spent) *this = {what, units};
    }
    void Check(std::string_view load, uint64_t budget) const {
        std::cout << fmt::format("{}: the heaviest, {}, spends {} of {} units\n", load, name, spent,
                                 budget);
        EXPECT_LE(spent * kMargin, budget) << load << ": " << name;
    }
};

class WorkBudgetTest : public WorldTest {};

TEST_F(WorkBudgetTest, EveryPackedBundleLoadsWellWithinItsBudget) {
    Heaviest heaviest;
    int bundles = 0;
    // All of them at once, more than a battle and the lobby keep together.
    std::vector<std::shared_ptr<void>> kept;
    for (const auto& entry : fs::directory_iterator(kServer)) {
        const std::string file = entry.path().filename();
        if (file == "ccs.pak") continue;
        const std::string name = entry.path().stem();
        SCOPED_TRACE(file);
        heaviest.Take(file, SpentBy([&] {
                          if (name.starts_with("picture_")) {
                              CiDataLoader::Load<engine::Texture>(entry.path(), name);
                              kept.push_back(CiDataLoader::CurrentObject<engine::Texture>());
                          } else {
                              CiDataLoader::Load(entry.path(), name);
                              kept.push_back(CiDataLoader::CurrentObject());
                          }
                          EXPECT_TRUE(kept.back());
                          CiDataLoader::Dispose();
                      }));
        ++bundles;
    }
    EXPECT_GT(bundles, 200);
    heaviest.Check("a bundle", engine::Bundle::kLoadWork);
    const size_t all = engine::KeptShare::Kept(engine::KeptKind::Bundles);
    std::cout << fmt::format("every bundle at once keeps {} of {} bytes\n", all,
                             engine::KeptShare::kMostForBundles);
    EXPECT_LE(all * kMargin, engine::KeptShare::kMostForBundles);
}

TEST_F(WorkBudgetTest, EveryBuiltInTemplateLoadsWellWithinItsBudget) {
    Heaviest heaviest;
    for (const std::string& file : engine::BuiltIn().Files()) {
        if (!file.ends_with(".yaml")) continue;
        const std::string name = file.substr(0, file.size() - 5);
        try {
            heaviest.Take(name, SpentBy([&] { engine::BuiltIn().Load<engine::Template>(name); }));
        } catch (const core::WorkSpent&) {
            ADD_FAILURE() << name;
        } catch (const core::Error&) {
            // A part of a template, which loads only where it is used.
        }
    }
    heaviest.Check("a template", engine::Template::kLoadWork);
}

TEST_F(WorkBudgetTest, TheFirstSceneReadiesFiveTracksOfTheLongestLengthASoundMayHave) {
    // The music of the sound manager, each track as long as a sound may last, in the form that
    // the content tool bakes, beside the built-in resources.
    const core::TemporaryFolder music;
    constexpr int kRate = 32000, kBytesPerSecond = kRate * 2;
    constexpr size_t kData = size_t{engine::AudioClip::kLongestSeconds} * kBytesPerSecond;
    core::Bytes wav;
    const auto put = [&](size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(value >> 8 * i & 0xFF);
    };
    const auto tag = [&](std::string_view text) {
        wav.insert(wav.end(), text.begin(), text.end());
    };
    tag("RIFF");
    put(36 + kData, 4);
    tag("WAVEfmt ");
    put(16, 4);
    for (const auto& [value, bytes] :
         {std::pair<size_t, int>{1, 2}, {1, 2}, {kRate, 4}, {kBytesPerSecond, 4}, {2, 2}, {16, 2}})
        put(value, bytes);
    tag("data");
    put(kData, 4);
    wav.resize(wav.size() + kData);
    std::filesystem::create_directories(music.Path() / "sounds");
    for (const char* track : {"music_lobby", "music_arena", "music_battle_advance",
                              "music_battle_siege", "music_battle_pursuit"}) {
        ASSERT_TRUE(core::WriteFileAtomically(
            music.Path() / "sounds" / (track + std::string(".wav")), wav));
    }
    engine::SetBuiltIn(std::make_shared<engine::FolderSource>(
        std::vector{music.Path(), core::BuildFolder() / "content/resources",
                    core::SourceFolder() / "content/resources"}));
    uint64_t spent = 0;
    const auto time = CpuTimeOf(
        [&] { spent = SpentBy([&] { engine::BuiltIn().Load<engine::Template>("scenes/Logo"); }); });
    engine::SetBuiltIn(nullptr);
    std::cout << fmt::format(
        "the first scene with five tracks of {} s spends {} of {} units in {} ms\n",
        engine::AudioClip::kLongestSeconds, spent, engine::Template::kLoadWork,
        time.count() / 1'000'000);
    EXPECT_LE(spent * 2, engine::Template::kLoadWork);
    EXPECT_LT(time, std::chrono::seconds(2));
}

TEST_F(WorkBudgetTest, EveryBuiltInPictureDecodesWellWithinItsBudget) {
    Heaviest heaviest;
    for (const std::string& file : engine::BuiltIn().Files()) {
        if (!file.ends_with(".png") && !file.ends_with(".jpg") && !file.ends_with(".svg")) continue;
        const core::Bytes bytes = engine::BuiltIn().Read(file);
        heaviest.Take(file, SpentBy([&] {
                          engine::Image::Decode(
                              bytes, {engine::ImageFormat::Png, engine::ImageFormat::Jpeg,
                                      engine::ImageFormat::Svg});
                      }));
    }
    EXPECT_FALSE(heaviest.name.empty());
    heaviest.Check("a picture", engine::Image::kDecodeWork);
}

TEST_F(WorkBudgetTest, EveryBuiltInRecipePaintsWellWithinItsBudget) {
    Heaviest heaviest;
    for (const std::string& file : engine::BuiltIn().Files()) {
        if (!file.starts_with("textures/") || !file.ends_with(".yaml")) continue;
        const std::string name = file.substr(0, file.size() - 5);
        heaviest.Take(name, SpentBy([&] { engine::Texture::Load(engine::BuiltIn(), name); }));
    }
    EXPECT_FALSE(heaviest.name.empty());
    heaviest.Check("a picture painted from a recipe", engine::Image::kDecodeWork);
}

TEST_F(WorkBudgetTest, EveryBuiltInSpriteDrawsItsPortraitWellWithinItsBudget) {
    Heaviest heaviest;
    for (const std::string& name : toolkit::SpriteLibrary::Names()) {
        const auto sprite = toolkit::SpriteLibrary::Find(name);
        heaviest.Take(name, SpentBy([&] { sprite->paint(); }));
    }
    EXPECT_GT(heaviest.spent, 0) << "no sprite has a portrait";
    heaviest.Check("the portrait of a sprite", toolkit::SpriteLibrary::kPortraitWork);
}

TEST_F(WorkBudgetTest, TheTablePackLoadsWellWithinItsBudget) {
    const auto pack = core::ReadFile(kServer / "ccs.pak");
    ASSERT_TRUE(pack);
    core::ArchiveFiles texts;
    Heaviest heaviest;
    PVPServer::ClearReferenceTables();
    heaviest.Take("opening", SpentBy([&] { texts = CiTableLoader::OpenPack(*pack, "ccs.pak"); }));
    heaviest.Take("reading", SpentBy([&] { CiTableLoader::ReadTexts(texts); }));
    heaviest.Take("linking", SpentBy([&] { CiTableLoader::Link(texts); }));
    PVPServer::ClearReferenceTables();
    heaviest.Check("the table pack", PVPServer::kTablePackWork);
}

}  // namespace
