// This sits in an optimised layer because the parser's code is shared by every reader of plain JSON
// in the program, and a copy built without optimisation could take the place of the others.
#include "data/table/text_table.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/parse.h"
#include "core/seeded_hash.h"

namespace PVPServer {
namespace {

using Json = nlohmann::json;

/// Takes the texts out of the parser's events as they come, so that memory follows the texts
/// themselves rather than a whole document, which takes many times their size. Nothing is given
/// before the whole text has parsed, as a document would have it.
class TextTableReader {
public:
    // The parser's events. A member of no interest is passed over, at any depth.
    bool null() { return Value(Kind::Null); }
    bool boolean(bool) { return Value(Kind::Other); }
    bool number_integer(Json::number_integer_t) { return Value(Kind::Other); }
    bool number_unsigned(Json::number_unsigned_t) { return Value(Kind::Other); }
    bool number_float(Json::number_float_t, const Json::string_t&) { return Value(Kind::Other); }
    bool binary(Json::binary_t&) { return Value(Kind::Other); }
    bool string(Json::string_t& text) { return Value(Kind::Text, &text); }
    bool start_object(size_t) { return Value(Kind::Object); }
    bool start_array(size_t) { return Value(Kind::Array); }
    bool key(Json::string_t& name) {
        if (open_.back() != Role::Skipped) key_ = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) {
        throw core::ParseError(error.what());
    }

    /// Gives every entry read, sheet by sheet, then throws for the first that does not fit.
    void Deliver(const std::function<void(int id, std::string text)>& add) {
        if (!has_data_set_) fault_ = "there is no NewDataSet";
        if (fault_) throw core::ParseError(*fault_);
        for (Sheet& sheet : sheets_) {
            for (auto& [id, text] : sheet.entries) add(id, std::move(text));
            if (sheet.fault) throw core::ParseError(*sheet.fault);
        }
    }

private:
    enum class Kind { Null, Text, Other, Object, Array };
    /// What a value stands for, by where it is.
    enum class Role { Document, DataSet, Sheet, Entry, Id, Text, Skipped };

    struct Sheet {
        std::vector<std::pair<int, std::string>> entries;
        /// Why the entry after the last one does not fit. Entries after it are not read.
        std::optional<std::string> fault;
    };
    /// A member of an entry. When one is given twice, the later counts.
    struct Member {
        bool is_text = false;
        bool given = false;
        std::string text;
    };

    Role RoleOfNext() const {
        if (open_.empty()) return Role::Document;
        switch (open_.back()) {
            case Role::Document: return key_ == "NewDataSet" ? Role::DataSet : Role::Skipped;
            case Role::DataSet: return Role::Sheet;
            case Role::Sheet: return sheets_[current_].fault ? Role::Skipped : Role::Entry;
            case Role::Entry:
                return key_ == "refid" ? Role::Id : key_ == "text" ? Role::Text : Role::Skipped;
            default: return Role::Skipped;
        }
    }

    bool Value(Kind kind, std::string* text = nullptr) {
        Role role = RoleOfNext();
        switch (role) {
            case Role::Document:
                if (kind != Kind::Object) fault_ = "the texts are no object";
                break;
            case Role::DataSet: StartDataSet(kind); break;
            case Role::Sheet: StartSheet(kind); break;
            case Role::Entry:
                id_ = text_ = {};
                if (kind != Kind::Object) sheets_[current_].fault = "an entry is no object";
                break;
            case Role::Id:
            case Role::Text: {
                Member& member = role == Role::Id ? id_ : text_;
                member = {.is_text = kind == Kind::Text, .given = true};
                if (text) member.text = std::move(*text);
                break;
            }
            case Role::Skipped: break;
        }
        if (kind != Kind::Object && kind != Kind::Array) return true;
        // A container of the wrong kind is passed over.
        const bool fits = role == Role::DataSet ||
                          (role == Role::Document && kind == Kind::Object) ||
                          (role == Role::Sheet && kind == Kind::Array) ||
                          (role == Role::Entry && kind == Kind::Object);
        open_.push_back(fits ? role : Role::Skipped);
        return true;
    }

    /// A later NewDataSet replaces an earlier one.
    void StartDataSet(Kind kind) {
        has_data_set_ = true;
        sheets_.clear();
        sheet_places_.clear();
        fault_.reset();
        data_set_is_object_ = kind == Kind::Object;
        if (kind != Kind::Object && kind != Kind::Array && kind != Kind::Null)
            fault_ = "NewDataSet holds no sheets";
    }

    /// A sheet named twice keeps its first place and takes the later entries.
    void StartSheet(Kind kind) {
        const auto [place, is_new] = data_set_is_object_
                                         ? sheet_places_.try_emplace(key_, sheets_.size())
                                         : std::pair(sheet_places_.end(), true);
        if (is_new) {
            current_ = sheets_.size();
            sheets_.emplace_back();
        } else {
            current_ = place->second;
            sheets_[current_] = {};
        }
        if (kind != Kind::Array && kind != Kind::Null)
            sheets_[current_].fault = "a sheet is no list";
    }

    bool Close() {
        if (open_.back() == Role::Entry) EndEntry(sheets_[current_]);
        open_.pop_back();
        return true;
    }

    void EndEntry(Sheet& sheet) {
        std::optional<int> id;
        if (id_.is_text) id = core::TryParse<int>(id_.text);
        if (!id_.given || !text_.given) {
            sheet.fault = "an entry lacks its refid or text";
        } else if (!id_.is_text || !text_.is_text) {
            sheet.fault = "an entry's refid or text is no string";
        } else if (!id) {
            sheet.fault = fmt::format("the refid {:?} is no number", id_.text);
        } else {
            sheet.entries.emplace_back(*id, std::move(text_.text));
        }
    }

    std::vector<Role> open_;
    std::string key_;
    std::optional<std::string> fault_;
    bool has_data_set_ = false;
    bool data_set_is_object_ = false;
    std::vector<Sheet> sheets_;
    /// By name, when the sheets are named.
    std::unordered_map<std::string, size_t, core::SeededHash<std::string>> sheet_places_;
    /// The sheet being read.
    size_t current_ = 0;
    Member id_, text_;
};

}  // namespace

void ReadTextTable(std::string_view json,
                   const std::function<void(int id, std::string text)>& add) {
    if (json.size() > kLargestTextTable) {
        throw core::ParseError(fmt::format("the texts take {} bytes, more than the {} allowed",
                                           json.size(), kLargestTextTable));
    }
    TextTableReader reader;
    Json::sax_parse(json, &reader);
    reader.Deliver(add);
}

}  // namespace PVPServer
