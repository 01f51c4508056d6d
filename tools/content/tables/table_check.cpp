// Loads the tables as the game and as a server do, and looks for rows that either would miss.
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <ranges>
#include <regex>
#include <set>

#include "core/files.h"
#include "core/numeric.h"
#include "core/text.h"
#include "data/card/card_tables.h"
#include "data/client/calculator.h"
#include "data/client/cubes.h"
#include "data/client/info_records.h"
#include "data/client/leagues.h"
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

/// The rows that a column may name, found by their first cell.
struct Target {
    /// What a row is, for the message: "card".
    std::string_view what;
    /// Where such rows stand, as the message says it: "Card/Ability.csv holds the abilities".
    std::string_view where;
    std::set<std::string, std::less<>> ids;
};

/// A column that names rows of another table: each entry of a list separated by "|", but 0, which
/// names nothing. Where `type_column` is given, only the entries whose entry of that column, at the
/// same place of its list or alone in it, is one of `type`, separated by "|".
struct Reference {
    /// A sheet, a folder such as "PVE_Stage/" for each of its sheets, or "*/Script" for the sheets
    /// of that name in any folder.
    std::string_view sheet;
    std::string_view column;
    const Target* target;
    std::string_view type_column = {};
    std::string_view type = {};
    /// The game's loader needs it to link the stages, and fails without it.
    bool links = false;
    /// Where any entry below 1, not 0 alone, names nothing.
    bool below_one_is_none = false;
};

/// Whether the sheet `file` is one that `pattern` names, as a `Reference` does.
bool SheetIn(std::string_view pattern, std::string_view file) {
    if (pattern.starts_with("*/"))
        return std::filesystem::path(file).filename().string().starts_with(pattern.substr(2));
    return pattern.ends_with('/') ? file.starts_with(pattern) : file == pattern;
}

/// The ids of the first column of each sheet of `files`, each a sheet or a folder.
Target Rows(const TableSources& sources, std::string_view what, std::string_view where,
            std::initializer_list<std::string_view> files) {
    Target target{what, where, {}};
    for (const auto& [file, sheet] : sources.Sheets()) {
        const bool in =
            std::ranges::any_of(files, [&](std::string_view f) { return SheetIn(f, file); });
        if (!in) continue;
        for (const SourceRow& row : sheet.rows) target.ids.insert(row.cells[0]);
    }
    return target;
}

