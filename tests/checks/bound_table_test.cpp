// The bounds that the docs' tables give, held to the constants as the code defines them.
#include <gmock/gmock.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "core/build_info.h"
#include "core/files.h"
#include "core/text.h"

namespace checks {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDocs[] = {"docs/formats.md", "docs/connections.md", "docs/performance.md"};

/// The text of every source file under src/, by its path from the checkout.
const std::map<std::string, std::string>& Sources() {
    static const std::map<std::string, std::string> sources = [] {
        std::map<std::string, std::string> read;
        for (const auto& entry : fs::recursive_directory_iterator(core::SourceFolder() / "src")) {
            const std::string extension = entry.path().extension();
            if (extension != ".h" && extension != ".cpp") continue;
            read[fs::relative(entry.path(), core::SourceFolder()).string()] =
                core::ReadTextFile(entry.path()).value_or("");
        }
        return read;
    }();
    return sources;
}

/// The constants that each file defines, `constexpr ... kName = expression;`, by name: the
/// expression, by file. Those that a bound is made of, such as `MaxFriendCount`, are among them.
using Definitions = std::map<std::string, std::map<std::string, std::string>>;

const Definitions& AllDefinitions() {
    static const Definitions definitions = [] {
        Definitions found;
        for (const auto& [file, text] : Sources()) {
            for (size_t at = text.find("constexpr "); at != std::string::npos;
                 at = text.find("constexpr ", at + 1)) {
                // A function has its brackets before any '='.
                const size_t end = text.find(';', at);
                const size_t equals = text.find('=', at);
                if (end == std::string::npos || equals > end ||
                    text.find_first_of("({", at) < equals)
                    continue;
                // One or more names, each with its value: "int kA = 1, kB = 2".
                std::string statement = text.substr(at, end - at);
                for (const std::string& piece : core::Split(statement, ",")) {
                    const size_t equals = piece.find('=');
                    if (equals == std::string::npos) continue;
                    std::string name(core::Trim(std::string_view(piece).substr(0, equals)));
                    name = name.substr(name.find_last_of(" \t\n*&") + 1);
                    const auto letter = [](char c) {
                        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
                    };
                    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) ||
                        !std::ranges::all_of(name, letter))
                        continue;
                    found[name].emplace(
                        file, std::string(core::Trim(std::string_view(piece).substr(equals + 1))));
                }
            }
        }
        return found;
    }();
    return definitions;
}

/// The expression that defines the constant `name` in `file`, or none.
std::optional<std::string> DefinitionIn(const std::string& file, const std::string& name) {
    const auto named = AllDefinitions().find(name);
    if (named == AllDefinitions().end()) return std::nullopt;
    const auto in_file = named->second.find(file);
    if (in_file == named->second.end()) return std::nullopt;
    return in_file->second;
}

/// Evaluates a constant's defining expression: integers, `<<`, `*`, `/`, `+`, `-`, brackets, casts
/// as `uint64_t{...}`, and other constants, looked for in the same file first.
class Evaluator {
public:
    /// `depth` counts the constants that led to this one, which one defined by itself would not
    /// end.
    Evaluator(std::string text, std::string file, int depth = 0)
        : text_(std::move(text)), file_(std::move(file)), depth_(depth) {}

    std::optional<uint64_t> Value() {
        const auto value = Shift();
        Blanks();
        return at_ == text_.size() ? value : std::nullopt;
    }

private:
    using Operation = std::pair<std::string_view, uint64_t (*)(uint64_t, uint64_t)>;

