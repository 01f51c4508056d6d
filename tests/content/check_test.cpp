// The content check on a copy of the sample with one fault put into it.
#include "tools/content/check.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <deque>
#include <ranges>

#include "core/build_info.h"
#include "core/error.h"
#include "core/files.h"
#include "core/numeric.h"
#include "core/parse.h"
#include "core/text.h"
#include "data/table/text_table.h"
#include "engine/templates/schema.h"
#include "toolkit/widgets/label.h"
#include "tools/content/tables/table_sources.h"
#include "ui/window.h"

namespace {

// A window whose Describe leaves out what every window has, as a newcomer's may. No template of the
// sample holds it, so it is registered only for the test that adds one
// (`TheUndescribedRegistered`): registered beside the others, it would make the sample itself fail
// the check, and every other test here would stand aside for it.
class LH_Undescribed : public Window<LH_Undescribed> {
public:
    static void Describe(engine::Schema<LH_Undescribed>& schema) {
        schema.Field("lb_News", &LH_Undescribed::lb_News);
    }

    engine::Ref<toolkit::Label> lb_News;
};

/// Holds `LH_Undescribed` in the registry for as long as it lives.
class TheUndescribedRegistered {
public:
    TheUndescribedRegistered() { engine::RegisterComponent<LH_Undescribed>("LH_Undescribed"); }
    ~TheUndescribedRegistered() { engine::ComponentType::Unregister(typeid(LH_Undescribed)); }
    TheUndescribedRegistered(const TheUndescribedRegistered&) = delete;
    TheUndescribedRegistered& operator=(const TheUndescribedRegistered&) = delete;
};

struct Fault {
    const char* name;
    const char* file;
    /// Replaced in the file, which starts as "?" when it is new. A null `to` deletes the file, and
    /// a null `from` moves it to the path `to`.
    const char* from;
    const char* to;
    const char* report;
    /// Nothing else is named: all that would follow from the fault is noise. The report then
    /// starts the line.
    bool alone = false;
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

/// What the check names in a copy of the sample with the changes put into it, in turn.
std::vector<std::string> CheckWithAll(const std::vector<Fault>& changes) {
    const core::TemporaryFolder copy;
    // All that the game loads: a template whose sound is missing would not load at all.
    for (const char* folder : {"tables", "texts", "resources", "bundles", "sounds"}) {
        std::filesystem::copy(core::SourceFolder() / "content" / folder, copy.Path() / folder,
                              std::filesystem::copy_options::recursive);
    }
    // With the build's results, only the baker whose input has the fault runs again.
    const std::filesystem::path cache = copy.Path() / "cache";
    std::filesystem::copy(core::BuildFolder() / "content/cache", cache);
    for (const auto& [name, file, from, to, report, alone] : changes) {
        const std::filesystem::path path = copy.Path() / file;
        if (!from) {
            std::filesystem::rename(path, copy.Path() / to);
        } else if (to) {
            const std::string text = core::ReadTextFile(path).value_or(from);
            // Otherwise the fault would not be made, and the check rightly name nothing.
            if (!core::Contains(text, from)) {
                ADD_FAILURE() << "content/" << file << " no longer holds \"" << from
                              << "\", in whose place the test puts its fault: the sample has "
                                 "changed there, so change the test's text to match";
                return {};
            }
            EXPECT_TRUE(core::WriteFileAtomically(path, core::Replace(text, from, to)));
        } else {
            EXPECT_TRUE(std::filesystem::remove(path));
        }
    }
    return content::Check(copy.Path(), content::BakeAll(copy.Path(), cache));
}

std::vector<std::string> CheckWith(const Fault& fault) { return CheckWithAll({fault}); }

/// What the check names of the sample as it is, worked out once, by the first test's set-up: before
/// any test registers a kind of its own.
const std::vector<std::string>& SampleProblems() {
    static const std::vector<std::string> sample = CheckWithAll({});
    return sample;
}

/// What the check names of a copy beyond what it names of the sample as it is. A slip in the sample
/// fails the check of the sample, and not again every test here that expects a fault alone.
std::vector<std::string> BeyondTheSample(std::vector<std::string> problems) {
    if (problems.empty()) return problems;
    const std::vector<std::string>& sample = SampleProblems();
    std::erase_if(problems, [&](const std::string& problem) {
        return std::ranges::find(sample, problem) != sample.end();
    });
    return problems;
}

/// The fault that keeps the sample's own tables from loading, which every test here would meet
/// again after its own.
std::optional<std::string> SampleFault() {
    const std::filesystem::path tables = core::SourceFolder() / "content/tables";
    try {
        content::Baked baked;
        baked.table_pack = content::ReadTableSources(tables);
        std::vector<std::string> problems;
        if (!content::CheckTables(baked, content::TableSources(tables), problems))
            return problems.front();
    } catch (const core::Error& error) {
        return error.what();
    }
    return std::nullopt;
}

/// Starts from a copy of the sample, which has to load as it is and pass the check. Where it does
/// not, the test stops with a line that names why, and the check of the sample itself, the test
/// ContentCheck, fails for it: a slip in the sample, such as a tab in a YAML file or a window whose
/// line is left out, can change what a fault put next to it makes the check name, and would
/// otherwise fail every test here in the place of one.
class ContentCheck : public testing::Test {
protected:
    void SetUp() override {
        static const std::optional<std::string> fault = SampleFault();
        if (fault) GTEST_SKIP() << "the sample content does not load: " << *fault;
        static const std::optional<std::string> problem = SampleProblem();
        if (problem)
            GTEST_SKIP() << "the sample content fails the check, as the test ContentCheck says, "
                            "first with: "
                         << *problem;
    }

private:
    static std::optional<std::string> SampleProblem() {
        try {
            const std::vector<std::string>& problems = SampleProblems();
            if (!problems.empty()) return problems.front();
        } catch (const core::Error& error) {
            return error.what();
        }
        return std::nullopt;
    }
};

class ContentCheckTest : public ContentCheck, public testing::WithParamInterface<Fault> {};

TEST_P(ContentCheckTest, NamesTheFault) {
    const Fault& fault = GetParam();
    const std::vector<std::string> problems = CheckWith(fault);
    const char* report = fault.report;
    if (fault.alone) {
        EXPECT_THAT(BeyondTheSample(problems), testing::ElementsAre(testing::StartsWith(report)));
    } else {
        EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(report)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ContentCheckTest,
    testing::Values(
        Fault{"ShortRow", "tables/LvExp/LvExp.csv", "\n2,", "\n2,,", "tables/LvExp/LvExp.csv:3"},
        Fault{"NoNumber", "tables/Item/Goods.csv", "14001,12,", "14001,x,",
              "tables/Item/Goods.csv:3: row 14001, column type"},
        Fault{"UnknownSprite", "tables/Info/Cards.csv", "card_marine", "card_nobody",
              "tables/Info/Cards.csv:2: row 110001, column iconName: there is no sprite "
              "card_nobody"},
        // Each of the eight rows that repeat the sprite builds it, and it is named once.
        Fault{"UnknownSpriteOfALayout", "resources/lobby/windows/achievement_chain.yaml",
              "sprite: {name: icon_upjeok_02,", "sprite: {name: icon_nobody_02,",
              "lobby/windows/achievement_chain.yaml:22: there is no sprite icon_nobody_02", true},
        // The loader's assertions on the row that it lacks would repeat the line.
        Fault{"UnknownAbility", "tables/Card/Unit.csv", ",0,0,1|1|0,1|0|0,1,1|3|4,250101|0|0,",
              ",999,0,1|1|0,1|0|0,1,1|3|4,250101|0|0,",
              "tables/Card/Unit.csv:2: row 110001, column abilityIDs: there is no ability 999",
              true},
        Fault{"UnknownCard", "tables/AI_Chapter1/Script250101.csv", "\n1,3,", "\n1,66,",
              "Script250101.csv:2"},
        Fault{"TooManyWeights", "tables/AI_Chapter1/Script250101.csv", "10|10", "200|56",
              "weights"},
        Fault{"AmbiguousMap", "tables/maps/Stage_011.txt", "?", "",
              "tables/maps/Stage_011.txt: its name contains Stage_01"},
        Fault{"OneLanguage", "texts/new.yaml", "?", "999999: [Only English]", "texts/new.yaml:1"},
        Fault{"TextTwice", "texts/new.yaml", "?", "14000: [Gold, Gold]", "is also at"},
        Fault{"PlaceholdersThatDiffer", "texts/new.yaml", "?",
              "999997: [\"{0} of {1} won\", \"{0}승\"]",
              "texts/new.yaml:1: the text 999997 has the placeholders {0}, {1} in English and {0} "
              "in Korean: give both the same",
              true},
        Fault{"UnknownText", "resources/system/new.yaml", "?", "label: {id: 999999}",
              "system/new.yaml:1"},
        Fault{"UnknownKey", "resources/system/new.yaml", "?", "no_such_key: 1", "no_such_key"},
        // A text that a template is given becomes a label's as it is built, and is named where it
        // is given, also in a part of the template being loaded.
        Fault{"UnknownTextGiven", "resources/lobby/windows/cost_popup.yaml",
              "text: 200034, sprite: button_dark", "text: 200999, sprite: button_dark",
              "lobby/windows/cost_popup.yaml:13: LH_Cost/No/Caption shows the text 200999, which "
              "no file under texts/ holds"},
        Fault{"UnknownTextGivenInAPart", "resources/pvp/replay_row.yaml", "text: 314504",
              "text: 314999",
              "pvp/replay_row.yaml:11: ranker_record_row/Watch/Caption shows the text 314999"},
        Fault{"WindowOutsideItsFolder", "resources/lobby/windows/where_to_obtain.yaml", nullptr,
              "resources/lobby/where_to_obtain.yaml",
              "lobby/where_to_obtain.yaml:5: LH_DlgWhere is a window, which the game builds only "
              "from the templates in lobby/windows/"},
        Fault{"NoticeLeftMain", "resources/lobby/windows/cost_popup.yaml",
              "LH_Cost: {stackType: NOTICE}", "LH_Cost: {}",
              "lobby/windows/cost_popup.yaml:4: LH_Cost lies at panel depth 114, as a notice does, "
              "but is a main window"},
        // Each model and effect is looked for where the game will look for it.
        Fault{"MisspeltModel", "tables/Card/Unit.csv", ",U_Marine,", ",U_Marien,",
              "tables/Card/Unit.csv:2: row 110001, column resourceName: U_Marien names the bundle "
              "u_marien.sd, which is missing"},
        Fault{"NoBattleModel", "bundles/u_marine.sd/u_marine.yaml", "", nullptr,
              "tables/Card/Unit.csv:2: row 110001, column resourceName: U_Marine names the bundle "
              "u_marine.sd"},
        Fault{
            "NoLobbyModel", "bundles/q_bastion.hd/q_bastion.yaml", "", nullptr,
            "tables/Card/Queen.csv:2: row 120001, column resourceName: Q_Bastion names the bundle "
            "q_bastion.hd"},
        Fault{"NoLobbyEffect", "bundles/s_nuclear.hd/s_nuclear.yaml", "", nullptr,
              "tables/Card/Skill.csv:2: row 150001, column projName: S_Nuclear names the bundle "
              "s_nuclear.hd"},
        Fault{"BundleWithoutItsModel", "bundles/u_marine.sd/u_marine.yaml", nullptr,
              "bundles/u_marine.sd/marine.yaml",
              "tables/Card/Unit.csv:2: row 110001, column resourceName: u_marine.sd holds no "
              "u_marine.yaml"},
        // And each is of the kind that the game takes it for.
        Fault{"BattleModelWithoutDisplay", "bundles/u_banshee.sd/u_banshee.yaml",
              "DiSetUnit_Banshee:", "# DiSetUnit_Banshee:",
              "tables/Card/Unit.csv:18: row 110017, column resourceName: u_banshee.yaml in "
              "u_banshee.sd has no DiSetUnit"},
        Fault{"LobbyModelOfTheBattle", "bundles/u_marine.hd/u_marine.yaml", "lobby_unit",
              "battle_unit",
              "tables/Card/Unit.csv:2: row 110001, column resourceName: u_marine.yaml in "
              "u_marine.hd has no DiSetUnitHD"},
        Fault{"ProjectileThatIsAHit", "bundles/p_bullet.sd/p_bullet.yaml", "projectiles/shot",
              "hit",
              "tables/ProjectileDataList.csv:7: row P_Bullet, column _ProjName: p_bullet.yaml in "
              "p_bullet.sd has no DiSetProj,"},
        Fault{"PictureThatIsASprite", "tables/Info/Cards.csv", "card_marine,picture_marine",
              "card_marine,card_marine",
              "tables/Info/Cards.csv:2: row 110001, column largeIconName: card_marine names the "
              "bundle "
              "card_marine, which is missing"},
        Fault{"PictureOfAModel", "tables/Info/Cards.csv", "card_marine,picture_marine",
              "card_marine,effectpack",
              "tables/Info/Cards.csv:2: row 110001, column largeIconName: the bundle effectpack "
              "holds no "
              "picture effectpack"},
        // The details repeat figures of the unit, which UnitInfo.csv has to agree with.
        Fault{"SpeedShownWrongly", "tables/Card/UnitInfo.csv", "15,8,7.2,", "15,8,7,",
              "tables/Card/UnitInfo.csv:2: row 110001, column movSpd: 7 where Unit.csv calls for "
              "7.2 (twice its movSpd)"},
        Fault{"HpShownWrongly", "tables/Card/UnitInfo.csv", "0,0,110,16,", "0,0,999,16,",
              "tables/Card/UnitInfo.csv:2: row 110001, column hp: 999 where Unit.csv calls for 110 "
              "(its hp)"},
        // 85 / 2 is 42.5, which the sample rounds to 42.
        Fault{"DpsRoundedUp", "tables/Card/UnitInfo.csv", ",85,0,2,42,", ",85,0,2,43,",
              "tables/Card/UnitInfo.csv:5: row 110004, column dps: 43 where Unit.csv calls for 42 "
              "(att × atkCnt / atkSpd rounded half to even"},
        Fault{"AttackTypeOfAUnitThatDoesNotAttack", "tables/Card/UnitInfo.csv", "15,0,0,0,0",
              "15,0,0,3,0",
              "tables/Card/UnitInfo.csv:14: row 110013, column attackType: 3 where Unit.csv calls "
              "for 0 (its attackType, or 0 where att is 0)"},
        // A card has a row in each table that shows it, and the grade of its own in those that
        // repeat it.
        Fault{"NoDetails", "tables/Card/UnitInfo.csv",
              "\n110001,2,0,0,0,0,0,110,16,0,0.8,20,0,0,15,8,7.2,3,0", "",
              "tables/Card/Unit.csv:2: row 110001: Card/UnitInfo.csv has no row for it"},
        Fault{"EnhanceOfAnotherGrade", "tables/Enhance/Enhance.csv", "11000105,110001,5,1",
              "11000105,110001,5,2",
              "tables/Enhance/Enhance.csv:7: row 11000105, column Grade: the card 110001 has the "
              "Grade 2 here, but 1 in Card/Unit.csv"},
        Fault{"CubeOfAnotherGrade", "tables/Summon/Summon.csv", "\n1,110001,1,1", "\n1,110001,1,3",
              "tables/Summon/Summon.csv:2: column Grade: the card 110001 has the Grade 3 here"},
        Fault{"GuaranteedCardOfAnotherGrade", "tables/Summon/Fix.csv", "\n4,110004,2,2",
              "\n4,110004,2,1",
              "tables/Summon/Fix.csv:2: column Grade: the card 110004 has the Grade 1 here"},
        // Tables that do not load leave nothing to look texts and cards up in.
        Fault{"CardTwice", "tables/Card/Unit.csv", "\n110002,", "\n110001,",
              "tables/Card/Unit.csv:3: row 110001: the id 110001 is also that of the row on line "
              "2",
              true},
        Fault{"NoDescription", "tables/Info/Cards.csv", "110001,510001,", "110001,510000,",
              "tables/Info/Cards.csv:2: row 110001, column explainID: no file under texts/ holds "
              "the text 510000"},
        Fault{"NoStageName", "tables/PVE_Stage/Chapter1.csv", ",260101,250101,", ",260101,250000,",
              "tables/PVE_Stage/Chapter1.csv:2: row 250101, column nameIdx: no file under texts/ "
              "holds the text 250000"},
        Fault{"NoProjectile", "bundles/p_arc.sd/p_arc.yaml", "", nullptr,
              "tables/ProjectileDataList.csv:2: row P_Arc, column _ProjName"},
        // Some enumerations are unsigned 16-bit numbers, and the battle refuses any other.
        Fault{"MoveTypeOutOfRange", "tables/Card/Unit.csv", ",8,0,3,1,1,0.8,",
              ",8,0,3,70000,1,0.8,",
              "tables/Card/Unit.csv:2: row 110001, column moveType: \"70000\" is not a number "
              "from 0 to 65535"},
        Fault{"NegativeAbilityEffect", "tables/Card/Ability.csv", ",51|200,", ",-1|200,",
              "tables/Card/Ability.csv:2: row 170001, column effectIDs: \"-1\" is not a number "
              "from 0 to 65535"},
        // A column that names a row of another table is held to that table.
        Fault{"PoolOfAnUnknownCard", "tables/Summon/Summon.csv", "\n1,110001,1,1", "\n1,110000,1,1",
              "tables/Summon/Summon.csv:2: column refUnitID: there is no card 110000"},
        Fault{"EnhanceOfAnUnknownCard", "tables/Enhance/Enhance.csv", "11000105,110001,5,1",
              "11000105,110000,5,1",
              "tables/Enhance/Enhance.csv:7: row 11000105, column refCardID: there is no card "
              "110000"},
        Fault{"WayToAnUnknownStage", "tables/Card/Unit.csv", "1|3|4,250101|0|0", "1|3|4,250000|0|0",
              "tables/Card/Unit.csv:2: row 110001, column whereValue: there is no stage 250000, as "
              "its whereType is 1"},
        Fault{"PackageOfAnUnknownItem", "tables/Item/Spackage.csv", "14246,2,14400,1,1",
              "14246,2,13999,1,1",
              "tables/Item/Spackage.csv:2: row 14246, column Provide_Item: there is no item 13999, "
              "as its Pitem_Type is 2"},
        Fault{
            "ScriptOfAnUnknownCard", "tables/AI_Chapter1/Script250101.csv", "\n1,3,0,1,1,110001,",
            "\n1,3,0,1,1,110000,",
            "tables/AI_Chapter1/Script250101.csv:2: column refid: there is no card 110000, as its "
            "type is 1"},
        // A lab recipe makes a card of the Type 1, 2 or 3, or an item of the item table (10).
        Fault{
            "RecipeOfAnUnknownCard", "tables/Item_Manufacture/Manufacture.csv",
            "\n280004,2,110004,", "\n280004,2,110000,",
            "tables/Item_Manufacture/Manufacture.csv:5: row 280004, column refManuID: there is no "
            "card 110000, as its Type is 2"},
        Fault{
            "RecipeOfAnUnknownCardOfType3", "tables/Item_Manufacture/Manufacture.csv",
            "\n280003,3,110003,", "\n280003,3,110000,",
            "tables/Item_Manufacture/Manufacture.csv:4: row 280003, column refManuID: there is no "
            "card 110000, as its Type is 3"},
        Fault{
            "RecipeOfGoods", "tables/Item_Manufacture/Manufacture.csv", "\n280003,3,110003,",
            "\n280003,10,14001,",
            "tables/Item_Manufacture/Manufacture.csv:4: row 280003, column refManuID: there is no "
            "item 14001, as its Type is 10: Item/Item.csv holds the items that the lab makes"},
        Fault{"StageRequiringAnUnknownCard", "tables/PVE_Stage/Chapter1.csv",
              ",370001,380001,0,1\n250102,", ",370001,380001,110001|110000,1\n250102,",
              "tables/PVE_Stage/Chapter1.csv:2: row 250101, column requireCards: there is no card "
              "110000"},
        Fault{"StageRequiringCardsLeftEmpty", "tables/PVE_Stage/Chapter1.csv",
              ",370001,380001,0,1\n250102,", ",370001,380001,,1\n250102,",
              "tables/PVE_Stage/Chapter1.csv:2: row 250101, column requireCards: \"\" is empty, "
              "where a number belongs",
              true},
        // What the loader names by its packed text is named by the file.
        Fault{"MapWithoutANumber", "tables/maps/Stage_01.txt", "0,0,-47|0,0,47|", "0,x,-47|0,0,47|",
              "tables/maps/Stage_01.txt: column HQ: \"x\" is not a number", true},
        Fault{"CardTwiceInAPool", "tables/Summon/Summon.csv", "\n1,110001,1,1",
              "\n1,110001,1,1\n1,110001,1,1",
              "tables/Summon/Summon.csv:3: column refUnitID: the pool 1 holds the card 110001 "
              "already, on line 2"},
        // The loader finds a stage's map by a part of its name, and stops without it.
        Fault{"StageOnAMissingMap", "tables/PVE_Stage/Chapter4.csv", ",Script250409,Stage_05,",
              ",Script250409,Stage_00,",
              "tables/PVE_Stage/Chapter4.csv:10: row 250409, column mapName: there is no map "
              "Stage_00: a map is a file tables/maps/<name>.txt",
              true},
        // A sheet that no chapter names has no script either, which is not named as well. Its
        // name and its stage's id are none that the next chapter would take.
        Fault{
            "SheetOfNoChapter", "tables/PVE_Stage/Unlisted.csv", "?",
            "refID,nameID,clearCond,starCond,starValue,aiID,mapName,cost,RewardID,nameIdx,"
            "explainIdx,summaryIdx,tipIdx,requireCards,stageType\n250000,250409,10|300,10|41|61,"
            "\"300|21|110001,8\",Script250409,Stage_05,9,260409,250409,360409,370001,380001,0,1\n",
            "tables/PVE_Stage/Unlisted.csv:2: row 250000: no chapter names its sheet: give "
            "tables/PVE_Chapter/Chapter.csv a row whose column sheetID is Unlisted",
            true},
        Fault{"PortraitOfAMissingModel", "resources/sprites/cards.yaml",
              "portrait: {model: models/marine, pitch: 10, zoom: 1.35",
              "portrait: {model: models/marien, pitch: 10, zoom: 1.35",
              "sprites/cards.yaml:8: the portrait of card_marine names the model models/marien, "
              "and there is no models/marien.yaml"},
        Fault{"ModelOfABundleMissing", "bundles/u_marine.sd/u_marine.yaml", "model: marine,",
              "model: marien,", "(as bundles/u_marine.sd/u_marine.yaml uses it)"},
        // Sounds are numbers of the sound manager's list, however long it grows.
        Fault{"SoundOutOfRange", "resources/lobby/windows/cost_popup.yaml",
              "on_click: OnClick_Close, sound: 4}", "on_click: OnClick_Close, sound: 65535}",
              "lobby/windows/cost_popup.yaml:13: LH_Cost/No plays the sound 65535, and "
              "shell/sound_manager.yaml lists "},
        // A part that nothing includes is checked on its own.
        Fault{"TextOfAPartThatNothingIncludes", "resources/lobby/social/accept_row.yaml",
              "text: 314901", "text: 314999",
              "lobby/social/accept_row.yaml:17: IH_Accept/Refuse/Caption shows the text 314999"},
        // Windows.
        Fault{"NoticeAtDepthZero", "resources/lobby/windows/cost_popup.yaml", "panel: {depth: 114}",
              "panel: {depth: 0}",
              "lobby/windows/cost_popup.yaml:4: LH_Cost is a notice (stackType: NOTICE) at panel "
              "depth 0, where it shows but taps do not reach it"},
        Fault{"KindOfNoSuchName", "resources/lobby/windows/cost_popup.yaml", "stackType: NOTICE",
              "stackType: NOTCE",
              "lobby/windows/cost_popup.yaml:5: \"NOTCE\" is none of MAIN, NOTICE, TUTORIAL, "
              "OVERLAY"},
        Fault{"WindowWithoutATemplate", "resources/lobby/windows/where_to_obtain.yaml", "", nullptr,
              "LH_DlgWhere is a window, and no template that the game builds holds it"},
        // The dialog that it includes names Close, its handler, on its own line: the line that
        // the window lacks goes into the window's template all the same.
        Fault{"WindowLineLeftOutUnderADialogsOwnClose",
              "resources/lobby/windows/where_to_obtain.yaml",
              ", on_close: OnTap_Close}\npanel: {depth: 110}\nLH_DlgWhere: {stackType: NOTICE}\n",
              "}\npanel: {depth: 110}\n",
              "lobby/windows/where_to_obtain.yaml:5: names Close, sp_Frame, sp_Icon, sp_Type, "
              "lb_Name, gd_Ways, wheres of LH_DlgWhere, a window, whose root lacks it",
              true},
        Fault{"WindowLineLeftOut", "resources/lobby/windows/cost_popup.yaml",
              "LH_Cost: {stackType: NOTICE}\n", "\n",
              "lobby/windows/cost_popup.yaml:3: names OnClick_Close, OnClick_Yes, lb_Title, "
              "lb_Contents, lb_Action, sp_Currency, lb_Cost of LH_Cost, a window, whose root lacks "
              "it",
              true},
        // A portrait is drawn only when its sprite is first shown, and is checked before.
        Fault{"PortraitKeyMisspelt", "resources/sprites/cards.yaml",
              "portrait: {model: models/marine, pitch: 10, zoom: 1.35",
              "portrait: {model: models/marine, pitch: 10, zom: 1.35",
              "sprites/cards.yaml:8: a portrait has no key zom: its keys are model, yaw, pitch, "
              "zoom, focus, team, backdrop, backdrop_edge (in the portrait of card_marine)",
              true},
        Fault{"PortraitValueNoNumber", "resources/sprites/cards.yaml",
              "portrait: {model: models/marine, pitch: 10, zoom: 1.35",
              "portrait: {model: models/marine, pitch: 10, zoom: big",
              "sprites/cards.yaml:8: the portrait's zoom is \"big\", which is no number: give it "
              "one, such as zoom: 1",
              true},
        // Values that the game takes for another, or for none, without a word.
        Fault{"RoleOfNoWord", "tables/Card/UnitInfo.csv", "\n110001,2,0,", "\n110001,7,0,",
              "tables/Card/UnitInfo.csv:2: row 110001, column role: \"7\" is none of the roles, "
              "the words under a card: give it 1 \"Burst\", 2 \"Damage\"",
              true},
        Fault{"UnitTypeOfNoKind", "tables/Card/Unit.csv", "\n110001,1,30,0,2,",
              "\n110001,1,30,0,3,",
              "tables/Card/Unit.csv:2: row 110001, column UnitType: \"3\" is none of the kinds of "
              "unit: give it 2 (a unit), 4 (a tower) or 1 (a Queen)",
              true},
        // Enhancing costs what the grade calls for: a grade of none leaves every level without
        // its cost, which is not named as well.
        Fault{"GradeOfNone", "tables/Card/Unit.csv", ",1,1|3|4,250101|0|0", ",4,1|3|4,250101|0|0",
              "tables/Card/Unit.csv:2: row 110001, column Grade: \"4\" is none of the grades: give "
              "it 1 (normal), 2 (rare) or 3 (epic)",
              true},
        Fault{"InfoRowTwice", "tables/Info/Cards.csv", "\n110002,",
              "\n110001,510001,card_marine,picture_marine,card_marine\n110002,",
              "tables/Info/Cards.csv:3: row 110001: the id 110001 is also that of the row on line "
              "2, which this row takes the place of",
              true},
        // The pools that the cubes open are those of the sample, which a new cube adds to.
        Fault{"PoolThatNoCubeOpens", "tables/Summon/Summon.csv", "\n1,110001,1,1",
              "\n1,110001,1,1\n99,110001,1,1",
              "tables/Summon/Summon.csv:3: column Type: no cube opens the pool 99, so its cards "
              "never come out: a cube names its pool by its SummonType in Item/Item.csv or "
              "Item/ShopItem.csv; give it one of 1, ",
              true},
        Fault{"TextIdAsALabelsText", "resources/lobby/windows/cost_popup.yaml",
              "children:", "children:\n  - {at: [0, 0], label: {text: 200034}}",
              "lobby/windows/cost_popup.yaml:9: LH_Cost/ shows \"200034\" as it stands, though it "
              "is the id of a text: to show the text, give the label its id, as in label: {id: "
              "200034}",
              true},
        // Words, or a text's id, where the other belongs.
        Fault{"WordsGivenAsATextsId", "resources/lobby/windows/cost_popup.yaml",
              "text: 200034, sprite: button_dark", "text: Cancel, sprite: button_dark",
              "lobby/windows/cost_popup.yaml:13: \"Cancel\" stands where a text's id belongs, a "
              "number such as 316002: give the words an id of their own in a file of texts/, and "
              "that id here",
              true},
        Fault{"TextsIdAsItsWords", "resources/lobby/windows/cost_popup.yaml",
              "children:", "children:\n  - {at: [0, 0], label: {text: {id: 200034}}}",
              "lobby/windows/cost_popup.yaml:9: text takes the words themselves, not a map: a text "
              "by its id is given beside it, as in label: {id: 200034}",
              true},
        Fault{"WindowInTwoTemplates", "resources/lobby/windows/cost_popup_again.yaml", "?",
              "name: LH_CostAgain\nuse: lobby/windows/cost_popup\n",
              "lobby/windows/cost_popup_again.yaml:2: LH_Cost is a window that "
              "lobby/windows/cost_popup.yaml:5 holds already",
              true},
        Fault{"SoundWithoutARecipe", "resources/shell/sound_manager.yaml", "SEList: [",
              "SEList: [se_without_a_recipe, ",
              "shell/sound_manager.yaml:5: there is no sound se_without_a_recipe: each sound is "
              "made from its "
              "recipe, an entry of sounds: in a file of sounds/; add one named se_without_a_recipe "
              "there",
              true},
        Fault{"SoundRecipeFault", "sounds/new.yaml", "?",
              "sounds:\n  se_off_key: {voices: [{play: {}, notes: H4}]}\n",
              "sounds/new.yaml:2: bad note", true},
        Fault{"TextWithoutItsKorean", "texts/new.yaml", "?", "999998: [News, \"\"]",
              "texts/new.yaml:1: the text 999998 is empty in Korean, and not in English: give it "
              "both, as in 999998: [News, 소식]",
              true},
        // A bundle holds only the kinds that content may name: the unit's own logic, or a scene
        // that restarts the game, is the game's, as a misspelt key is nobody's.
        Fault{"UnitModelOfTheGamesUnit", "bundles/u_marine.sd/u_marine.yaml",
              "use: models/battle_unit",
              "children: [{name: u, BiUnit: {}}]\nuse: models/battle_unit",
              "bundles/u_marine.sd/u_marine.yaml:2: a downloaded template may not name the "
              "component BiUnit, which is the game's own"},
        // Also where it takes it from the program's own templates.
        Fault{
            "UnitModelOfTheRestartScene", "resources/models/battle_unit.yaml",
            "use: models/unit_body", "SH_Restart: {}\nuse: models/unit_body",
            "models/battle_unit.yaml:3: a downloaded template may not name the component "
            "SH_Restart, which is the game's own: it may name those that docs/formats.md lists (as "
            "bundles/"},
        // A binding that a misspelt component leaves out is not named as well.
        Fault{"UnboundAfterAMisspeltKey", "resources/lobby/windows/cost_popup.yaml",
              "at: [0, 170], label:", "at: [0, 170], lable:",
              "lobby/windows/cost_popup.yaml:9: there is no component or key lable", true}),
    [](const auto& fault) { return std::string(fault.param.name); });

// Its own test, since the window's class is registered for it alone.
TEST_F(ContentCheck, NamesAWindowThatDoesNotInheritWhatEveryWindowHas) {
    const TheUndescribedRegistered registered;
    const char* window =
        "name: LH_Undescribed\nuse: common/dialog\nwith: {height: 600, title: 200034}\n"
        "panel: {depth: 120}\nLH_Undescribed: {stackType: NOTICE}\nchildren:\n"
        "  - {bind: lb_News, at: [0, 20], label: {style: body, size: [760, 260]}}\n"
        "  - {name: OK, use: common/button, at: [180, -200], with: {text: 200035, "
        "on_click: Close}}\n";
    EXPECT_THAT(
        BeyondTheSample(CheckWith(
            {"Undescribed", "resources/lobby/windows/undescribed.yaml", "?", window, ""})),
        testing::ElementsAre(testing::StartsWith(
            "tests/content/check_test.cpp: LH_Undescribed is a window, but its Describe leaves "
            "out schema.Inherit<NIWindow>(), so that it lacks stackType, isBottom, "
            "isBlockWindow, Close, which every window has: make schema.Inherit<NIWindow>() its "
            "first line")));
}

TEST_F(ContentCheck, NamesEveryFaultOfATemplateAtOnce) {
    const char* faults =
        "children:\n"
        "  - {lable: {text: a}}\n"
        "  - {label: {style: bdy}}\n"
        "  - {use: common/button, with: {txt: 1}}\n"
        "  - {button: {on_click: OnClick_Nothing}}\n"
        "  - {use: common/button, with: {text: 999999}}\n";
    EXPECT_THAT(
        BeyondTheSample(CheckWith({"Several", "resources/system/new.yaml", "?", faults, ""})),
        testing::UnorderedElementsAre(
            "system/new.yaml:2: there is no component or key lable",
            "system/new.yaml:3: there is no style bdy",
            "system/new.yaml:4: the template has no parameter txt: its parameters are text, "
            "sprite, size, font_size, on_click, sound",
            "system/new.yaml:5: no component here or above has the handler OnClick_Nothing",
            "system/new.yaml:6: there is no text 999999"));
}

// Every window has the handlers of all windows, such as Close, so each template that lacks its
// window's line is named with the window that has the most of what it names.
TEST_F(ContentCheck, NamesEachWindowLineLeftOutWithItsOwnWindow) {
    EXPECT_THAT(
        BeyondTheSample(
            CheckWithAll({{"Cost", "resources/lobby/windows/cost_popup.yaml",
                           "LH_Cost: {stackType: NOTICE}\n", "\n", ""},
                          {"CostCloses", "resources/lobby/windows/cost_popup.yaml",
                           "on_click: OnClick_Close, sound: 4}", "on_click: Close, sound: 4}", ""},
                          {"Where", "resources/lobby/windows/where_to_obtain.yaml",
                           "LH_DlgWhere: {stackType: NOTICE}\n", "\n", ""},
                          {"WhereCloses", "resources/lobby/windows/where_to_obtain.yaml",
                           "on_close: OnTap_Close}", "on_close: Close}", ""}})),
        testing::UnorderedElementsAre(
            testing::AllOf(testing::StartsWith("lobby/windows/cost_popup.yaml:3: names "),
                           testing::HasSubstr("Close"),
                           testing::HasSubstr(" of LH_Cost, a window, whose root lacks it")),
            testing::AllOf(testing::StartsWith("lobby/windows/where_to_obtain.yaml:3: names "),
                           testing::HasSubstr("Close"),
                           testing::HasSubstr(" of LH_DlgWhere, a window, whose root lacks it"))));
}

// What lies next to the slips above: a card of no role, a label's text that is a number and no
// text's id, a cube of a pool of its own, a text that is empty in both languages and a new sound
// effect with its recipe, which moves the others up by one.
TEST_F(ContentCheck, TakesWhatLiesNextToTheSlips) {
    EXPECT_THAT(
        BeyondTheSample(CheckWithAll(
            {{"NoRole", "tables/Card/UnitInfo.csv", "\n110001,2,0,", "\n110001,0,0,", ""},
             {"Number", "resources/lobby/windows/cost_popup.yaml",
              "children:", "children:\n  - {at: [0, 0], label: {text: 2026}}", ""},
             {"Cube", "tables/Item/ShopItem.csv", "\n14210,5,1,14210,514210,10,",
              "\n14210,5,1,14210,514210,14,", ""},
             {"Pool", "tables/Summon/Summon.csv", "\n10,", "\n14,", ""},
             {"Empty", "texts/new.yaml", "?", "999998: [\"\", \"\"]", ""},
             {"Recipe", "sounds/interface.yaml", "\nsounds:\n",
              "\nsounds:\n  se_beside_the_slips: {voices: [{play: blip, step: 0.03, notes: "
              "\"A5\"}]}\n",
              ""},
             {"Effect", "resources/shell/sound_manager.yaml", "SEList: [",
              "SEList: [se_beside_the_slips, ", ""},
             {"Played", "resources/lobby/windows/cost_popup.yaml",
              "on_click: OnClick_Close, sound: 4}", "on_click: OnClick_Close, sound: 28}", ""}})),
        testing::IsEmpty());
}

TEST_F(ContentCheck, TakesAWindowOutsideTheWindowsFolderThatAWindowIncludes) {
    EXPECT_THAT(
        BeyondTheSample(CheckWithAll({{"Moved", "resources/lobby/windows/where_to_obtain.yaml",
                                       nullptr, "resources/lobby/where_to_obtain.yaml", ""},
                                      {"Included", "resources/lobby/windows/holder.yaml", "?",
                                       "children: [{use: lobby/where_to_obtain}]", ""}})),
        testing::IsEmpty());
}

TEST_F(ContentCheck, TakesARecipeOfAnItemAndAStageThatRequiresCards) {
    EXPECT_THAT(BeyondTheSample(CheckWithAll(
                    {{"Item", "tables/Item_Manufacture/Manufacture.csv", "\n280003,3,110003,",
                      "\n280003,10,14011,", ""},
                     // An entry below 1 requires nothing.
                     {"Cards", "tables/PVE_Stage/Chapter1.csv", ",370001,380001,0,1\n250102,",
                      ",370001,380001,110001|-1|0|150001,1\n250102,", ""}})),
                testing::IsEmpty());
}

/// A file of the sample as it stands.
std::string Sample(const std::string& file) {
    return core::ReadTextFile(core::SourceFolder() / "content" / file).value();
}

/// The ids of a table of the sample, the first field of each row below its header.
std::vector<int> IdsOf(const std::string& table) {
    std::vector<int> ids;
    for (const std::string& row : core::Split(Sample(table), "\n", true) | std::views::drop(1))
        ids.push_back(core::Parse<int>(core::Split(row, ",").front()));
    return ids;
}

/// The id that follows the largest of a table of the sample: that of a row which none holds, not
/// even one that a developer has added.
int NextIdOf(const std::string& table) { return std::ranges::max(IdsOf(table)) + 1; }

/// A layout of the sample, line by line, to find the lines that the check names in it.
class SampleLayout {
public:
    explicit SampleLayout(const std::string& file) : lines_(core::Split(Sample(file), "\n")) {}

    /// The number of the first line that holds `text`, from 1.
    int LineOf(std::string_view text) const {
        for (int line = 1; line <= core::Count(lines_); ++line)
            if (core::Contains(Line(line), text)) return line;
        ADD_FAILURE() << "the layout no longer holds \"" << text << "\"";
        return 0;
    }
    /// The line of the `repeat` of the object bound to `field`, the last above its binding.
    int RepeatOf(std::string_view field) const {
        int repeat = 0;
        const int binding = LineOf(fmt::format("bind: {}", field));
        for (int line = 1; line < binding; ++line)
            if (core::Contains(Line(line), "repeat:")) repeat = line;
        return repeat;
    }
    /// The entries of the list written on the line, between its brackets.
    int EntriesOn(int line) const {
        const std::string_view text = Line(line);
        const std::string_view list = text.substr(text.find('['), text.rfind(']') - text.find('['));
        return static_cast<int>(std::ranges::count(list, ',')) + 1;
    }
    /// The items of the list that follows the line, one a line.
    int ItemsBelow(int line) const {
        int items = 0;
        while (line + items < core::Count(lines_) &&
               core::Trim(Line(line + items + 1)).starts_with("- "))
            ++items;
        return items;
    }
    const std::string& Line(int line) const { return lines_.at(line - 1); }

private:
    std::vector<std::string> lines_;
};

/// Content added to a copy of the sample: files made and rows put at the end of those that exist.
class Additions {
public:
    void Add(const std::string& file, std::string text) {
        faults_.push_back({"Added", Keep(file), "?", Keep(std::move(text)), ""});
    }
    void Append(const std::string& file, const std::string& rows) {
        const std::string sample = Sample(file);
        faults_.push_back({"Appended", Keep(file), Keep(sample), Keep(sample + rows), ""});
    }
    /// Replaces in a file of the sample.
    void Change(const std::string& file, const std::string& from, const std::string& to) {
        faults_.push_back({"Changed", Keep(file), Keep(from), Keep(to), ""});
    }
    std::vector<std::string> Check() const { return BeyondTheSample(CheckWithAll(faults_)); }

private:
    const char* Keep(std::string text) { return kept_.emplace_back(std::move(text)).c_str(); }

    std::deque<std::string> kept_;
    std::vector<Fault> faults_;
};

/// The card recipe's Ranger on a skeleton of 60 joints, as a real unit's is: the biped's 7 and 53
/// more in its chest, with a small box on each.
std::string RangerOfSixtyJoints() {
    std::string shapes, joints;
    for (int joint = 1; joint <= 53; ++joint) {
        shapes +=
            fmt::format("    - {{bone: joint{}, box: [0.05, 0.05, 0.05], paint: steel}}\n", joint);
        joints += fmt::format("      - {{name: joint{}, at: [{:.2f}, {:.2f}, 0.24]}}\n", joint,
                              ((joint - 1) % 9 - 4) * 0.07, (joint - 1) / 9 * 0.12);
    }
    return "use: models/rigs/biped\n"
           "mesh:\n"
           "  shapes:\n"
           "    - {shapes: models/parts/legs, paint: dark}\n"
           "    - {shapes: models/parts/arms, paint: dark}\n"
           "    - {bone: torso, box: [0.6, 0.72, 0.44], at: [0, 0.4, 0], paint: team}\n"
           "    - {bone: head, sphere: 0.27, at: [0, 0.1, 0], paint: armor}\n"
           "    - {bone: arm_r, box: [0.12, 0.18, 1.4], at: [-0.25, -0.37, 0.8], paint: steel}\n" +
           shapes + "override:\n  torso:\n    children:\n" + joints;
}

TEST_F(ContentCheck, TakesAUnitOnASkeletonOfSixtyJoints) {
    // Its model and bundles are named for a card that no unit holds, so that they are new beside
    // the Ranger itself, once a developer has added it.
    const int card = NextIdOf("tables/Card/Unit.csv");
    const std::string name = fmt::format("u_{}", card);
    Additions unit;
    unit.Add(fmt::format("resources/models/{}.yaml", name), RangerOfSixtyJoints());
    unit.Add(fmt::format("bundles/{0}.sd/{0}.yaml", name),
             fmt::format("name: U_{}\nuse: models/battle_unit\nwith: {{model: {}, size: 1.35, "
                         "radius: 0.7, speed: 4, aim: RotateBodyAndGunDir}}\n",
                         card, name));
    unit.Add(
        fmt::format("bundles/{0}.hd/{0}.yaml", name),
        fmt::format("{{name: U_{}, use: models/lobby_unit, with: {{model: {}}}}}\n", card, name));
    EXPECT_THAT(unit.Check(), testing::IsEmpty());
}

/// The next chapter of the campaign, as the recipe adds one: the fourth's stages, scripts and
/// rewards under ids of its own, its star rewards, its rows and its texts in both languages.
Additions CampaignChapter(int chapter) {
    const int number = chapter % 100, stars = 270000 + number * 10;
    Additions added;
    added.Append("tables/PVE_Chapter/Chapter.csv",
                 fmt::format("{0},Chapter{1},AI_Chapter{1},{2}|{3}|{4},1\n", chapter, number,
                             stars + 1, stars + 2, stars + 3));
    added.Append("tables/Info/Chapters.csv",
                 fmt::format("{},{},planet_07,planet_07,planet_07\n", chapter, chapter + 100));
    const auto renumbered = [number](std::string text) {
        for (const char* kind : {"25", "26", "36"})
            text = core::Replace(text, fmt::format("{}04", kind),
                                 fmt::format("{}{:02}", kind, number));
        return text;
    };
    added.Add(fmt::format("tables/PVE_Stage/Chapter{}.csv", number),
              renumbered(Sample("tables/PVE_Stage/Chapter4.csv")));
    for (int stage = 1; stage <= 9; ++stage) {
        added.Add(fmt::format("tables/AI_Chapter{0}/Script25{0:02}0{1}.csv", number, stage),
                  Sample(fmt::format("tables/AI_Chapter4/Script25040{}.csv", stage)));
    }
    std::string rewards,
        texts = fmt::format("{}: [Chapter {}, 챕터 {}]\n{}: [The Far Gate, 머나먼 관문]\n", chapter,
                            number, number, chapter + 100);
    for (const std::string& line : core::Split(Sample("tables/PVE_Reward/Reward.csv"), "\n"))
        if (line.starts_with("2604")) rewards += renumbered(line) + "\n";
    for (int stage = 1; stage <= 9; ++stage)
        texts +=
            fmt::format("25{0:02}0{1}: [{0}-{1}, {0}-{1}]\n36{0:02}0{1}: [Gate {1}, 관문 {1}]\n",
                        number, stage);
    added.Append("tables/PVE_Reward/Reward.csv", rewards);
    added.Append("tables/PVE_Reward/StarReward.csv",
                 fmt::format("{1},{0},9,3,14000,5000\n{2},{0},18,3,14001,150\n"
                             "{3},{0},27,1,120003,2\n",
                             chapter, stars + 1, stars + 2, stars + 3));
    added.Add("texts/added_chapter.yaml", texts);
    return added;
}

// The chapter map shows each chapter of the tables with its own planet and background, and
// the check names what a new chapter needs there; with them it takes the chapter.
TEST_F(ContentCheck, HoldsTheChapterMapToTheChaptersOfTheTables) {
    const std::string file = "resources/lobby/windows/chapter_map.yaml";
    const SampleLayout map(file);
    // The campaign's chapters, whose type is 1, and not the training's; with the one added.
    const std::vector<std::string> rows =
        core::Split(Sample("tables/PVE_Chapter/Chapter.csv"), "\n", true);
    const int chapters = static_cast<int>(std::ranges::count_if(
                             rows, [](const std::string& row) { return row.ends_with(",1"); })) +
                         1;
    const int planets = map.RepeatOf("chapterList"), backgrounds = map.LineOf("backplateList");
    Additions chapter = CampaignChapter(NextIdOf("tables/PVE_Chapter/Chapter.csv"));
    EXPECT_THAT(
        chapter.Check(),
        testing::UnorderedElementsAre(
            fmt::format("lobby/windows/chapter_map.yaml:{}: the chapter map has {} planets, and "
                        "tables/PVE_Chapter/Chapter.csv holds {} chapters, which it shows one "
                        "planet each: give the repeat of chapterList a planet for each chapter",
                        planets, map.EntriesOn(planets), chapters),
            fmt::format("lobby/windows/chapter_map.yaml:{}: the chapter map has {} backgrounds, "
                        "and tables/PVE_Chapter/Chapter.csv holds {} chapters, which it shows one "
                        "background each: add a sprite to backplateList for each chapter",
                        backgrounds, map.EntriesOn(backgrounds), chapters)));
    chapter.Change(file, map.Line(planets), core::Replace(map.Line(planets), "]", ", planet_07]"));
    chapter.Change(file, map.Line(backgrounds),
                   core::Replace(map.Line(backgrounds), "]", ", backplate_forest]"));
    EXPECT_THAT(chapter.Check(), testing::IsEmpty());

    Additions longer;
    longer.Change("tables/PVE_Stage/Chapter4.csv", "\n250409,",
                  "\n250410,250409,10|300,10|41|61,\"300|21|110001,8\",Script250409,Stage_05,9,"
                  "260409,250409,360409,370001,380001,0,1\n250409,");
    const int bars = map.RepeatOf("stageList");
    const int stages = core::Count(IdsOf("tables/PVE_Stage/Chapter4.csv")) + 1;
    EXPECT_THAT(longer.Check(),
                testing::ElementsAre(fmt::format(
                    "lobby/windows/chapter_map.yaml:{}: the chapter map has {} stage bars, and the "
                    "chapter 210004 of tables/PVE_Chapter/Chapter.csv has {} stages, which it "
                    "shows one bar each: give the repeat of stageList {}",
                    bars, core::Parse<int>(core::Trim(core::Split(map.Line(bars), ":").back())),
                    stages, stages)));
}

// The next league, as the recipe adds one, shows its own name and picture and paints the ring;
// the check names each that it lacks.
TEST_F(ContentCheck, HoldsEachLeagueToItsNameAndPicture) {
    const std::string table = "tables/PVP_Reward/Reward.csv";
    const std::vector<std::string> rows = core::Split(Sample(table), "\n", true);
    const std::vector<std::string> last = core::Split(rows.back(), ",");
    const int grade = NextIdOf(table), leagues = core::Count(rows), row = leagues + 1;
    const int score = core::Parse<int>(last[1]) + 400;
    Additions league;
    league.Append(table, fmt::format("{0},{1},99999,{2},60,220,14400,50,60,14401,33,180,14402,13,"
                                     "480,14400,10,60,14401,5,180,{3},{0},1700\n",
                                     grade, score, score - 50, grade - 1));
    league.Append("tables/PVP_Reward/SeasonReward.csv",
                  fmt::format("{},3,14000,8000,3,14001,240,1,110022,2\n", grade));
    // Rows are appended to the sample as it is, before any change.
    league.Change(table, fmt::format("\n{},{},99999,", last[0], last[1]),
                  fmt::format("\n{},{},{},", last[0], last[1], score - 1));
    const SampleLayout ring("resources/pvp/main_tab.yaml"),
        lights("resources/pvp/league_ring.yaml");
    const int textures = ring.LineOf("planetTexList"), effects = lights.RepeatOf("planetFXList");
    EXPECT_THAT(
        league.Check(),
        testing::UnorderedElementsAre(
            fmt::format("{}:{}: row {}: the league's name is the text {}, 200004 and its id, which "
                        "no file under texts/ holds: add it, in English and Korean",
                        table, row, grade, 200004 + grade),
            fmt::format("{}:{}: row {}: the league's picture is the sprite planet_{:02}, which no "
                        "file under resources/sprites/ holds: add it, as icons.yaml draws those of "
                        "the other leagues",
                        table, row, grade, grade),
            fmt::format("pvp/main_tab.yaml:{}: the league ring has {} textures, and "
                        "tables/PVP_Reward/Reward.csv holds {} leagues, which it paints one "
                        "texture each: add one to planetTexList for each league, a file of "
                        "textures/planets/",
                        textures, ring.ItemsBelow(textures), leagues),
            fmt::format("pvp/league_ring.yaml:{}: the league ring has {} effects, and "
                        "tables/PVP_Reward/Reward.csv holds {} leagues, which it lights one effect "
                        "each: give the repeat of planetFXList an entry for each league",
                        effects, lights.ItemsBelow(effects), leagues)));
    league.Add("texts/added_league.yaml",
               fmt::format("{}: [Comet League, 코멧 리그]\n", 200004 + grade));
    league.Add("resources/sprites/added_league.yaml",
               fmt::format("planet_{:02}:\n  size: 256\n  layers:\n"
                           "    - {{shape: circle, fill: [B0F0FF, 1290D9], gradient: diagonal, "
                           "inset: 44}}\n"
                           "    - {{shape: circle, edge: B0F0FF, edge_width: 3, inset: 43}}\n",
                           grade));
    league.Add(fmt::format("resources/textures/planets/league_{}.yaml", grade),
               Sample(fmt::format("resources/textures/planets/league_{}.yaml", grade - 1)));
    // Each after the last of its list.
    const std::string& effect = lights.Line(effects + lights.ItemsBelow(effects));
    league.Change("resources/pvp/league_ring.yaml", effect + "\n",
                  effect + "\n      - {color: B0F0FF, ringed: true}\n");
    const std::string& texture = ring.Line(textures + ring.ItemsBelow(textures));
    league.Change("resources/pvp/main_tab.yaml", texture + "\n",
                  fmt::format("{}\n    - textures/planets/league_{}\n", texture, grade));
    EXPECT_THAT(league.Check(), testing::IsEmpty());
}

TEST(ContentSizes, NamesWhatTheGameWouldRefuseAsTooLarge) {
    const core::ArchiveLimits limits;
    // Noise, which packing cannot shrink.
    const auto noise = [](uint64_t size) {
        core::Bytes bytes(size);
        uint32_t state = 1;
        for (auto& byte : bytes)
            byte = static_cast<uint8_t>((state = state * 1664525 + 1013904223) >> 24);
        return bytes;
    };
    content::Baked baked;
    baked.bundles["fits.sd"] = {{"a", noise(limits.file / 2)}, {"b", core::Bytes(limits.file)}};
    baked.bundles["wide.sd"] = {{"wide", core::Bytes(limits.file + 1)}};
    for (const char* name : {"a", "b", "c", "d", "e"})
        baked.bundles["many.sd"][name] = core::Bytes(limits.total / 5 + 1);
    baked.bundles["noise.sd"] = {{"a", noise(limits.file / 2)}, {"b", noise(limits.file / 2)}};
    baked.table_pack["text_en"] = core::Bytes(PVPServer::kLargestTextTable + 1, ' ');
    std::vector<std::string> problems;
    content::CheckSizes(baked, problems);
    EXPECT_THAT(problems,
                testing::UnorderedElementsAre(
                    testing::StartsWith("wide.sd: wide takes 8388609 bytes, more than the 8 MiB"),
                    testing::StartsWith("many.sd: its files take 33554435 bytes"),
                    testing::StartsWith("noise.sd: sealed it takes"),
                    testing::StartsWith("ccs.pak: text_en takes 4194305 bytes")));
}

}  // namespace