/// Names each value of a column that names a row of another table which that table lacks, and each
/// (pool, card) pair that a cube's table lists twice. What the loader needs to link the stages goes
/// to `links`, the rest to `problems`.
void CheckReferences(const TableSources& sources, Problems& links, Problems& problems) {
    const Target cards =
        Rows(sources, "card", "Card/Unit.csv, Card/Queen.csv and Card/Skill.csv hold the cards",
             {"Card/Unit.csv", "Card/Queen.csv", "Card/Skill.csv"});
    const Target queens =
        Rows(sources, "Queen", "Card/Queen.csv holds the Queens", {"Card/Queen.csv"});
    const Target abilities =
        Rows(sources, "ability", "Card/Ability.csv holds the abilities", {"Card/Ability.csv"});
    const Target stages =
        Rows(sources, "stage", "the sheets of PVE_Stage/ hold the stages", {"PVE_Stage/"});
    const Target chapters = Rows(sources, "chapter", "PVE_Chapter/Chapter.csv holds the chapters",
                                 {"PVE_Chapter/Chapter.csv"});
    const Target rewards = Rows(sources, "reward", "PVE_Reward/Reward.csv holds the rewards",
                                {"PVE_Reward/Reward.csv"});
    const Target star_rewards =
        Rows(sources, "star reward", "PVE_Reward/StarReward.csv holds the star rewards",
             {"PVE_Reward/StarReward.csv"});
    const Target weights = Rows(sources, "weight", "Summon/SummonProbability.csv holds the weights",
                                {"Summon/SummonProbability.csv"});
    const Target upgrades = Rows(sources, "upgrade", "QueenUpgrade/Type.csv holds the upgrades",
                                 {"QueenUpgrade/Type.csv"});
    const Target goods =
        Rows(sources, "goods", "Item/Goods.csv holds the goods", {"Item/Goods.csv"});
    const Target items =
        Rows(sources, "item", "Item/Goods.csv, Item.csv, ShopItem.csv and Reset.csv hold the items",
             {"Item/Goods.csv", "Item/Item.csv", "Item/ShopItem.csv", "Item/Reset.csv"});
    // The lab looks what it makes up in the item table alone.
    const Target item_rows = Rows(
        sources, "item", "Item/Item.csv holds the items that the lab makes", {"Item/Item.csv"});
    Target maps{"map", "a map is a file tables/maps/<name>.txt", {}};
    Target stage_sheets{"stage sheet", "a stage sheet is a file tables/PVE_Stage/<name>.csv", {}};
    Target scripts{"file of scripts",
                   "a chapter's scripts are a folder tables/<name>/ of Script<stage>.csv",
                   {}};
    for (const auto& [file, sheet] : sources.Sheets()) {
        const std::filesystem::path path = file;
        if (path.parent_path() == "PVE_Stage") stage_sheets.ids.insert(path.stem());
        if (path.stem().string().starts_with("Script"))
            scripts.ids.insert(path.parent_path().string());
    }
    maps.ids = sources.Maps();

    std::vector<Reference> references = {
        {"Card/Unit.csv", "abilityIDs", &abilities},
        {"Card/Queen.csv", "abilityIDs", &abilities},
        // Where a player finds a card that is still missing.
        {"Card/Unit.csv", "whereValue", &stages, "whereType", "1"},
        {"Card/Unit.csv", "whereValue", &chapters, "whereType", "5"},
        {"Card/Queen.csv", "whereValue", &stages, "whereType", "1"},
        {"Card/Queen.csv", "whereValue", &chapters, "whereType", "5"},
        {"Card/Skill.csv", "whereValue", &stages, "whereType", "1"},
        {"Card/Skill.csv", "whereValue", &chapters, "whereType", "5"},
        {"Card/UnitInfo.csv", "refID", &cards},
        {"Card/SkillInfo.csv", "refID", &cards},
        {"Enhance/Enhance.csv", "refCardID", &cards},
        {"Summon/Summon.csv", "refUnitID", &cards},
        {"Summon/Summon.csv", "Probability", &weights},
        {"Summon/Fix.csv", "refUnitID", &cards},
        {"Summon/Fix.csv", "Probability", &weights},
        {"PVE_Chapter/Chapter.csv", "sheetID", &stage_sheets, {}, {}, true},
        {"PVE_Chapter/Chapter.csv", "aiName", &scripts, {}, {}, true},
        {"PVE_Chapter/Chapter.csv", "starCollect", &star_rewards},
        {"PVE_Stage/", "mapName", &maps, {}, {}, true},
        {"PVE_Stage/", "RewardID", &rewards},
        // The cards that the player's deck has to hold to play the stage.
        {"PVE_Stage/", "requireCards", &cards, {}, {}, false, true},
        {"PVE_Reward/Reward.csv", "unitID", &cards},
        {"PVE_Reward/StarReward.csv", "ChapterID", &chapters},
        {"QueenUpgrade/Upgrade.csv", "TypeRefID", &upgrades},
        {"QueenUpgrade/Upgrade.csv", "QueenRefID", &queens},
        // A recipe makes a card (Type 1 to 3) or an item (10).
        {"Item_Manufacture/Manufacture.csv", "refManuID", &cards, "Type", "1|2|3"},
        {"Item_Manufacture/Manufacture.csv", "refManuID", &item_rows, "Type", "10"},
        {"Item_Manufacture/Manufacture.csv", "needItemID", &items},
        {"Item_Manufacture/Decomposition.csv", "refItemID", &items},
        {"Tutorial/PlayerDeck.csv", "refID", &cards},
        {"PVP_Reward/Reward.csv", "provideItem1", &items},
        {"PVP_Reward/Reward.csv", "provideItem2", &items},
        {"PVP_Reward/Reward.csv", "provideItem3", &items},
        {"PVP_Reward/Reward.csv", "provideItem4", &items},
        {"PVP_Reward/Reward.csv", "provideItem5", &items},
        // The commands of a stage's script that play cards.
        {"*/Script", "refid", &cards, "type", "0|1|2"},
    };
    // What a star reward, a package, a product, a challenge, an achievement or a season gives: a
    // card (1), an item (2) or goods (3), as the column beside it says.
    const std::string_view granted[][3] = {
        {"PVE_Reward/StarReward.csv", "RewardIndex", "RewardType"},
        {"Item/Spackage.csv", "Provide_Item", "Pitem_Type"},
        {"Item/ShopItem.csv", "Provide_Item1", "Pitem_Type1"},
        {"Item/ShopItem.csv", "Provide_Item2", "Pitem_Type2"},
        {"Item/ShopItem.csv", "Provide_Item3", "Pitem_Type3"},
        {"Item/ShopItem.csv", "Additional_Item", "Aitem_Type"},
        {"Challange/Challenge.csv", "provideItem1", "rewardType1"},
        {"Challange/Challenge.csv", "provideItem2", "rewardType2"},
        {"Challange/Challenge.csv", "provideItem3", "rewardType3"},
        {"Challange/Challenge.csv", "provideItem4", "rewardType4"},
        {"Challange/Challenge.csv", "provideItem5", "rewardType5"},
        {"Achieve/Achieve.csv", "refItemID", "RewardType"},
        {"Achieve/AchieveComplete.csv", "refItemID", "RewardType"},
        {"PVP_Reward/SeasonReward.csv", "SeasonRewardID1", "Type1"},
        {"PVP_Reward/SeasonReward.csv", "SeasonRewardID2", "Type2"},
        {"PVP_Reward/SeasonReward.csv", "SeasonRewardID3", "Type3"},
    };
    for (const auto& [sheet, column, type_column] : granted) {
        references.insert(references.end(), {{sheet, column, &cards, type_column, "1"},
                                             {sheet, column, &items, type_column, "2"},
                                             {sheet, column, &goods, type_column, "3"}});
    }
    for (const Reference& reference : references) {
        for (const auto& [file, sheet] : sources.Sheets()) {
            if (!SheetIn(reference.sheet, file)) continue;
            const std::vector<std::string> wanted = core::Split(reference.type, "|");
            for (const SourceRow& row : sheet.rows) {
                const std::vector<std::string> values =
                    core::Split(sheet.Cell(row, reference.column), "|");
                const std::vector<std::string> types =
                    reference.type_column.empty()
                        ? std::vector<std::string>()
                        : core::Split(sheet.Cell(row, reference.type_column), "|");
                for (size_t i = 0; i < values.size(); ++i) {
                    const std::string& value = values[i];
                    if (value.empty() || value == "0" || reference.target->ids.contains(value))
                        continue;
                    const std::optional<int> number = core::TryParse<int>(value);
                    if (reference.below_one_is_none && number && *number < 1) continue;
                    const std::string& type = types.size() == 1  ? types[0]
                                              : i < types.size() ? types[i]
                                                                 : std::string();
                    if (!reference.type_column.empty() &&
                        std::ranges::find(wanted, type) == wanted.end())
                        continue;
                    const std::string of =
                        reference.type_column.empty()
                            ? std::string()
                            : fmt::format(", as its {} is {}", reference.type_column, type);
                    (reference.links ? links : problems)
                        .push_back(fmt::format(
                            "{}: there is no {} {}{}: {}", sources.At(file, row, reference.column),
                            reference.target->what, value, of, reference.target->where));
                }
            }
        }
    }

    // A stage's script is a sheet of its chapter's file of scripts.
    if (const SourceSheet* chapters_sheet = sources.Sheet("PVE_Chapter/Chapter.csv")) {
        for (const SourceRow& chapter : chapters_sheet->rows) {
            const std::string& ai = chapters_sheet->Cell(chapter, "aiName");
            const SourceSheet* stage_sheet =
                sources.Sheet("PVE_Stage/" + chapters_sheet->Cell(chapter, "sheetID") + ".csv");
            if (!stage_sheet || !scripts.ids.contains(ai)) continue;
            for (const SourceRow& stage : stage_sheet->rows) {
                const std::string& script = stage_sheet->Cell(stage, "aiID");
                if (sources.Sheet(ai + "/" + script + ".csv")) continue;
                links.push_back(fmt::format(
                    "{}: there is no script {} in {}/, the file of scripts of the chapter {} "
                    "(its aiName in PVE_Chapter/Chapter.csv): add tables/{}/{}.csv",
                    sources.At(
                        fmt::format("PVE_Stage/{}.csv", chapters_sheet->Cell(chapter, "sheetID")),
                        stage, "aiID"),
                    script, ai, chapter.cells[0], ai, script));
            }
        }
    }

    // The same card twice in one pool is drawn twice as often, which is more likely a slip than
    // a choice: a card's weight is its Probability.
    for (const std::string_view file : {"Summon/Summon.csv", "Summon/Fix.csv"}) {
        const SourceSheet* sheet = sources.Sheet(file);
        if (!sheet) continue;
        std::map<std::pair<std::string, std::string>, int> first;
        for (const SourceRow& row : sheet->rows) {
            const std::string& pool = sheet->Cell(row, "Type");
            const std::string& card = sheet->Cell(row, "refUnitID");
            const auto [at, is_new] = first.emplace(std::pair(pool, card), row.line);
            if (is_new) continue;
            problems.push_back(fmt::format(
                "{}: the pool {} holds the card {} already, on line {}, and would give it twice as "
                "often: remove one row, and give the other the Probability that it should have",
                sources.At(file, row, "refUnitID"), pool, card, at->second));
        }
    }
}

