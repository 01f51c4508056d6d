// Turns content/texts/, lines of `id: [English, Korean]`, into a JSON text table per language.
// Those under default/ ship with the program, for everything shown before the table pack is there.
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "core/document.h"
#include "core/files.h"
#include "core/work_budget.h"
#include "engine/templates/template.h"
#include "tools/content/baker.h"

namespace content {
namespace {

// The order is that of each entry's list: an index here also picks the item in `items`, so "en"
// must stay first. AddText counts on there being exactly two.
constexpr const char* kLanguages[] = {"en", "ko"};

/// Its texts stay out of the table pack, which may use their ids for others.
constexpr std::string_view kReplacedTexts = "default/replaced.yaml";

using Texts = std::map<int, core::Node>;

// Collects the digit right after each brace, so "{0} of {1:02}" gives 0 and 1. Being a set, it
// ignores order and repeats, which leaves a translation free to reorder its words.
std::set<char> PlaceholdersOf(const std::string& text) {
    std::set<char> indices;
    for (size_t at = 0; (at = text.find('{', at)) != std::string::npos;) {
        // Stepping past the brace keeps the search moving. For a brace that ends the text this
        // reads the terminating null, which is no digit, and the next find ends the loop.
        if (std::isdigit(static_cast<unsigned char>(text[++at]))) indices.insert(text[at]);
    }
    return indices;
}

/// As "{0}, {1}", or "none".
std::string Listed(const std::set<char>& placeholders) {
    if (placeholders.empty()) return "none";
    std::vector<std::string> written;
    // Doubled braces are literal ones in fmt, so index 0 comes out as "{0}".
    for (const char index : placeholders) written.push_back(fmt::format("{{{}}}", index));
    return fmt::format("{}", fmt::join(written, ", "));
}

// Each check leaves by throwing from Fail, and the insertion comes last, so a rejected entry never
// reaches the table.
void AddText(const core::Node& entry, Texts& texts) {
    const std::optional<int> id = core::TryParse<int>(entry.key);
    if (!id) entry.Fail("a text's id is a number");
    // Must come before the indexing below, which takes both items as given.
    if (!entry.IsList() || entry.items.size() != std::size(kLanguages))
        entry.Fail("a text is [English, Korean], as in " + entry.key + ": [News, 소식]");
    // Both, or neither for a text that shows nothing.
    for (size_t language = 0; language < std::size(kLanguages); ++language) {
        const core::Node& other = entry.items[1 - language];
        if (!entry.items[language].Text().empty() || other.Text().empty()) continue;
        entry.items[language].Fail(fmt::format(
            "the text {} is empty in {}, and not in {}: give it both, as in {}: [News, 소식]",
            entry.key, language == 0 ? "English" : "Korean", language == 0 ? "Korean" : "English",
            entry.key));
    }
    const std::set<char> english = PlaceholdersOf(entry.items[0].scalar),
                         korean = PlaceholdersOf(entry.items[1].scalar);
    if (english != korean) {
        entry.Fail(
            fmt::format("the text {} has the placeholders {} in English and {} in Korean: "
                        "give both the same",
                        entry.key, Listed(english), Listed(korean)));
    }
    // try_emplace keeps the first entry under an id, so the message can name where that one
    // stands.
    const auto [earlier, is_new] = texts.try_emplace(*id, entry);
    if (!is_new) entry.Fail("the text " + entry.key + " is also at " + earlier->second.Where());
}

// The map is walked by ascending id, so the order of the files doesn't affect the output.
core::Bytes TextTable(const Texts& texts, size_t language) {
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& [id, text] : texts)
        entries.push_back({{"refid", std::to_string(id)}, {"text", text.items[language].scalar}});
    return core::ToBytes(nlohmann::json{{"NewDataSet", {{"Text", entries}}}}.dump());
}

void BakeTexts(const std::filesystem::path& content, Baked& out) {
    Texts built_in, packed;
    for (const std::string& name : core::FilesUnder(content / "texts")) {
        // Read as the game reads a template's YAML, within the same budget.
        const core::WorkBudget work("the texts texts/" + name, engine::Template::kLoadWork);
        // Outside the try below: a file that can't be parsed ends the whole bake, while a bad
        // entry only adds a problem.
        const core::Node file = core::Node::Parse(
            core::ReadTextFile(content / "texts" / name).value(), "texts/" + name);
        for (const core::Node& entry : file.Entries()) {
            try {
                // An ordinary default/ text goes into both tables, one from kReplacedTexts only
                // into the built-in one. Ids are unique per table. If this call throws, the next
                // is skipped, so the entry is reported once.
                if (name != kReplacedTexts) AddText(entry, packed);
                if (name.starts_with("default/")) AddText(entry, built_in);
            } catch (const core::ParseError& error) {
                out.problems.push_back(error.what());
            }
        }
    }
    for (size_t language = 0; language < std::size(kLanguages); ++language) {
        const std::string code = kLanguages[language];
        out.resources["text/text_default_" + code] = TextTable(built_in, language);
        out.table_pack["text_" + code] = TextTable(packed, language);
    }
}

// Initializing this constant is what registers the baker; nothing here reads it.
[[maybe_unused]] const bool registered = RegisterBaker({"texts", {"texts"}, BakeTexts});

}  // namespace
}  // namespace content
