/*
 * Opens an encrypted pack into named texts, feeds each text to the tables listed for its file
 * name, then links the filled tables to one another and the stages to their scripts and maps. The
 * tables are process-wide singletons, so a full load clears them first, and one that throws can
 * leave them partly filled. Linking has to wait until all texts are fed. A client calls
 * `FeedReferenceTables` for its texts and then `LinkReferenceTables`, while `LoadReferenceTables`
 * does the whole sequence and adds the server's tables.
 */
#include "data/table_pack.h"

#include "battle/ai/stage_script.h"
#include "core/encryptor.h"
#include "core/files.h"
#include "core/log.h"
#include "core/text.h"
#include "data/card/card_tables.h"
#include "data/item/item_tables.h"
#include "data/item/manufacture_tables.h"
#include "data/item/summon_tables.h"
#include "data/progression/enhance_table.h"
#include "data/progression/level_table.h"
#include "data/progression/queen_upgrade_table.h"
#include "data/reward/achievement_tables.h"
#include "data/reward/challenge_table.h"
#include "data/reward/pvp_reward_tables.h"
#include "data/reward/tutorial_tables.h"
#include "data/stage/stage_table.h"
#include "data/table/table_text.h"

namespace PVPServer {
namespace {

using namespace BattleServer;

template <typename T>
T& Table() {
    return CSingleton<T>::Instance();
}

/// One sheet of one file, and the table that it fills.
struct Feed {
    std::string_view file;
    std::string_view sheet;
    // A function rather than a reference, so that the instance is looked up at each use and one
    // replaced through `SetInstance` is the one that gets filled.
    CTableLoader& (*table)();
    void (*clear)();
};

template <typename T>
constexpr Feed Into(std::string_view file, std::string_view sheet) {
    // The lambdas capture nothing and so convert to plain function pointers. Clearing needs its
    // own one, because `CTableLoader` has no `Clear`.
    return {file, sheet, []() -> CTableLoader& { return Table<T>(); }, [] { Table<T>().Clear(); }};
}

// A file has one line for each sheet taken from it, and "All" takes every sheet. Both lists also
// drive `ClearReferenceTables`, so a table that is fed by other means has to be cleared there by
// hand.
const Feed kClientFeeds[] = {
    Into<CTableAbility>("Card.ccs", "Ability"),
    Into<CTableUnit>("Card.ccs", "Unit"),
    Into<CTableSkill>("Card.ccs", "Skill"),
    Into<CTableQueen>("Card.ccs", "Queen"),
    Into<CTableItemDecomposition>("Item_Manufacture.ccs", "Decomposition"),
    Into<CTablePVEChapter>("PVE_Chapter.ccs", "All"),
    Into<CTablePVEStage>("PVE_Stage.ccs", "All"),
    Into<CTableSummonFix>("Summon.ccs", "Fix"),
    Into<CTableItem_Goods>("Item.ccs", "Goods"),
    Into<CTableItem_Item>("Item.ccs", "Item"),
    Into<CTableItem_Shop>("Item.ccs", "ShopItem"),
    Into<CTableItem_Reset>("Item.ccs", "Reset"),
    Into<CTableItem_Spackage>("Item.ccs", "Spackage"),
    Into<CTableEnhance>("Enhance.ccs", "Enhance"),
    Into<CTableEnhanceCost>("Enhance.ccs", "Cost"),
    Into<CTableLvExp>("LvExp.ccs", "LvExp"),
    Into<CTableProjectile>("ProjectileDataList.ccs", "ProjectileData"),
    Into<CTableQueenUpgradeType>("QueenUpgrade.ccs", "Type"),
    Into<CTableQueenUpgrade>("QueenUpgrade.ccs", "Upgrade"),
    Into<CTableChallenge>("Challange.ccs", "All"),
};

// Some files, such as "Summon.ccs", stand in both lists with different sheets, so a full load has
// to offer each text to both.
const Feed kServerFeeds[] = {
    Into<CTablePVEReward>("PVE_Reward.ccs", "Reward"),
    Into<CTablePVEStarReward>("PVE_Reward.ccs", "StarReward"),
    Into<CTablePVPReward>("PVP_Reward.ccs", "Reward"),
    Into<CTablePVPSeasonReward>("PVP_Reward.ccs", "SeasonReward"),
    Into<CTableSummon>("Summon.ccs", "Summon"),
    Into<CTableSummonProbability>("Summon.ccs", "SummonProbability"),
    Into<CTableManufacture>("Item_Manufacture.ccs", "Manufacture"),
    Into<CTableAchieve>("Achieve.ccs", "Achieve"),
    Into<CTableAchieveComplete>("Achieve.ccs", "AchieveComplete"),
    Into<CTableTutorialPlayerDeck>("Tutorial.ccs", "PlayerDeck"),
};

// Puts the text's name in front of a message that may already name sheet, row and column.
// Exceptions other than `core::Error` pass through unchanged.
void NamingErrors(std::string_view text_name, const auto& read) {
    try {
        read();
    } catch (const core::Error& error) {
        throw core::ParseError(fmt::format("{}: {}", text_name, error.what()));
    }
}

void FeedFrom(std::span<const Feed> feeds, std::string_view file, core::ByteSpan bytes) {
    for (const Feed& feed : feeds) {
        // The name must match exactly, and a text that no feed lists is passed over. Each match
        // decodes the bytes anew, so "Card.ccs" is decoded four times for the client's tables.
        if (feed.file == file) feed.table().GiveMeBytes(bytes, feed.sheet);
    }
}

/// The texts that stages name, by a part of the text's name: their scripts and maps. The names
/// are sorted once, and each script text is split into its sheets once, however many stages it
/// serves.
class LinkTexts {
public:
    explicit LinkTexts(const core::ArchiveFiles& texts)
        : texts_(texts), names_(SortedTextNames(texts)) {}

