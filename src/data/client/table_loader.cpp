/*
 * Turns the downloaded table pack into the client's records. `LoadPack` opens the archive,
 * `ReadTexts` sends each text through `parseFileObject`, which picks a route by name, and the
 * route's parser hands each sheet's rows to a reader that fills a container. The same bytes also
 * feed the reference tables, which `Link` connects and then uses to complete the stages. Errors
 * gain the row, sheet and text name on their way up, until `LoadPack` logs them and passes them to
 * its caller. The `Load` methods read single files outside the pack.
 */
#include "data/client/table_loader.h"

#include "app/options.h"
#include "app/resources/data_loader.h"
#include "app/word_checker.h"
#include "battle/ai/stage_script.h"
#include "core/files.h"
#include "core/log.h"
#include "core/text.h"
#include "data/client/achievement_records.h"
#include "data/client/card_records.h"
#include "data/client/cubes.h"
#include "data/client/info_records.h"
#include "data/client/leagues.h"
#include "data/client/recipe_records.h"
#include "data/client/stage_records.h"
#include "data/client/text_container.h"
#include "data/stage/stage_table.h"
#include "data/table/table_text.h"
#include "data/table_pack.h"

namespace {

// Serves both as a route's key and as the start of the name that a language's text has to contain.
constexpr std::string_view kTextTablePrefix = "text_";

// Readers of one record, which also get their sheet's header.

template <typename T>
void parse_record(const std::string&, const RecordFields& fields) {
    CiContainer<T>::Add(fields);
}

void parse_stage(const std::string& header, const RecordFields& fields) {
    CiContainer<DiStage>::Add(header, fields);
}

template <DiCardInfo::CARD_TYPE Kind>
void ParseCardInfo(const std::string&, const RecordFields& fields) {
    // The kind is a constructor argument, so the record is built here instead of by `ReadRecord`,
    // which needs a default constructor.
    CiContainer<DiCardInfo>::Add(std::make_shared<DiCardInfo>(Kind, fields));
}
constexpr auto parse_unitinfo = ParseCardInfo<DiCardInfo::CARD_TYPE::UNIT>;
constexpr auto parse_skillinfo = ParseCardInfo<DiCardInfo::CARD_TYPE::SKILL>;

void parse_errorcode(const std::string&, const RecordFields& fields) {
    // A short row is skipped here, where `Read` would throw and end the whole load.
    if (fields.size() < 3) return;
    int error_number = 0, text_id = 0;
    fields.Read(1, error_number, text_id);
    CiTextContainer::Add(error_number, text_id);
}

void parse_text(const std::string&, const RecordFields& fields) {
    if (fields.size() >= 3) CiTextContainer::Add(fields.As<int>(1), fields.Text(2));
}

void parse_cube(const std::string&, const RecordFields& fields) { CiCubeContainer::Add(fields); }
void parse_league(const std::string&, const RecordFields& fields) {
    CiLeagueContainer::Add(fields);
}
void parse_season(const std::string&, const RecordFields& fields) {
    CiLeagueContainer::Merge(fields);
}

struct SheetReader {
    /// How the sheet's header begins.
    std::string_view prefix;
    /// Null skips the sheet.
    void (*read)(const std::string& header, const RecordFields& fields);
};

/// Of a file's readers, the first that fits a sheet takes it.
void ReadSheets(const std::string& text, std::initializer_list<SheetReader> readers,
                std::string_view subject) {
    for (const std::vector<std::string>& records : PVPServer::SplitSheets(text)) {
        const std::string& header = records[0];
        // Order matters where prefixes overlap: a longer one has to stand before its own
        // beginning, and the empty one, which fits every sheet, has to be last.
        const auto reader = std::ranges::find_if(
            readers, [&](const SheetReader& r) { return header.starts_with(r.prefix); });
        if (reader == readers.end() || !reader->read) continue;
        // `RecordFields` keeps only a view of the columns, so they are held here for as long as
        // the sheet's rows are read.
        const std::vector<std::string> columns = core::Split(header, ",");
        // Record 0 is the header, so the row number in an error counts from the first data row as
        // 1.
        for (size_t row = 1; row < records.size(); ++row) {
            try {
                reader->read(header, RecordFields(records[row], columns));
            } catch (const core::Error& error) {
                // For a bad number this reads like "sheet Unit, row 3: column ID: ...". A header
                // without a comma is quoted whole.
                throw core::ParseError(fmt::format(
                    "sheet {}, row {}: {}", header.substr(0, header.find(',')), row, error.what()));
            }
        }
    }
    core::LogInfo("- {} Parse Done -", subject);
}

void Parser_Info(const std::string& text) {
    // The last reader takes every sheet that is neither a clan nor an error code sheet.
    ReadSheets(text,
               {{"Clan", parse_record<DiClan>},
                {"ErrorCode", parse_errorcode},
                {"", parse_record<DiInfo>}},
               "Info");
}
void Parser_Card(const std::string& text) {
    // The comma ends the sheet's name, so "Unit," does not also take "UnitInfo,".
    ReadSheets(text,
               {{"Ability,", parse_record<DiAbility>},
                {"Unit,", parse_record<DiUnit>},
                {"Queen,", parse_record<DiQueen>},
                {"Skill,", parse_record<DiSkill>},
                {"UnitInfo,", parse_unitinfo},
                {"SkillInfo,", parse_skillinfo}},
               "Card");
}
void Parser_Manufacture(const std::string& text) {
    ReadSheets(text, {{"Manufacture", parse_record<DiManufacture>}}, "Manufacture");
}
void Parser_Chapter(const std::string& text) {
    ReadSheets(text, {{"", parse_record<DiChapter>}}, "Chapter");
}
void Parser_Stage(const std::string& text) { ReadSheets(text, {{"", parse_stage}}, "Stage"); }
void Parser_Reward(const std::string& text) {
    ReadSheets(text,
               {{"Reward", parse_record<DiReward>}, {"StarReward", parse_record<DiStarReward>}},
               "Reward");
}
void Parser_Goods(const std::string& text) {
    // The null entry comes first because "Summon" would also fit the probability sheet and read
    // its rows as cubes.
    ReadSheets(text, {{"SummonProbability", nullptr}, {"Summon", parse_cube}}, "Cube");
}
void Parser_Achieve(const std::string& text) {
    // "Achieve" is the beginning of "AchieveComplete", so the longer prefix is tried first.
    ReadSheets(text,
               {{"AchieveComplete", parse_record<DiAchieveComplete>},
                {"Achieve", parse_record<DiAchieve>}},
               "Achieve");
}
void Parser_League(const std::string& text) {
    // A season row needs its league to be there, so the reward sheet has to precede the season
    // sheet in the text. Adding a league again replaces its record, and with it the season data.
    ReadSheets(text, {{"Reward", parse_league}, {"SeasonReward", parse_season}}, "League");
}
void Parser_Misc(const std::string& text) {
    ReadSheets(text, {{"Loading", parse_record<DiLoading>}}, "Misc");
}

struct Route {
    /// What the text's name contains.
    std::string_view file;
    /// Null for a file that only the reference tables read, or nothing does.
    void (*parse)(const std::string& text) = nullptr;
};

/// The first that fits counts.
const Route kRoutes[] = {
    {"Info.ccs", Parser_Info},
    {"Card.ccs", Parser_Card},
    {"Item_Manufacture.ccs", Parser_Manufacture},
    {"PVE_Chapter.ccs", Parser_Chapter},
    {"PVE_Stage.ccs", Parser_Stage},
    {"PVE_Reward.ccs", Parser_Reward},
    {"Summon.ccs", Parser_Goods},
    {"Achieve.ccs", Parser_Achieve},
    {kTextTablePrefix},
    {"Tutorial.ccs"},
    {"PVP_Reward.ccs", Parser_League},
    {"Misc.ccs", Parser_Misc},
    {"Prohibit.ccs", [](const std::string& text) { CiWordChecker::Parse(text); }},
    {"Item.ccs"},
    {"Enhance.ccs"},
    {"LvExp.ccs"},
    {"ProjectileDataList.ccs"},
    {"QueenUpgrade.ccs"},
    {"Challange.ccs"},
};

void ReadIfInCurrentLanguage(const std::string& name, std::string_view prefix,
                             core::ByteSpan bytes) {
    // With the language "EN" and the prefix "text_", the name has to contain "text_en". Tables in
    // other languages are passed over silently.
    if (core::Contains(name,
                       std::string(prefix) + core::ToLower(QD::OPTION::INFO::Language.Get()))) {
        CiTextContainer::AddTable(PVPServer::DecodeTableText(bytes));
    }
}

std::optional<core::Bytes> ReadOrLog(const std::string& path) {
    auto file = core::ReadFile(path);
    if (!file) core::LogError("cannot read {}", path);
    return file;
}

}  // namespace

