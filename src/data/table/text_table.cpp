// This sits in an optimised layer because the parser's code is shared by every reader of plain JSON
// in the program, and a copy built without optimisation could take the place of the others.
#include "data/table/text_table.h"

#include <nlohmann/json.hpp>
#include <unordered_set>
#include <vector>

#include "core/parse.h"

namespace PVPServer {
namespace {

/// Builds a plain document, whose objects find a key in logarithmic time, and notes the order of
/// the sheets, which such an object forgets.
class SheetOrderReader : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    using Dom = nlohmann::detail::json_sax_dom_parser<nlohmann::json>;
    using Dom::Dom;

    /// As the last "NewDataSet" gives them; a name given twice keeps its first place.
    std::vector<std::string> sheets;

    bool start_object(size_t size) {
        ++depth_;
        return Dom::start_object(size);
    }
    bool end_object() {
        --depth_;
        return Dom::end_object();
    }
    bool start_array(size_t size) {
        ++depth_;
        return Dom::start_array(size);
    }
    bool end_array() {
        --depth_;
        return Dom::end_array();
    }
    bool key(std::string& name) {
        if (depth_ == 1) {
            in_data_set_ = name == "NewDataSet";
            if (in_data_set_) sheets.clear();
        } else if (depth_ == 2 && in_data_set_) {
            sheets.push_back(name);
        }
        return Dom::key(name);
    }

private:
    int depth_ = 0;
    bool in_data_set_ = false;
};

}  // namespace

void ReadTextTable(std::string_view json,
                   const std::function<void(int id, std::string text)>& add) {
    const auto read_sheet = [&](const nlohmann::json& sheet) {
        for (const auto& entry : sheet) {
            add(core::Parse<int>(entry.at("refid").get<std::string>()),
                entry.at("text").get<std::string>());
        }
    };
    try {
        nlohmann::json document;
        SheetOrderReader reader(document);
        nlohmann::json::sax_parse(json, &reader);
        const nlohmann::json& data_set = document.at("NewDataSet");
        if (!data_set.is_object()) {
            for (const auto& sheet : data_set) read_sheet(sheet);
            return;
        }
        std::unordered_set<std::string_view> read;
        for (const std::string& name : reader.sheets) {
            if (read.insert(name).second) read_sheet(data_set.at(name));
        }
    } catch (const nlohmann::json::exception& error) {
        throw core::ParseError(error.what());
    }
}

}  // namespace PVPServer