    const std::string& NameContaining(const std::string& part) const {
        // Each stage looks up its script and its map among all the texts.
        core::ChargeWork(names_.size());
        for (const auto& name : names_) {
            // The first match in sorted order wins, so an ambiguous part has a fixed result:
            // "map1" finds "map1.ccs" before "map10.ccs", as '.' sorts before '0'.
            if (core::Contains(name, part)) return name;
        }
        core::LogError("[테이블이 없음] : {}.ccs", part);
        throw core::ParseError(part + ".ccs is missing");
    }

    const core::Bytes& Containing(const std::string& part) const {
        return texts_.at(NameContaining(part));
    }

    const CTablePVEAI::Sheets& ScriptContaining(const std::string& part) {
        const std::string& name = NameContaining(part);
        // The key is the full name, so different parts that lead to one text share its sheets. The
        // returned reference stays valid as more scripts are added, because a `std::map` does not
        // move its entries.
        if (const auto found = split_.find(name); found != split_.end()) return found->second;
        std::optional<CTablePVEAI::Sheets> sheets;
        // A text that fails to split throws here, before anything is stored for it.
        NamingErrors(part, [&] { sheets.emplace(SplitSheets(DecodeTableText(texts_.at(name)))); });
        return split_.emplace(name, std::move(*sheets)).first->second;
    }

private:
    // Held by reference, so the texts must outlive this object.
    const core::ArchiveFiles& texts_;
    const std::vector<std::string> names_;
    std::map<std::string, CTablePVEAI::Sheets, std::less<>> split_;
};

std::shared_ptr<CRefMap> MapNamed(const LinkTexts& texts, const std::string& name) {
    // Stages with the same map name share one map. Maps outlast a reload, so a known name is
    // answered without looking at the new texts.
    if (const auto known = Table<CTableMap>().GetRefMap(name)) return known;
    const auto map = std::make_shared<CRefMap>();
    map->m_strStageName = name;
    const core::Bytes& text = texts.Containing(name);
    NamingErrors(name, [&] { map->GiveMeBytes(text); });
    // Inserted only after it has been read, so that a map whose text is malformed is not found by
    // a later lookup.
    Table<CTableMap>().Insert(map);
    return map;
}

void LinkStages(LinkTexts& texts, const CRefChapter& chapter) {
    if (!chapter.m_refStageS)
        throw core::ParseError("the stage sheet " + chapter.m_strSheetID + " is missing");
    // The result is not used: the call makes a missing script an error even for a chapter without
    // stages, for which the loop below does nothing.
    texts.NameContaining(chapter.m_strAiName);
    for (const auto& entry : chapter.m_refStageS->m_dicStage) {
        CRefStage& stage = *entry.second;
        const CTablePVEAI::Sheets& scripts = texts.ScriptContaining(chapter.m_strAiName);
        // Each stage gets a script table of its own, filled from the shared sheets by its
        // `m_strAiID`.
        stage.m_TablePVEAI = std::make_shared<CTablePVEAI>();
        NamingErrors(chapter.m_strAiName,
                     [&] { stage.m_TablePVEAI->GiveMeSheets(scripts, stage.m_strAiID); });
        stage.m_refMap = MapNamed(texts, stage.m_strMapName);
    }
}

}  // namespace

core::ArchiveFiles OpenTablePack(core::ByteSpan pack, const std::string& asset_name) {
    const core::WorkBudget work("the table pack", kTablePackWork);
    const core::ArchiveFiles outer = core::ReadArchive(pack);
    const auto asset = outer.find(asset_name);
    if (asset == outer.end()) throw core::ParseError("the pack lacks " + asset_name);
    // The pack is an archive whose asset, once decrypted, is an archive again; the inner one holds
    // the texts.
    const auto inner = PatchTool::Encryptor::DecryptByteArray(asset->second);
    if (!inner) throw core::ParseError(asset_name + " cannot be decrypted");
    return core::ReadArchive(*inner);
}

std::vector<std::string> SortedTextNames(const core::ArchiveFiles& texts) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : texts) names.push_back(name);
    // Compares lower-cased copies, so "b" comes before "C". Names that differ only in case keep
    // the order of the archive.
    std::ranges::stable_sort(names, {}, core::ToLower);
    return names;
}