/// A column whose values are a closed list, each of which the game takes for something of its own:
/// any other is taken for one of them, or for none, without a word.
struct Values {
    /// A sheet, or a folder such as "Info/" for each of its sheets.
    std::string_view sheet;
    std::string_view column;
    std::initializer_list<std::string_view> allowed;
    /// What they are, and each of them, for the message.
    std::string_view what, meaning;
};

constexpr std::string_view kRoles =
    "1 \"Burst\", 2 \"Damage\", 3 \"Tank\", 4 \"Defender\", 5 \"Tactical\" or 6 \"Special\"";
constexpr std::string_view kUnitTypes = "2 (a unit), 4 (a tower) or 1 (a Queen)";
constexpr std::string_view kGrades = "1 (normal), 2 (rare) or 3 (epic)";
/// The grades that a card may have, which the tables of enhancing and the cubes are kept by.
bool IsGrade(int grade) { return grade >= 1 && grade <= 3; }

void CheckValues(const TableSources& sources, Problems& problems) {
    static const Values kValues[] = {
        // 0 is a card of no role, which shows as 1 does.
        {"Card/UnitInfo.csv",
         "role",
         {"0", "1", "2", "3", "4", "5", "6"},
         "the roles, the words under a card",
         kRoles},
        {"Card/SkillInfo.csv",
         "role",
         {"0", "1", "2", "3", "4", "5", "6"},
         "the roles, the words under a card",
         kRoles},
        {"Card/Unit.csv", "UnitType", {"1", "2", "4"}, "the kinds of unit", kUnitTypes},
        {"Card/Queen.csv", "UnitType", {"1", "2", "4"}, "the kinds of unit", kUnitTypes},
        // A card of another grade has no costs of enhancing, and is named once here for all of
        // them.
        {"Card/Unit.csv", "Grade", {"1", "2", "3"}, "the grades", kGrades},
        {"Card/Queen.csv", "Grade", {"1", "2", "3"}, "the grades", kGrades},
        {"Card/Skill.csv", "Grade", {"1", "2", "3"}, "the grades", kGrades},
    };
    for (const Values& values : kValues) {
        const SourceSheet* sheet = sources.Sheet(values.sheet);
        if (!sheet || std::ranges::find(sheet->columns, values.column) == sheet->columns.end())
            continue;
        for (const SourceRow& row : sheet->rows) {
            const std::string& value = sheet->Cell(row, values.column);
            if (std::ranges::find(values.allowed, value) != values.allowed.end()) continue;
            problems.push_back(fmt::format("{}: \"{}\" is none of {}: give it {}",
                                           sources.At(values.sheet, row, values.column), value,
                                           values.what, values.meaning));
        }
    }
}

