// Layouts that hold one thing for each row of a table: the chapter map's planets, backgrounds and
// stage bars, and the league ring's textures; and what each league shows, its name and picture.
#include <fmt/core.h>

#include <map>

#include "core/parse.h"
#include "data/client/leagues.h"
#include "data/client/stage_records.h"
#include "data/client/text_container.h"
#include "engine/engine.h"
#include "handlers/game_handlers.h"
#include "lobby/campaign/chapter_map.h"
#include "lobby/pvp/main_tab.h"
#include "toolkit/sprites/sprite_library.h"
#include "tools/content/check.h"
#include "ui/display_values.h"

namespace content {
namespace {

using Problems = std::vector<std::string>;

// This one is used in messages alone and carries the "tables/" prefix. kLeagues is also the key
// for looking up the sheet, so it goes without, and the messages add the prefix.
constexpr std::string_view kChapters = "tables/PVE_Chapter/Chapter.csv";
constexpr std::string_view kLeagues = "PVP_Reward/Reward.csv";

/// The line of the first entry `key` of the templates, or of the first object bound to the field
/// `key`, where that object is repeated, the line of its `repeat`.
std::string WhereIn(const core::Node& node, std::string_view key) {
    // The search goes depth first: the node itself, then its `bind`, then its items in order. An
    // outer object therefore wins over one nested in it, and an empty string means that nothing
    // matched.
    if (node.key == key) return node.Where();
    if (const core::Node* bind = node.IsMap() ? node.Find("bind") : nullptr) {
        for (const core::Node& name : bind->Elements()) {
            if (name.IsScalar() && name.scalar != key) continue;
            // The number of copies is set at `repeat`, so that line is the one to edit when a list
            // is too short.
            const core::Node* repeat = node.Find("repeat");
            return (repeat ? *repeat : *bind).Where();
        }
    }
    for (const core::Node& item : node.items) {
        if (std::string where = WhereIn(item, key); !where.empty()) return where;
    }
    return "";
}

/// In the layout's own file, or else in the part that it includes, or else the layout's file.
std::string WhereIn(engine::AssetSource& assets, std::string_view key, const std::string& layout) {
    if (std::string where = WhereIn(assets.ReadYaml(layout), key); !where.empty()) return where;
    // The first file that has the key is taken, in the order of Files(), without asking whether
    // the layout includes it. The callers search only once they have a problem to report, so a
    // layout without one costs no such reads.
    for (const std::string& file : assets.Files()) {
        if (!file.ends_with(".yaml") || file.starts_with("sprites/")) continue;
        if (std::string where = WhereIn(assets.ReadYaml(file), key); !where.empty()) return where;
    }
    return layout;
}

void CheckChapterMap(const LH_ChapterSelect& map, engine::AssetSource& assets,
                     const std::string& file, Problems& problems) {
    // The counts come from the loaded client tables, so those have to be loaded before this runs.
    // Only too few entries are a problem; spare planets, backgrounds or bars pass.
    const int chapters = core::Count(NiStub_G2C::GetChapterIdxList());
    if (map.PlanetCount() < chapters) {
        problems.push_back(fmt::format(
            "{}: the chapter map has {} planets, and {} holds {} chapters, which it shows one "
            "planet each: give the repeat of chapterList a planet for each chapter",
            WhereIn(assets, "chapterList", file), map.PlanetCount(), kChapters, chapters));
    }
    if (map.BackgroundCount() < chapters) {
        problems.push_back(fmt::format(
            "{}: the chapter map has {} backgrounds, and {} holds {} chapters, which it shows one "
            "background each: add a sprite to backplateList for each chapter",
            WhereIn(assets, "backplateList", file), map.BackgroundCount(), kChapters, chapters));
    }
    std::map<int, int> stages;
    // A stage without a parent belongs to no chapter and would have no key to be counted under.
    // CheckStage reports it.
    for (const auto& stage : CiContainer<DiStage>::GetValues())
        if (stage->parent) ++stages[stage->parent->refID];
    for (const int chapter : NiStub_G2C::GetChapterIdxList()) {
        // The bars are shared by the chapters, so each chapter is held against the same count.
        // With 10 bars, a chapter of 12 stages is reported with the advice to repeat 12 times,
        // while one without stages reads as 0 and passes.
        if (stages[chapter] <= map.StageBarCount()) continue;
        problems.push_back(fmt::format(
            "{}: the chapter map has {} stage bars, and the chapter {} of {} has {} stages, which "
            "it shows one bar each: give the repeat of stageList {}",
            WhereIn(assets, "stageList", file), map.StageBarCount(), chapter, kChapters,
            stages[chapter], stages[chapter]));
    }
}

void CheckLeagueRing(const GH_PVPMain& ring, engine::AssetSource& assets, const std::string& file,
                     Problems& problems) {
    const int leagues = CiLeagueContainer::GetLeagueCount();
    // The cast keeps the comparison between signed numbers. Textures and effects are separate
    // lists, so with 6 leagues, 6 textures and 5 effects only the second test reports.
    if (static_cast<int>(ring.RingTextureCount()) < leagues) {
        problems.push_back(fmt::format(
            "{}: the league ring has {} textures, and tables/{} holds {} leagues, which it paints "
            "one texture each: add one to planetTexList for each league, a file of "
            "textures/planets/",
            WhereIn(assets, "planetTexList", file), ring.RingTextureCount(), kLeagues, leagues));
    }
    if (static_cast<int>(ring.RingEffectCount()) < leagues) {
        problems.push_back(fmt::format(
            "{}: the league ring has {} effects, and tables/{} holds {} leagues, which it lights "
            "one effect each: give the repeat of planetFXList an entry for each league",
            WhereIn(assets, "planetFXList", file), ring.RingEffectCount(), kLeagues, leagues));
    }
}

void CheckListsOf(const engine::Object& object, engine::AssetSource& assets,
                  const std::string& file, Problems& problems) {
    // Get gives null where the object has no such component, so most kinds of object pass through
    // both tests and only their children are visited.
    if (const auto* map = object.Get<LH_ChapterSelect>())
        CheckChapterMap(*map, assets, file, problems);
    if (const auto* ring = object.Get<GH_PVPMain>()) CheckLeagueRing(*ring, assets, file, problems);
    for (const engine::Object* child : object.Children())
        CheckListsOf(*child, assets, file, problems);
}

}  // namespace

// The walk covers the whole tree below `root`, so a map or ring is found however deep it is
// nested. `file` names the layout in the messages.
void CheckTableLists(const engine::Object& root, engine::AssetSource& assets,
                     const std::string& file, Problems& problems) {
    CheckListsOf(root, assets, file, problems);
}

void CheckLeagues(const TableSources& sources, Problems& problems) {
    const SourceSheet* sheet = sources.Sheet(kLeagues);
    // A missing sheet gives an empty list, so nothing is checked. The conditional makes a
    // temporary copy of the rows, which the loop keeps alive until it ends.
    for (const SourceRow& row : sheet ? sheet->rows : std::vector<SourceRow>()) {
        const auto grade = core::TryParse<int>(row.cells[0]);
        // Rows whose first cell is no number, or whose league the client has not loaded, are
        // passed over, as they have no name or picture to look for.
        if (!grade || !CiLeagueContainer::Get(*grade)) continue;
        const int name = QD::UI::GetLeagueNameID(*grade);
        // A missing text is recognised by comparing with the container's own marker, so the texts
        // have to be loaded first.
        if (CiTextContainer::Get(name) == CiTextContainer::notfounderror) {
            problems.push_back(fmt::format(
                "{}: the league's name is the text {}, 200004 and its id, which no file under "
                "texts/ holds: add it, in English and Korean",
                sources.Row(kLeagues, row.cells[0]), name));
        }
        const std::string picture = QD::UI::GetLeagueSpriteName(*grade);
        // The library is asked by name, so the sprites must be in it before this check runs. Name
        // and picture are tested apart, and one league can give two problems.
        if (!toolkit::SpriteLibrary::Has(picture)) {
            problems.push_back(fmt::format(
                "{}: the league's picture is the sprite {}, which no file under resources/sprites/ "
                "holds: add it, as icons.yaml draws those of the other leagues",
                sources.Row(kLeagues, row.cells[0]), picture));
        }
    }
}

}  // namespace content