void FeedReferenceTables(std::string_view file, core::ByteSpan bytes) {
    FeedFrom(kClientFeeds, file, bytes);
}

void LinkReferenceTables(const core::ArchiveFiles& texts) {
    const core::WorkBudget work("the table pack", kTablePackWork);
    Table<CTableCard>().UnionFile();
    Table<CTableQueen>().MakeTablePointer();
    Table<CTableSkill>().MakeTablePointer();
    Table<CTableUnit>().MakeTablePointer();
    Table<CTableQueenUpgrade>().MakeTablePointer();
    Table<CTablePVEStage>().MakeTablePointer();
    Table<CTablePVEChapter>().MakeTablePointer();
    Table<CTableEnhance>().MakeTablePointer();
    // Made once for all chapters, so that the sorted names and the split scripts are shared
    // between them.
    LinkTexts link_texts(texts);
    for (const auto& [id, chapter] : Table<CTablePVEChapter>().dicChapter())
        LinkStages(link_texts, *chapter);
}

void ClearReferenceTables() {
    for (const Feed& feed : kClientFeeds) feed.clear();
    for (const Feed& feed : kServerFeeds) feed.clear();
    // This table is in neither feed list, so the loops above do not reach it.
    Table<CTableCard>().Clear();
}

void LoadReferenceTables(const core::ArchiveFiles& texts) {
    // Rows of an earlier load would otherwise make the same ids fail as duplicates.
    ClearReferenceTables();
    const core::WorkBudget work("the table pack", kTablePackWork);
    for (const auto& text : texts) {
        NamingErrors(text.first, [&] {
            FeedFrom(kClientFeeds, text.first, text.second);
            FeedFrom(kServerFeeds, text.first, text.second);
        });
    }
    LinkReferenceTables(texts);
    // `CTableSummon` and `CTableAchieve` get their rows from the server's feeds, so they are
    // linked here and not in `LinkReferenceTables`, which a client calls too.
    Table<CTableSummon>().MakeTablePointer();
    Table<CTableSummonFix>().MakeTablePointer();
    Table<CTableAchieve>().LinkFollowUps();
}

void LoadReferenceTables(const std::filesystem::path& pack_file) {
    const auto pack = core::ReadFile(pack_file);
    if (!pack) throw core::Error("cannot read " + pack_file.string());
    // The asset inside has the same name as the pack file: for "data/tables.bin" the entry
    // "tables.bin" is opened.
    LoadReferenceTables(OpenTablePack(*pack, pack_file.filename()));
}

}  // namespace PVPServer