// The arguments are taken by value because the coroutine goes on after the call that started it.
// `error` is written only on failure, so the caller sees its own initial text after a success.
engine::Routine CiTableLoader::LoadPack(std::string fileName, std::shared_ptr<std::string> error) {
    const auto download = CiDataLoader::Request(QD::ResourceExtType::PAK, fileName);
    co_await download->Finished();
    try {
        // Thrown so that a failed download takes the same path as a bad pack.
        if (!download->Response().Ok()) throw core::Error(download->Response().error);
        const core::ArchiveFiles texts =
            OpenPack(download->Response().body,
                     QD::CONST::GetHashTableName(QD::ResourceExtType::PAK, fileName));
        ReadTexts(texts);
        co_await engine::NextFrame();
        // Has to follow `ReadTexts`, which creates the stage records and feeds the reference
        // tables used here. The waits between the steps spread the work over several frames.
        Link(texts);
        co_await engine::NextFrame();
    } catch (const core::Error& failure) {
        *error = failure.what();
        core::LogError("[Error] : {} : {}", fileName, *error);
    }
    // Stands after the handler, since `co_await` is not allowed inside a `catch` block, and so
    // runs after success and failure alike.
    co_await engine::NextFrame();
}

core::ArchiveFiles CiTableLoader::OpenPack(core::ByteSpan pack, const std::string& assetName) {
    return PVPServer::OpenTablePack(pack, assetName);
}