/// The game keeps the rows of these by their id, and a second row of one id takes the place of the
/// first without a word; the tables that the battle reads too refuse it as they load.
void CheckIdsOnce(const TableSources& sources, Problems& problems) {
    constexpr std::string_view kKeptById[] = {"Info/", "Card/UnitInfo.csv", "Card/SkillInfo.csv"};
    for (const auto& [file, sheet] : sources.Sheets()) {
        if (std::ranges::none_of(kKeptById, [&](std::string_view kept) {
                return kept.ends_with('/') ? file.starts_with(kept) : file == kept;
            }))
            continue;
        std::map<std::string, int, std::less<>> first;
        for (const SourceRow& row : sheet.rows) {
            const auto [at, is_new] = first.emplace(row.cells[0], row.line);
            if (is_new) continue;
            problems.push_back(fmt::format(
                "tables/{}:{}: row {}: the id {} is also that of the row on line {}, which this "
                "row takes the place of: remove one of them, or give this one an id of its own",
                file, row.line, row.cells[0], row.cells[0], at->second));
        }
    }
}

/// A pool of the cube tables that no cube opens gives no card, and is more likely a cube's pool
/// mistyped. Each cube names its pool by its SummonType.
void CheckPoolsOpened(const TableSources& sources, Problems& problems) {
    // In the order of their numbers.
    const auto by_number = [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    };
    std::set<std::string, decltype(by_number)> opened(by_number);
    for (const std::string_view file : {"Item/Item.csv", "Item/ShopItem.csv"}) {
        if (const SourceSheet* sheet = sources.Sheet(file)) {
            for (const SourceRow& row : sheet->rows) opened.insert(sheet->Cell(row, "SummonType"));
        }
    }
    opened.erase("0");
    opened.erase("");
    for (const std::string_view file : {"Summon/Summon.csv", "Summon/Fix.csv"}) {
        const SourceSheet* sheet = sources.Sheet(file);
        if (!sheet) continue;
        std::set<std::string> named;
        for (const SourceRow& row : sheet->rows) {
            const std::string& pool = sheet->Cell(row, "Type");
            if (opened.contains(pool) || !named.insert(pool).second) continue;
            problems.push_back(fmt::format(
                "{}: no cube opens the pool {}, so its cards never come out: a cube names its pool "
                "by its SummonType in Item/Item.csv or Item/ShopItem.csv; give it one of {}",
                sources.At(file, row, "Type"), pool, fmt::join(opened, ", ")));
        }
    }
}

