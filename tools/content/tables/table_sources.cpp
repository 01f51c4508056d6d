/*
 * Turns a folder of table sources into either packed texts or sheets that can be looked up cell by
 * cell. Both ways go through `ReadCsv`, which throws on a row whose width differs from the
 * header's, so that later steps can index a row by a column's place in the header.
 * `ReadTableSources` then checks each sheet's limits and joins its records with separators, while
 * `ReadSourceSheets` keeps the cells with their line numbers. One bad file ends the whole read, as
 * the error leaves the loop.
 */
#include "tools/content/tables/table_sources.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/error.h"
#include "core/files.h"
#include "core/parse.h"
#include "core/text.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using Row = std::vector<std::string>;

/// A comma inside quotes belongs to its cell, and two quotes there stand for one.
Row SplitCells(std::string_view line) {
    Row cells(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        // A quote switches the state unless it is the first of two inside quotes, which falls
        // through to the last branch: `"a ""b"", c",d` gives the cells `a "b", c` and `d`.
        if (line[i] == '"' && !(quoted && line.substr(i).starts_with("\"\""))) {
            quoted = !quoted;
        } else if (line[i] == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += line[i];
            i += line[i] == '"';
        }
    }
    return cells;
}

/// The header, then the rows, with the line of the file on which the header stands. The game would
/// skip a row of another width without a word.
std::vector<Row> ReadCsv(std::string_view text, const std::string& name,
                         int* first_line = nullptr) {
    // Otherwise a `\r` would stay in the last cell of each row, and a lookup of the last column's
    // title would miss.
    const std::string lines = core::Replace(text, "\r\n", "\n");
    const std::string_view trimmed = core::Trim(lines);
    // Blank lines before the header still count.
    const int first =
        1 + static_cast<int>(
                std::count(lines.begin(), lines.begin() + (trimmed.data() - lines.data()), '\n'));
    if (first_line) *first_line = first;
    std::vector<Row> rows;
    for (const std::string& line : core::Split(trimmed, "\n")) {
        const Row& row = rows.emplace_back(SplitCells(line));
        const auto fail = [&](std::string_view what) {
            throw core::ParseError(
                fmt::format("tables/{}:{}: {}", name, first - 1 + rows.size(), what));
        };
        if (row.size() != rows[0].size())
            fail(fmt::format("{} cells under {} columns", row.size(), rows[0].size()));
        if (core::Contains(line, "@") || core::Contains(line, "&&"))
            fail("\"@\" and \"&&\" separate records and sheets");
    }
    return rows;
}

/// The game keeps a script's delays in 16 bits of milliseconds and the sum of its weights in 8, and
/// lets larger ones wrap.
void CheckScript(const std::vector<Row>& rows, const std::string& name) {
    // In seconds, 65535 ms; 65.536 would wrap to 0.
    constexpr float kLongestDelay = 65.535f;
    const auto column = [&](std::string_view title) -> size_t {
        return std::ranges::find(rows[0], title) - rows[0].begin();
    };
    const size_t type = column("type"), delay = column("delay"), rate = column("rate"),
                 active = column("active");
    // A title that is not found gives the header's size, so a sheet that lacks any of the four
    // columns is no script and passes unchecked.
    if (std::max({type, delay, rate, active}) == rows[0].size()) return;
    for (size_t line = 2; line <= rows.size(); ++line) {
        const Row& row = rows[line - 1];
        int weights = 0;
        for (const std::string& weight : core::Split(row[rate], "|"))
            weights += core::TryParse<uint8_t>(weight).value_or(0);
        // A wait for anything but time has hit points in this column.
        const bool is_time = row[type] != "10" || row[active] == "1";
        // A delay that is no number parses to an empty optional, which compares less than any
        // value and so passes.
        const bool too_long = is_time && core::TryParse<float>(row[delay]) > kLongestDelay;
        if (too_long || weights > UINT8_MAX) {
            throw core::ParseError(fmt::format("tables/{}:{}: {}", name, line,
                                               too_long ? "a delay may last 65 s at most"
                                                        : "the weights may add up to 255 at most"));
        }
    }
}

/// Every record starts with the sheet's name, unless the first column has that name itself.
std::string SheetText(std::vector<Row> rows, const std::string& sheet) {
    const bool has_own_first_column = rows[0][0] == sheet;
    Row records;
    for (Row& row : rows) {
        for (std::string& cell : row) cell = core::Replace(cell, ",", "##");
        // The header becomes a record too: in the sheet Unit, `id,name` over `1,"a,b"` ends as
        // `Unit,id,name@@Unit,1,a##b&&`.
        records.push_back((has_own_first_column ? "" : sheet + ",") + core::Join(row, ","));
    }
    return core::Join(records, "@@") + "&&";
}

/// One line per projectile, of its consecutive parts.
std::string ProjectileText(const std::vector<Row>& rows) {
    std::string text = core::Join(rows[0], "|");
    // Only neighbours with the same first cell share a line: 7, 7, 8, 7 gives three lines, the
    // first with two parts.
    for (size_t i = 1; i < rows.size(); ++i)
        text += (rows[i][0] == rows[i - 1][0] ? "@" : "\r\n") + core::Join(rows[i], "|");
    return text + "\r\n";
}

}  // namespace

const std::string& SourceSheet::Cell(const SourceRow& row, std::string_view column) const {
    // Static, since the caller gets a reference that must outlive this call.
    static const std::string kNone;
    const auto found = std::ranges::find(columns, column);
    return found == columns.end() ? kNone : row.cells[found - columns.begin()];
}

std::map<std::string, SourceSheet> ReadSourceSheets(const fs::path& folder) {
    std::map<std::string, SourceSheet> sheets;
    for (const std::string& name : core::FilesUnder(folder)) {
        const fs::path path = name;
        if (path.extension() != ".csv") continue;
        int first_line = 1;
        std::vector<Row> rows =
            ReadCsv(core::ReadTextFile(folder / path).value(), name, &first_line);
        SourceSheet& sheet = sheets[name];
        sheet.columns = std::move(rows[0]);
        for (size_t i = 1; i < rows.size(); ++i)
            sheet.rows.push_back({first_line + static_cast<int>(i), std::move(rows[i])});
    }
    return sheets;
}

core::ArchiveFiles ReadTableSources(const fs::path& folder) {
    core::ArchiveFiles texts;
    for (const std::string& name : core::FilesUnder(folder)) {
        const fs::path path = name;
        std::string text = core::ReadTextFile(folder / path).value();
        std::string file = path.stem();
        if (path == "ProjectileDataList.csv") {
            text = ProjectileText(ReadCsv(text, name));
        } else if (path.extension() == ".csv" && path.has_parent_path()) {
            const std::vector<Row> rows = ReadCsv(text, name);
            CheckScript(rows, name);
            text = SheetText(rows, file);
            // All sheets of a folder share one text, so Card/Unit.csv goes to `Card.ccs`.
            file = path.parent_path();
        } else if (path.parent_path() != "maps") {
            throw core::ParseError("tables/" + name + ": not a sheet, a map or the projectiles");
        }
        // Appends, so that a folder's sheets follow one another in the order of the file list,
        // each closed by its `&&`.
        core::Bytes& bytes = texts[file + ".ccs"];
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    return texts;
}

}  // namespace content