void CiTableLoader::ReadTexts(const core::ArchiveFiles& texts) {
    const core::WorkBudget work("the table pack", PVPServer::kTablePackWork);
    // The order has to bring chapters before stages: a stage looks up its parent while it is read,
    // and would keep a null one.
    for (const std::string& name : PVPServer::SortedTextNames(texts)) {
        try {
            parseFileObject(name, texts.at(name));
        } catch (const core::Error& error) {
            // Puts the text's name in front of the sheet and row that `ReadSheets` has already
            // added.
            throw core::ParseError(name + ": " + error.what());
        }
    }
}

void CiTableLoader::Link(const core::ArchiveFiles& texts) {
    PVPServer::LinkReferenceTables(texts);
    for (const auto& chapter :
         CSingleton<PVPServer::CTablePVEChapter>::Instance().dicChapter().Values()) {
        // Copies the cards of each stage's script from the reference tables into the client's
        // record, which everyone who looked it up shares.
        for (const auto& [id, stage] : chapter->m_refStageS->m_dicStage) {
            const auto record = CiContainer<DiStage>::Get(id);
            // A reference stage without a client record stops the load. The reverse is not an
            // error: such a record keeps the empty list from `SetRawData`.
            if (!record) throw core::ParseError(fmt::format("the stage {} has no record", id));
            record->enemyList = stage->m_TablePVEAI->GetTotalCardList();
        }
    }
}

void CiTableLoader::parseFileObject(const std::string& name, core::ByteSpan bytes) {
    core::LogInfo("[parseFileObject] : {}", name);
    // Names are matched by content, not equality, so a directory or a prefix in the name does no
    // harm, and the earliest fitting route wins.
    const auto route =
        std::ranges::find_if(kRoutes, [&](const Route& r) { return core::Contains(name, r.file); });
    // An unknown table is only logged, so a pack may carry more tables than the client reads.
    if (route == std::end(kRoutes)) return core::LogInfo("[미처리 테이블 발생] : {}", name);
    // Language texts end here and never reach the reference tables.
    if (route->file == kTextTablePrefix)
        return ReadIfInCurrentLanguage(name, kTextTablePrefix, bytes);
    if (route->parse) route->parse(PVPServer::DecodeTableText(bytes));
    // Runs for routes without a parser too, such as "Item.ccs". It gets the route's key instead of
    // the full name, and the bytes as they were before decoding.
    PVPServer::FeedReferenceTables(route->file, bytes);
}

void CiTableLoader::ParseDefaultText(const std::string& name, core::ByteSpan bytes) {
    ReadIfInCurrentLanguage(name, "text_default_", bytes);
}

engine::Routine CiTableLoader::Load(std::string fileName) {
    // Replaces what `bytes` held even when the read fails, which is only logged.
    bytes = ReadOrLog(QD::CONST::ResourcePath + fileName);
    co_return;
}

void CiTableLoader::Load(const std::string& fileName, const TableParser& parser) {
    const std::string path = QD::CONST::ResourcePath + fileName;
    const auto file = ReadOrLog(path);
    // The parser is not called for a file that cannot be read; an error it throws itself goes on
    // to the caller.
    if (!file) return;
    parser(PVPServer::DecodeTableText(*file));
    core::LogInfo("Loading End : {}", path);
}

engine::Routine CiTableLoader::Load(std::string fileName, std::string languageCode) {
    // "Text" and "en" give "text_en.json"; only the file name is put in lower case, so the code
    // has to arrive in the address's own spelling.
    const std::string url =
        QD::CONST::ResourcePath + core::ToLower(fileName) + "_" + languageCode + ".json";
    // Fetched by its address rather than through the hash table, which may not list it.
    const auto download = engine::HttpRequest::Get(
        url, {},
        CiDataLoader::GetFileSize(FileNameOf(url)).value_or(engine::HttpRequest::kLargestBody));
    co_await download->Finished();
    // A failed download ends quietly and leaves the texts already loaded as they were.
    if (!download->Response().Ok()) co_return;
    co_await engine::NextFrame();
    CiTextContainer::AddTable(PVPServer::DecodeTableText(download->Response().body));
    core::LogInfo("Loading End : {}", url);
}

void CiTableLoader::Parser_Text(const std::string& text) {
    // The new table replaces the texts instead of adding to them, so this has to come before the
    // rows are read.
    CiTextContainer::Clear();
    ReadSheets(text, {{"", parse_text}}, "Text");
}
