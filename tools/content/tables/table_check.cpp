// Loads the tables as the game and as a server do, and looks for rows that either would miss.
#include <fmt/core.h>

#include <ranges>
#include <set>

#include "core/numeric.h"
#include "core/text.h"
#include "data/card/card_tables.h"
#include "data/client/calculator.h"
#include "data/client/cubes.h"
#include "data/client/info_records.h"
#include "data/client/stage_records.h"
#include "data/client/table_loader.h"
#include "data/client/text_container.h"
#include "data/item/item_tables.h"
#include "data/item/manufacture_tables.h"
#include "data/item/summon_tables.h"
#include "data/progression/enhance_table.h"
#include "data/stage/stage_table.h"
#include "data/table/table_text.h"
#include "data/table_pack.h"
#include "tools/content/check.h"

namespace content {
namespace {

using namespace PVPServer;
using Problems = std::vector<std::string>;

template <typename T>
const T& Table() {
    return CSingleton<T>::Instance();
}

bool HasText(int id) { return CiTextContainer::Get(id) != CiTextContainer::notfounderror; }

/// Names a column of a row that gives a text id which no file under texts/ holds.
void CheckText(std::string_view file, int row, std::string_view column, int text,
               Problems& problems) {
    if (HasText(text)) return;
    problems.push_back(
        fmt::format("tables/{}: row {}, column {}: no file under texts/ holds the "
                    "text {}",
                    file, row, column, text));
}

void CheckShown(const Baked& baked, int id, Problems& problems) {
    const auto info = CiContainer<DiInfo>::Get(id);
    if (!info) return problems.push_back(fmt::format("tables/Info: no row for {}", id));
    const std::string file = SheetFile(baked, "Info", id);
    // Its name is the text with its own id.
    CheckText(file, id, "refID", id, problems);
    CheckText(file, id, "explainID", info->explainID, problems);
}

/// The sheet of the card's own row.
std::string_view CardFile(const DiCard& card) {
    switch (card.type) {
        case DiCard::Type::Queen: return "Card/Queen.csv";
        case DiCard::Type::Skill: return "Card/Skill.csv";
        default: return "Card/Unit.csv";
    }
}

void CheckCard(const Baked& baked, const DiCard& card, Problems& problems) {
    const auto report = [&](std::string_view what) {
        problems.push_back(fmt::format("tables/Card: {} {}", card.refID, what));
    };
    CheckShown(baked, card.refID, problems);
    if (!CiContainer<DiCardInfo>::Get(card.refID)) {
        problems.push_back(fmt::format(
            "tables/{}: no row for {}, whose details would be empty",
            card.type == DiCard::Type::Skill ? "Card/SkillInfo.csv" : "Card/UnitInfo.csv",
            card.refID));
    }
    for (int level = 0; level <= ToInt(NetDefine::ENHANCE_GRADE::MAX); ++level) {
        if (!Table<CTableEnhance>().GetRefCard(card.refID, level) ||
            CiCalculator::GetNeedGold(card, level) < 0) {
            report(fmt::format("lacks an Enhance or Cost row for level {}", level));
        }
    }
    if (!core::TryParse<float>(card.useValue)) report("has a useMethod whose value is no number");
    if (!Table<CTableItemDecomposition>().Find(card.grade))
        report("has a grade without a Decomposition row");
}

/// The details show figures of the unit's row that they do not read from it, as `UnitInfo.csv`
/// repeats them. A unit that does no damage shows no attack speed, damage or layers that it hits.
void CheckShownFigures(const DiUnit& unit, Problems& problems) {
    const auto info = CiContainer<DiCardInfo>::Get(unit.refID);
    // One that is missing is named with the card.
    if (!info) return;
    using enum DiCardInfo::VALUE_TYPE;
    const bool attacks = unit.att != 0;
    // An atkSpd such as 1.2 is not exact in binary, and would put a quotient of 37.5 just below it.
    constexpr double kDecimals = 1000;
    const double damage =
        attacks && unit.atkSpd > 0 ? double(unit.att) * unit.atkCnt / double(unit.atkSpd) : 0;
    const auto dps = static_cast<float>(core::Round(std::round(damage * kDecimals) / kDecimals));
    struct Figure {
        std::string_view column;
        DiCardInfo::VALUE_TYPE type;
        float expected;
        /// What `expected` is, as Unit.csv gives it.
        std::string_view of;
    };
    const Figure figures[] = {
        {"cooldown", COOLDOWN_UNIT, unit.useCooldown, "its useCooldown"},
        {"hp", HP, static_cast<float>(unit.hp), "its hp"},
        {"att", ATTPOINT, static_cast<float>(unit.att), "its att"},
        {"atkSpd", ATKSPD, attacks ? unit.atkSpd : 0, "its atkSpd, or 0 where att is 0"},
        {"dps", DPS, dps, "att × atkCnt / atkSpd rounded half to even, or 0 where att is 0"},
        {"def", DEF, static_cast<float>(unit.def), "its def"},
        {"pierce", PIERCE, static_cast<float>(unit.pierce), "its pierce"},
        {"sight", SIGHT, unit.sight, "its sight"},
        {"range", RANGE, unit.rangeMax, "its rangeMax"},
        // It picks the word shown, from "Slow" at 5 to "Very fast" at 12.
        {"movSpd", MOVSPD, 2 * unit.movSpd, "twice its movSpd"},
        {"attackType", ATTACKTYPE, attacks ? static_cast<float>(unit.attackType) : 0,
         "its attackType, or 0 where att is 0"},
    };
    constexpr float kTolerance = 0.01f;
    for (const Figure& figure : figures) {
        // A value of 0 is not kept.
        const auto found = info->valueDic.find(figure.type);
        const std::string shown = found == info->valueDic.end() ? "0" : found->second;
        const auto value = core::TryParse<float>(shown);
        if (value && std::abs(*value - figure.expected) < kTolerance) continue;
        problems.push_back(fmt::format(
            "tables/Card/UnitInfo.csv: row {}, column {}: {} where Unit.csv calls for {} ({})",
            unit.refID, figure.column, shown, figure.expected, figure.of));
    }
}

/// The enhancement and cube tables repeat the grade of a card, and enhancing costs what theirs
/// calls for. Each table and card is named once, however many of its rows differ.
void CheckRepeatedGrades(Problems& problems) {
    std::set<std::pair<std::string_view, int>> named;
    const auto compare = [&](std::string_view file, int id, int grade) {
        const auto card = CiContainer<DiCard>::Get(id);
        if (!card || card->grade == grade || !named.emplace(file, id).second) return;
        problems.push_back(fmt::format(
            "tables/{}: a row of {} has the Grade {}, but {} gives the card the Grade {}", file, id,
            grade, CardFile(*card), card->grade));
    };
    for (const auto& [id, row] : Table<CTableEnhance>().dicEnhance())
        compare("Enhance/Enhance.csv", row->m_nRefCardID, row->m_sGrade);
    using enum DiCube::CubeType;
    for (int type = static_cast<int>(Bronze_1); type <= static_cast<int>(PVP_Gold_1); ++type) {
        for (const auto& row : CiCubeContainer::Get(static_cast<DiCube::CubeType>(type)))
            compare("Summon/Summon.csv", row->refID, row->grade);
    }
    for (const auto& [type, pool] : Table<CTableSummonFix>().dicSummonAll()) {
        for (const auto& row : pool->m_listSummon)
            compare("Summon/Fix.csv", row->m_nRefUnitID, row->m_nGrade);
    }
}

void CheckStage(const Baked& baked, const DiStage& stage, Problems& problems) {
    const auto report = [&](std::string_view what) {
        problems.push_back(fmt::format("tables/PVE_Stage: {} {}", stage.refID, what));
    };
    if (!stage.parent) report("is in no chapter's sheet");
    if (stage.stageType == 1 && stage.enemyList.empty()) report("has a script that plays no card");
    if (!CiContainer<DiReward>::Get(stage.rewardID)) report("names no reward row");
    for (const int card : stage.enemyList) {
        if (!CiContainer<DiCard>::Get(card)) report(fmt::format("plays the unknown card {}", card));
    }
    const std::string file = SheetFile(baked, "PVE_Stage", stage.refID);
    CheckText(file, stage.refID, "nameIdx", stage.nameIdx, problems);
    CheckText(file, stage.refID, "explainIdx", stage.explainIdx, problems);
    CheckText(file, stage.refID, "summaryIdx", stage.summaryIdx, problems);
}

/// The game takes the first text whose name contains that of a script file or a map.
void CheckFoundOnce(const std::string& part, const core::ArchiveFiles& texts, Problems& problems) {
    for (const auto& [name, bytes] : texts) {
        if (core::Contains(name, part) && name != part + ".ccs")
            problems.push_back(fmt::format("tables: the name {} contains {}", name, part));
    }
}

}  // namespace

bool CheckTables(const Baked& baked, Problems& problems) {
    // A load replaces the client's records of equal id and keeps the others, and adds to the cubes'
    // lists. The records that the check finds missing or compares start empty, so that a check run
    // after another in one process names what its own content lacks.
    CiContainer<DiCard>::Clear();
    CiContainer<DiUnit>::Clear();
    CiContainer<DiQueen>::Clear();
    CiContainer<DiSkill>::Clear();
    CiContainer<DiCardInfo>::Clear();
    CiContainer<DiInfo>::Clear();
    CiCubeContainer::Clear();
    const core::LogCapture log;
    try {
        LoadReferenceTables(baked.table_pack);
        ClearReferenceTables();
        CiTableLoader::ReadTexts(baked.table_pack);
        CiTableLoader::Link(baked.table_pack);
    } catch (const core::Error& error) {
        problems.push_back(fmt::format("tables: {}", error.what()));
        return false;
    }
    for (const std::string& line : log.Errors()) problems.push_back("tables: " + line);

    if (!Table<CTableQueen>().m_refDefaultQueen)
        problems.push_back("tables/Card: no Queen is the default");
    for (const auto& card : CiContainer<DiCard>::GetValues()) {
        CheckCard(baked, *card, problems);
        // A Queen's row is in Queen.csv.
        if (card->type == DiCard::Type::Unit)
            CheckShownFigures(dynamic_cast<const DiUnit&>(*card), problems);
    }
    CheckRepeatedGrades(problems);
    for (const auto& stage : CiContainer<DiStage>::GetValues()) CheckStage(baked, *stage, problems);
    for (const auto& [id, chapter] : Table<CTablePVEChapter>().dicChapter())
        CheckFoundOnce(chapter->m_strAiName, baked.table_pack, problems);
    for (const std::string& map : Table<CTableMap>().dicMap().Keys())
        CheckFoundOnce(map, baked.table_pack, problems);
    for (const int id : Table<CTableItem_Goods>().dicItemGoods().Keys())
        CheckShown(baked, id, problems);
    for (const int id : Table<CTableItem_Item>().dicItemItem().Keys())
        CheckShown(baked, id, problems);
    for (const int id : Table<CTableItem_Shop>().dicItemShop().Keys())
        CheckShown(baked, id, problems);
    return true;
}

std::string SheetFile(const Baked& baked, std::string_view file, int id) {
    const auto text = baked.table_pack.find(std::string(file) + ".ccs");
    if (text == baked.table_pack.end()) return std::string(file);
    const std::string key = std::to_string(id);
    for (const auto& records : PVPServer::SplitSheets(PVPServer::DecodeTableText(text->second))) {
        // A record starts with its sheet's name, then its id.
        const auto has_id = [&](const std::string& record) {
            const std::vector<std::string> fields = core::Split(record, ",");
            return fields.size() > 1 && fields[1] == key;
        };
        if (std::ranges::any_of(records | std::views::drop(1), has_id))
            return fmt::format("{}/{}.csv", file, records[0].substr(0, records[0].find(',')));
    }
    return std::string(file);
}

}  // namespace content