    /// Operands of `operand`, joined from the left by any of the operations; a division by 0
    /// gives no value.
    std::optional<uint64_t> Joined(std::optional<uint64_t> (Evaluator::*operand)(),
                                   std::initializer_list<Operation> operations) {
        auto value = (this->*operand)();
        for (bool joined = true; value && joined;) {
            joined = false;
            for (const auto& [token, apply] : operations) {
                if (!Take(token)) continue;
                const auto other = (this->*operand)();
                value = other && (token != "/" || *other) ? std::optional(apply(*value, *other))
                                                          : std::nullopt;
                joined = true;
                break;
            }
        }
        return value;
    }
    std::optional<uint64_t> Shift() {
        return Joined(&Evaluator::Sum, {{"<<", [](uint64_t a, uint64_t b) { return a << b; }}});
    }
    std::optional<uint64_t> Sum() {
        return Joined(&Evaluator::Product, {{"+", [](uint64_t a, uint64_t b) { return a + b; }},
                                            {"-", [](uint64_t a, uint64_t b) { return a - b; }}});
    }
    std::optional<uint64_t> Product() {
        return Joined(&Evaluator::Term, {{"*", [](uint64_t a, uint64_t b) { return a * b; }},
                                         {"/", [](uint64_t a, uint64_t b) { return a / b; }}});
    }
    std::optional<uint64_t> Term() {
        Blanks();
        if (Take("(")) return Closed(")");
        if (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
            uint64_t value = 0;
            while (at_ < text_.size() &&
                   (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '\'')) {
                if (text_[at_] != '\'')
                    value = value * 10 + static_cast<uint64_t>(text_[at_] - '0');
                ++at_;
            }
            while (at_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[at_])))
                ++at_;  // u, ull
            return value;
        }
        std::string name;
        while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) ||
                                      text_[at_] == '_' || text_[at_] == ':'))
            name += text_[at_++];
        if (name.empty()) return std::nullopt;
        // A cast, such as uint64_t{256}, or ToInt of an enumerator.
        if (Take("{")) return Closed("}");
        if (Take("(")) return Closed(")");
        return Constant(name);
    }
    std::optional<uint64_t> Closed(const char* bracket) {
        const auto value = Shift();
        return value && Take(bracket) ? value : std::nullopt;
    }
    /// A constant, or an enumerator as `NAMED_ENUM(TUTORIAL_INDEX, int, ..., MAX = 11)` has it.
    std::optional<uint64_t> Constant(const std::string& qualified) const {
        if (depth_ > 8) return std::nullopt;
        const std::vector<std::string> parts = core::Split(qualified, "::");
        const std::string& name = parts.back();
        if (const auto definition = DefinitionIn(file_, name))
            return Evaluator(*definition, file_, depth_ + 1).Value();
        if (const auto named = AllDefinitions().find(name); named != AllDefinitions().end()) {
            const auto& [file, definition] = *named->second.begin();
            return Evaluator(definition, file, depth_ + 1).Value();
        }
        if (parts.size() < 2) return std::nullopt;
        const std::regex enumerator(R"(\b)" + parts[parts.size() - 2] + R"(\b[^;]*?\b)" + name +
                                    R"(\s*=\s*(\d+))");
        for (const auto& [file, text] : Sources()) {
            std::smatch match;
            if (text.find("NAMED_ENUM(" + parts[parts.size() - 2]) != std::string::npos &&
                std::regex_search(text, match, enumerator))
                return std::stoull(match[1].str());
        }
        return std::nullopt;
    }

    void Blanks() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    bool Take(std::string_view token) {
        Blanks();
        if (text_.compare(at_, token.size(), token) != 0) return false;
        at_ += token.size();
        return true;
    }

    std::string text_;
    std::string file_;
    size_t at_ = 0;
    int depth_;
};

/// A bound as a row of the docs may give it: "256 Mi", "21.3 Mi", "300,000" or "24".
std::vector<std::string> Forms(uint64_t value) {
    std::vector<std::string> forms{std::to_string(value)};
    std::string grouped = std::to_string(value);
    for (int at = static_cast<int>(grouped.size()) - 3; at > 0; at -= 3) grouped.insert(at, ",");
    forms.push_back(grouped);
    for (const auto& [shift, unit] : {std::pair(30, "Gi"), {20, "Mi"}, {10, "Ki"}}) {
        const uint64_t whole = value >> shift;
        if (whole == 0) continue;
        if (whole << shift == value) {
            forms.push_back(fmt::format("{} {}", whole, unit));
        } else {
            forms.push_back(fmt::format(
                "{:.1f} {}", static_cast<double>(value) / static_cast<double>(uint64_t{1} << shift),
                unit));
        }
    }
    return forms;
}