template <typename T>
const T& Table() {
    return CSingleton<T>::Instance();
}

bool HasText(int id) { return CiTextContainer::Get(id) != CiTextContainer::notfounderror; }

/// Names a column of a row that gives a text id which no file under texts/ holds.
void CheckText(const TableSources& sources, std::string_view file, int row, std::string_view column,
               int text, Problems& problems) {
    if (HasText(text)) return;
    problems.push_back(fmt::format("{}: no file under texts/ holds the text {}",
                                   sources.Cell(file, row, column), text));
}

/// `file` holds the row of `id` that is shown, and `info` the sheet of Info/ that has to describe
/// it.
void CheckShown(const TableSources& sources, std::string_view file, std::string_view info_sheet,
                int id, Problems& problems) {
    const auto info = CiContainer<DiInfo>::Get(id);
    if (!info) {
        return problems.push_back(
            fmt::format("{}: {} has no row for it, which names its icons and its description",
                        sources.Row(file, id), info_sheet));
    }
    // Its name is the text with its own id.
    CheckText(sources, "Info", id, "refID", id, problems);
    CheckText(sources, "Info", id, "explainID", info->explainID, problems);
}

/// The sheet of the card's own row.
std::string_view CardFile(const DiCard& card) {
    switch (card.type) {
        case DiCard::Type::Queen: return "Card/Queen.csv";
        case DiCard::Type::Skill: return "Card/Skill.csv";
        default: return "Card/Unit.csv";
    }
}

