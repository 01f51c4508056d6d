// Loads all content through the game's own readers and says what is wrong with it.
#pragma once

#include <memory>
#include <optional>
#include <set>

#include "tools/content/baker.h"
#include "tools/content/tables/table_sources.h"

namespace engine {
class AssetSource;
class Object;
class Template;
}  // namespace engine

namespace content {

/// Each problem names its file and, where there is one, its line. It leaves the tables loaded.
std::vector<std::string> Check(const std::filesystem::path& content, const Baked& baked);

/// The template of each bundle that holds one of the bundle's own name, by the bundle's file
/// name. It is null where it failed to load.
using BundleTemplates = std::map<std::string, std::shared_ptr<engine::Template>>;

/// The sheets of tables/ as their files have them, which name a row by its file and line.
class TableSources {
public:
    /// Reads `tables`, a folder of <File>/<Sheet>.csv and ProjectileDataList.csv.
    explicit TableSources(const std::filesystem::path& tables);

    const std::map<std::string, SourceSheet>& Sheets() const { return sheets_; }
    /// The names of the maps of tables/maps/, such as "Stage_01".
    const std::set<std::string, std::less<>>& Maps() const { return maps_; }
    /// The sheet of that path, such as "Card/Unit.csv", or null.
    const SourceSheet* Sheet(std::string_view file) const;

    /// "tables/Card/Unit.csv:27: row 110001", of the first row whose first cell is `id` in the
    /// sheet `file` or, where `file` has no ".csv", in any sheet of that folder, such as "Info";
    /// without the line where no sheet holds it.
    std::string Row(std::string_view file, std::string_view id) const;
    std::string Row(std::string_view file, int id) const { return Row(file, std::to_string(id)); }
    /// `Row`, then ", column `column`".
    std::string Cell(std::string_view file, std::string_view id, std::string_view column) const;
    std::string Cell(std::string_view file, int id, std::string_view column) const {
        return Cell(file, std::to_string(id), column);
    }
    /// Of a row of a sheet: "tables/Summon/Summon.csv:5: " and "row 110001, " where the sheet's
    /// first column is its id, then "column `column`".
    std::string At(std::string_view file, const SourceRow& row, std::string_view column) const;

    /// Where a text of the table pack, such as "Card.ccs", "Stage_01.ccs" or "AI_Chapter1.ccs",
    /// comes from: "tables/Card/", "tables/maps/Stage_01.txt".
    std::string SourceOf(std::string_view text) const;

    /// A fault that the game's loader names by its text, sheet and row, such as "Card.ccs: sheet
    /// Unit, row 26: ...", with the file and the line: "tables/Card/Unit.csv:27: row 110001: ...".
    std::string Placed(const std::string& fault) const;

private:
    struct Place {
        std::string file;
        const SourceRow* row;
    };
    std::optional<Place> Find(std::string_view file, std::string_view id) const;

    std::map<std::string, SourceSheet> sheets_;
    /// The first row of each id, by the sheet's path and by its folder.
    std::map<std::pair<std::string, std::string>, Place, std::less<>> rows_;
    std::set<std::string, std::less<>> maps_;
};

/// The bundles and the table pack, and the text tables in it, that go beyond what the game reads
/// from a content server. Packing runs it too, so that nothing is offered that the game refuses.
void CheckSizes(const Baked& baked, std::vector<std::string>& problems);

// The parts of `Check`, in order after `CheckSizes`; each adds to `problems`. The last two run with
// the built-in files as the game will have them.
/// False when the tables do not load at all, as the game would then refuse them: the texts and
/// records that the later parts look things up in are missing, and all they found would be noise.
bool CheckTables(const Baked& baked, const TableSources& sources,
                 std::vector<std::string>& problems);
BundleTemplates CheckTemplates(const Baked& baked, const TableSources& sources,
                               std::vector<std::string>& problems);
/// Of the layout `root` built from `file`: a list that holds one entry per row of a table, such
/// as the chapter map's planets, holds one for each row that the tables have.
void CheckTableLists(const engine::Object& root, engine::AssetSource& assets,
                     const std::string& file, std::vector<std::string>& problems);
/// Each league of the tables has its name and its picture.
void CheckLeagues(const TableSources& sources, std::vector<std::string>& problems);
/// Needs the tables that `CheckTables` has loaded, and the templates of `CheckTemplates`.
void CheckAssets(const Baked& baked, const TableSources& sources, const BundleTemplates& templates,
                 std::vector<std::string>& problems);

}  // namespace content