/// Whether the row gives the figure as a whole number, not as a part of a larger one.
bool Gives(const std::string& row, const std::string& figure) {
    for (size_t at = row.find(figure); at != std::string::npos; at = row.find(figure, at + 1)) {
        const auto digit = [&](size_t index) {
            return index < row.size() && std::isdigit(static_cast<unsigned char>(row[index]));
        };
        const size_t end = at + figure.size();
        const bool joined_before =
            at > 0 && (digit(at - 1) || row[at - 1] == ',' || row[at - 1] == '.');
        const bool joined_after =
            digit(end) || ((row[end] == ',' || row[end] == '.') && digit(end + 1));
        if (!joined_before && !joined_after) return true;
    }
    return false;
}

struct Named {
    std::string doc;
    int line;
    std::string name;
    std::string row;
};

/// Each constant that a row of a table of the docs names, such as `Bundle::kLoadWork`.
std::vector<Named> NamedInTables() {
    static const std::regex kConstant(R"(`((?:\w+::)*(k[A-Z]\w*))`)");
    std::vector<Named> named;
    for (const char* doc : kDocs) {
        const std::string text = core::ReadTextFile(core::SourceFolder() / doc).value_or("");
        int line = 0;
        for (const std::string& row : core::Split(text, "\n")) {
            ++line;
            if (!row.starts_with("|")) continue;
            for (std::sregex_iterator match(row.begin(), row.end(), kConstant), end; match != end;
                 ++match) {
                named.push_back({doc, line, (*match)[1].str(), row});
            }
        }
    }
    return named;
}

/// The files under src/ that define the constant. A qualified name, `Class::kName`, picks those
/// of the class; a path that the row names picks its file.
std::vector<std::string> Defining(const Named& named) {
    const std::string bare = named.name.substr(named.name.rfind(':') + 1);
    std::vector<std::string> files;
    if (const auto named = AllDefinitions().find(bare); named != AllDefinitions().end()) {
        for (const auto& [file, definition] : named->second) files.push_back(file);
    }
    const auto narrow = [&](const auto& keep) {
        std::vector<std::string> kept;
        std::ranges::copy_if(files, back_inserter(kept), keep);
        if (!kept.empty()) files = kept;
    };
    if (files.size() > 1) {
        narrow([&](const std::string& file) { return named.row.find(file) != std::string::npos; });
    }
    if (files.size() > 1 && named.name.find("::") != std::string::npos) {
        const std::vector<std::string> parts = core::Split(named.name, "::");
        const std::string& owner = parts[parts.size() - 2];
        const std::regex holder("(class|struct|namespace) " + owner + R"(\b)");
        narrow(
            [&](const std::string& file) { return std::regex_search(Sources().at(file), holder); });
    }
    return files;
}

// Each constant that a table of the docs names has the value that its row gives, as the code
// defines it; so a bound that changes fails here until its row says so.
TEST(BoundTable, GivesEachConstantAsTheCodeDefinesIt) {
    const std::vector<Named> named = NamedInTables();
    ASSERT_GT(named.size(), 40) << "the tables of the docs name fewer constants than they did";
    std::set<std::string> checked;
    for (const Named& constant : named) {
        const std::string where =
            fmt::format("{}:{}: {}", constant.doc, constant.line, constant.name);
        const std::vector<std::string> files = Defining(constant);
        if (files.size() != 1) {
            ADD_FAILURE() << where << " is defined in " << files.size()
                          << " files: name the class or the file in its row";
            continue;
        }
        const std::string bare = constant.name.substr(constant.name.rfind(':') + 1);
        const auto value = Evaluator(*DefinitionIn(files[0], bare), files[0]).Value();
        if (!value) {
            ADD_FAILURE() << where << " in " << files[0] << " is not a value that this test reads";
            continue;
        }
        const std::vector<std::string> forms = Forms(*value);
        const bool given = std::ranges::any_of(
            forms, [&](const std::string& form) { return Gives(constant.row, form); });
        EXPECT_TRUE(given) << where << " is " << fmt::format("{}", fmt::join(forms, " or "))
                           << " in " << files[0] << ", which its row does not give";
        checked.insert(constant.name);
    }
    EXPECT_GT(checked.size(), 40u);
}

}  // namespace
}  // namespace checks