void CheckCard(const TableSources& sources, const DiCard& card, Problems& problems) {
    const std::string row = sources.Row(CardFile(card), card.refID);
    const auto report = [&](std::string_view what) {
        problems.push_back(fmt::format("{}: {}", row, what));
    };
    CheckShown(sources, CardFile(card), "Info/Cards.csv", card.refID, problems);
    if (!CiContainer<DiCardInfo>::Get(card.refID)) {
        report(fmt::format(
            "{} has no row for it, and its details would be empty",
            card.type == DiCard::Type::Skill ? "Card/SkillInfo.csv" : "Card/UnitInfo.csv"));
    }
    if (!core::TryParse<float>(card.useValue))
        report("column useMethod: the value after its \"|\" is no number");
    // One of no grade is named with the values of its row.
    if (!IsGrade(card.grade)) return;
    for (int level = 0; level <= ToInt(NetDefine::ENHANCE_GRADE::MAX); ++level) {
        if (!Table<CTableEnhance>().GetRefCard(card.refID, level) ||
            CiCalculator::GetNeedGold(card, level) < 0) {
            report(fmt::format(
                "Enhance/Enhance.csv or Enhance/Cost.csv has no row for its level {}", level));
        }
    }
    if (!Table<CTableItemDecomposition>().Find(card.grade)) {
        report(
            fmt::format("column Grade: Item_Manufacture/Decomposition.csv has no row for the "
                        "Grade {}",
                        card.grade));
    }
}

/// The details show figures of the unit's row that they do not read from it, as `UnitInfo.csv`
/// repeats them. A unit that does no damage shows no attack speed, damage or layers that it hits.
void CheckShownFigures(const TableSources& sources, const DiUnit& unit, Problems& problems) {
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
        problems.push_back(fmt::format("{}: {} where Unit.csv calls for {} ({})",
                                       sources.Cell("Card/UnitInfo.csv", unit.refID, figure.column),
                                       shown, figure.expected, figure.of));
    }
}

/// The enhancement and cube tables repeat the grade of a card, and enhancing costs what theirs
/// calls for. Each table and card is named once, however many of its rows differ.
void CheckRepeatedGrades(const TableSources& sources, Problems& problems) {
    const std::pair<std::string_view, std::string_view> repeating[] = {
        {"Enhance/Enhance.csv", "refCardID"},
        {"Summon/Summon.csv", "refUnitID"},
        {"Summon/Fix.csv", "refUnitID"},
    };
    for (const auto& [file, column] : repeating) {
        const SourceSheet* sheet = sources.Sheet(file);
        if (!sheet) continue;
        std::set<int> named;
        for (const SourceRow& row : sheet->rows) {
            const auto id = core::TryParse<int>(sheet->Cell(row, column));
            const auto grade = core::TryParse<int>(sheet->Cell(row, "Grade"));
            const auto card = id ? CiContainer<DiCard>::Get(*id) : nullptr;
            if (!card || !IsGrade(card->grade) || !grade || card->grade == *grade ||
                !named.insert(*id).second)
                continue;
            problems.push_back(
                fmt::format("{}: the card {} has the Grade {} here, but {} in {}: give it {}",
                            sources.At(file, row, "Grade"), *id, *grade, card->grade,
                            CardFile(*card), card->grade));
        }
    }
}

void CheckStage(const TableSources& sources, const DiStage& stage, Problems& problems) {
    const std::string row = sources.Row("PVE_Stage", stage.refID);
    const auto report = [&](std::string_view what) {
        problems.push_back(fmt::format("{}: {}", row, what));
    };
    if (!stage.parent) {
        // Its sheet has no chapter, so it has no script either.
        const std::filesystem::path path = core::Split(row, ":")[0];
        return report(fmt::format(
            "no chapter names its sheet: give tables/PVE_Chapter/Chapter.csv a row whose column "
            "sheetID is {}",
            path.stem().string()));
    }
    // A card that it plays and no table holds is named in the script.
    if (stage.stageType == 1 && stage.enemyList.empty()) {
        problems.push_back(fmt::format("{}: its script plays no card",
                                       sources.Cell("PVE_Stage", stage.refID, "aiID")));
    }
    CheckText(sources, "PVE_Stage", stage.refID, "nameIdx", stage.nameIdx, problems);
    CheckText(sources, "PVE_Stage", stage.refID, "explainIdx", stage.explainIdx, problems);
    CheckText(sources, "PVE_Stage", stage.refID, "summaryIdx", stage.summaryIdx, problems);
}

