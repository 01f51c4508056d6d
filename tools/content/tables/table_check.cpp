// Loads the tables as the game and as a server do, and looks for rows that either would miss.
#include <fmt/core.h>

#include "core/text.h"
#include "data/card/card_tables.h"
#include "data/client/calculator.h"
#include "data/client/info_records.h"
#include "data/client/stage_records.h"
#include "data/client/table_loader.h"
#include "data/client/text_container.h"
#include "data/item/item_tables.h"
#include "data/item/manufacture_tables.h"
#include "data/progression/enhance_table.h"
#include "data/stage/stage_table.h"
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

void CheckShown(int id, Problems& problems) {
    const auto info = CiContainer<DiInfo>::Get(id);
    if (!info) return problems.push_back(fmt::format("tables/Info: no row for {}", id));
    for (const int text : {id, info->explainID}) {
        if (!HasText(text))
            problems.push_back(fmt::format("tables/Info: {} lacks the text {}", id, text));
    }
}

void CheckCard(const DiCard& card, Problems& problems) {
    const auto report = [&](std::string_view what) {
        problems.push_back(fmt::format("tables/Card: {} {}", card.refID, what));
    };
    CheckShown(card.refID, problems);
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

/// The details show twice the speed that the unit moves at, as a word.
void CheckShownSpeed(const DiUnit& unit, Problems& problems) {
    const auto info = CiContainer<DiCardInfo>::Get(unit.refID);
    if (!info) return;
    // A value of 0 is not kept.
    const auto found = info->valueDic.find(DiCardInfo::VALUE_TYPE::MOVSPD);
    const std::string shown = found == info->valueDic.end() ? "0" : found->second;
    const auto speed = core::TryParse<float>(shown);
    if (speed && std::abs(*speed - 2 * unit.movSpd) < 0.01f) return;
    problems.push_back(
        fmt::format("tables/Card/UnitInfo.csv: row {}, column movSpd: {} is not twice the movSpd "
                    "of the unit, {}",
                    unit.refID, shown, unit.movSpd));
}

void CheckStage(const DiStage& stage, Problems& problems) {
    const auto report = [&](std::string_view what) {
        problems.push_back(fmt::format("tables/PVE_Stage: {} {}", stage.refID, what));
    };
    if (!stage.parent) report("is in no chapter's sheet");
    if (stage.stageType == 1 && stage.enemyList.empty()) report("has a script that plays no card");
    if (!CiContainer<DiReward>::Get(stage.rewardID)) report("names no reward row");
    for (const int card : stage.enemyList) {
        if (!CiContainer<DiCard>::Get(card)) report(fmt::format("plays the unknown card {}", card));
    }
    for (const int text : {stage.nameIdx, stage.explainIdx, stage.summaryIdx}) {
        if (!HasText(text)) report(fmt::format("lacks the text {}", text));
    }
}

/// The game takes the first text whose name contains that of a script file or a map.
void CheckFoundOnce(const std::string& part, const core::ArchiveFiles& texts, Problems& problems) {
    for (const auto& [name, bytes] : texts) {
        if (core::Contains(name, part) && name != part + ".ccs")
            problems.push_back(fmt::format("tables: the name {} contains {}", name, part));
    }
}

}  // namespace

void CheckTables(const Baked& baked, Problems& problems) {
    const core::LogCapture log;
    try {
        LoadReferenceTables(baked.table_pack);
        ClearReferenceTables();
        CiTableLoader::ReadTexts(baked.table_pack);
        CiTableLoader::Link(baked.table_pack);
    } catch (const core::Error& error) {
        return problems.push_back(fmt::format("tables: {}", error.what()));
    }
    for (const std::string& line : log.Errors()) problems.push_back("tables: " + line);

    if (!Table<CTableQueen>().m_refDefaultQueen)
        problems.push_back("tables/Card: no Queen is the default");
    for (const auto& card : CiContainer<DiCard>::GetValues()) {
        CheckCard(*card, problems);
        if (const auto* unit = dynamic_cast<const DiUnit*>(card.get()))
            CheckShownSpeed(*unit, problems);
    }
    for (const auto& stage : CiContainer<DiStage>::GetValues()) CheckStage(*stage, problems);
    for (const auto& [id, chapter] : Table<CTablePVEChapter>().dicChapter())
        CheckFoundOnce(chapter->m_strAiName, baked.table_pack, problems);
    for (const std::string& map : Table<CTableMap>().dicMap().Keys())
        CheckFoundOnce(map, baked.table_pack, problems);
    for (const int id : Table<CTableItem_Goods>().dicItemGoods().Keys()) CheckShown(id, problems);
    for (const int id : Table<CTableItem_Item>().dicItemItem().Keys()) CheckShown(id, problems);
    for (const int id : Table<CTableItem_Shop>().dicItemShop().Keys()) CheckShown(id, problems);
}

}  // namespace content