/// The game takes the first text whose name contains that of a script file or a map.
void CheckFoundOnce(const TableSources& sources, const std::string& part,
                    const core::ArchiveFiles& texts, Problems& problems) {
    for (const auto& [name, bytes] : texts) {
        if (!core::Contains(name, part) || name == part + ".ccs") continue;
        problems.push_back(fmt::format(
            "{}: its name contains {}, which the game looks for as a part of a name, and may take "
            "it for {}: rename one of them",
            sources.SourceOf(name), part, sources.SourceOf(part + ".ccs")));
    }
}

}  // namespace

bool CheckTables(const Baked& baked, const TableSources& sources, Problems& problems) {
    // A load replaces the client's records of equal id and keeps the others, and adds to the cubes'
    // lists. The records that the check finds missing or compares start empty, so that a check run
    // after another in one process names what its own content lacks.
    CiContainer<DiCard>::Clear();
    CiContainer<DiUnit>::Clear();
    CiContainer<DiQueen>::Clear();
    CiContainer<DiSkill>::Clear();
    CiContainer<DiCardInfo>::Clear();
    CiContainer<DiInfo>::Clear();
    CiContainer<DiStage>::Clear();
    CiContainer<DiChapter>::Clear();
    CiLeagueContainer::Clear();
    CiCubeContainer::Clear();
    // A reload keeps the maps, which the check reads anew.
    CSingleton<CTableMap>::Instance().Clear();
    Problems links;
    Problems references;
    CheckReferences(sources, links, references);
    // The loader would stop at the first of these, and name it by the packed text that it lacks.
    if (!links.empty()) {
        std::ranges::copy(links, back_inserter(problems));
        return false;
    }
    const core::LogCapture log{core::LogCapture::InPlaceOfTheLog{}};
    try {
        LoadReferenceTables(baked.table_pack);
        ClearReferenceTables();
        CiTableLoader::ReadTexts(baked.table_pack);
        CiTableLoader::Link(baked.table_pack);
    } catch (const core::Error& error) {
        problems.push_back(sources.Placed(error.what()));
        return false;
    }
    std::ranges::copy(references, back_inserter(problems));
    CheckValues(sources, problems);
    CheckIdsOnce(sources, problems);
    CheckPoolsOpened(sources, problems);
    // The loader asserts on each row that it finds missing, which the references name already.
    if (references.empty()) {
        for (const std::string& line : log.Errors()) problems.push_back("tables: " + line);
    }

    if (!Table<CTableQueen>().m_refDefaultQueen)
        problems.push_back(
            "tables/Card/Queen.csv: no Queen is the default: give one the Default 2");
    for (const auto& card : CiContainer<DiCard>::GetValues()) {
        CheckCard(sources, *card, problems);
        // A Queen's row is in Queen.csv.
        if (card->type == DiCard::Type::Unit)
            CheckShownFigures(sources, dynamic_cast<const DiUnit&>(*card), problems);
    }
    CheckRepeatedGrades(sources, problems);
    for (const auto& stage : CiContainer<DiStage>::GetValues())
        CheckStage(sources, *stage, problems);
    for (const auto& [id, chapter] : Table<CTablePVEChapter>().dicChapter())
        CheckFoundOnce(sources, chapter->m_strAiName, baked.table_pack, problems);
    for (const std::string& map : Table<CTableMap>().dicMap().Keys())
        CheckFoundOnce(sources, map, baked.table_pack, problems);
    for (const int id : Table<CTableItem_Goods>().dicItemGoods().Keys())
        CheckShown(sources, "Item/Goods.csv", "Info/Items.csv", id, problems);
    for (const int id : Table<CTableItem_Item>().dicItemItem().Keys())
        CheckShown(sources, "Item/Item.csv", "Info/Items.csv", id, problems);
    for (const int id : Table<CTableItem_Shop>().dicItemShop().Keys())
        CheckShown(sources, "Item/ShopItem.csv", "Info/Items.csv", id, problems);
    return true;
}

TableSources::TableSources(const std::filesystem::path& tables)
    : sheets_(ReadSourceSheets(tables)) {
    for (const auto& [file, sheet] : sheets_) {
        const std::string folder = std::filesystem::path(file).parent_path();
        for (const SourceRow& row : sheet.rows) {
            rows_.emplace(std::pair(file, row.cells[0]), Place{file, &row});
            if (!folder.empty()) rows_.emplace(std::pair(folder, row.cells[0]), Place{file, &row});
        }
    }
    if (is_directory(tables / "maps")) {
        for (const std::string& map : core::FilesUnder(tables / "maps"))
            maps_.insert(std::filesystem::path(map).stem());
    }
}

const SourceSheet* TableSources::Sheet(std::string_view file) const {
    const auto found = sheets_.find(std::string(file));
    return found == sheets_.end() ? nullptr : &found->second;
}

std::optional<TableSources::Place> TableSources::Find(std::string_view file,
                                                      std::string_view id) const {
    const auto found = rows_.find(std::pair(std::string(file), std::string(id)));
    if (found == rows_.end()) return std::nullopt;
    return found->second;
}

std::string TableSources::Row(std::string_view file, std::string_view id) const {
    if (const auto place = Find(file, id))
        return fmt::format("tables/{}:{}: row {}", place->file, place->row->line, id);
    return fmt::format("tables/{}: row {}", file, id);
}

std::string TableSources::Cell(std::string_view file, std::string_view id,
                               std::string_view column) const {
    return fmt::format("{}, column {}", Row(file, id), column);
}

std::string TableSources::At(std::string_view file, const SourceRow& row,
                             std::string_view column) const {
    const SourceSheet* sheet = Sheet(file);
    const bool has_id = sheet && !sheet->columns.empty() && sheet->columns[0] == "refID";
    return fmt::format("tables/{}:{}: {}column {}", file, row.line,
                       has_id ? fmt::format("row {}, ", row.cells[0]) : "", column);
}

std::string TableSources::SourceOf(std::string_view text) const {
    const std::string name(text.substr(0, text.rfind(".ccs")));
    if (maps_.contains(name)) return fmt::format("tables/maps/{}.txt", name);
    if (Sheet(name + ".csv")) return fmt::format("tables/{}.csv", name);
    return fmt::format("tables/{}/", name);
}

std::string TableSources::Placed(const std::string& fault) const {
    // As the loader writes it: "<File>.ccs: sheet <Sheet>, row <number counted from 1>: <what>",
    // and a chapter's scripts without ".ccs"; a map as "<Map>: <what>".
    static const std::regex kPlace(R"(^(\S+?)(\.ccs)?: sheet ([^,]+), row (\d+): (.*)$)");
    static const std::regex kMap(R"(^(\S+?)(\.ccs)?: (.*)$)");
    std::smatch match;
    if (!std::regex_match(fault, match, kPlace)) {
        if (std::regex_match(fault, match, kMap) && maps_.contains(match[1].str()))
            return fmt::format("tables/maps/{}.txt: {}", match[1].str(), match[3].str());
        return "tables: " + fault;
    }
    std::string file = fmt::format("{}/{}.csv", match[1].str(), match[3].str());
    const SourceSheet* sheet = Sheet(file);
    const size_t row = std::stoul(match[4].str());
    if (!sheet || row == 0 || row > sheet->rows.size()) return "tables: " + fault;
    const SourceRow& at = sheet->rows[row - 1];
    std::string what = match[5].str();
    // A second row of one id also says where the first stands.
    static const std::regex kTwice(R"(^the id (\S+) occurs twice$)");
    if (std::regex_match(what, kTwice)) {
        const auto first = std::ranges::find_if(
            sheet->rows, [&](const SourceRow& r) { return r.cells[0] == at.cells[0]; });
        what = fmt::format(
            "the id {} is also that of the row on line {}: give this row an id of "
            "its own",
            at.cells[0], first->line);
    }
    if (sheet->columns.empty() || sheet->columns[0] != "refID")
        return fmt::format("tables/{}:{}: {}", file, at.line, what);
    return fmt::format("tables/{}:{}: row {}{} {}", file, at.line, at.cells[0],
                       what.starts_with("column ") ? "," : ":", what);
}

}  // namespace content
