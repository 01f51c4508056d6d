/*
 * Parse turns the word table into compiled patterns, grouped by language and by kind of record.
 * The two public checks then walk the lists of the languages in force, which depend on the
 * language option at the time of the call. One masks every match in a text, the other stops at the
 * first match in a name. Both work on static lists, so Parse has to run before they can find
 * anything.
 */
#include "app/word_checker.h"

// Must come before the include: it makes the unsuffixed PCRE2 names mean the 8-bit functions,
// which fit the UTF-8 bytes of std::string.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "app/constants.h"
#include "app/options.h"
#include "core/log.h"
#include "core/text.h"
#include "data/table/table_text.h"

namespace {

// The words by which the file names its languages and its kinds of record.
constexpr char en[] = "영문";
constexpr char ko[] = "국문";
constexpr char jp[] = "일본어";
constexpr char nick[] = "닉네임";
constexpr char chat[] = "채팅";

/// A regular expression that ignores letter case and its own blanks. A malformed one never matches.
class Pattern {
public:
    explicit Pattern(std::string text) : text_(std::move(text)) {
        int error = 0;
        PCRE2_SIZE error_at = 0;
        // On a malformed pattern the compile call returns null, which Find takes as no match.
        // PCRE2_MATCH_INVALID_UTF lets a text with broken UTF-8 be searched instead of ending in
        // an error.
        code_.reset(
            pcre2_compile(Units(text_), text_.size(),
                          PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_CASELESS | PCRE2_EXTENDED,
                          &error, &error_at, nullptr),
            pcre2_code_free);
    }

    const std::string& Text() const { return text_; }

    /// The start and end of the first match at or after `from` that is not empty.
    std::optional<std::pair<size_t, size_t>> Find(const std::string& text, size_t from = 0) const {
        if (!code_) return std::nullopt;
        const std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> match(
            pcre2_match_data_create(1, nullptr), pcre2_match_data_free);
        // There is room for one pair of offsets only, so a pattern with groups returns 0 although
        // it matched. That is why only negative results count as failure. PCRE2_NOTEMPTY matters
        // to Mask, which would otherwise insert asterisks where nothing was found.
        if (pcre2_match(code_.get(), Units(text), text.size(), from, PCRE2_NOTEMPTY, match.get(),
                        nullptr) < 0) {
            return std::nullopt;
        }
        const PCRE2_SIZE* range = pcre2_get_ovector_pointer(match.get());
        return std::pair(range[0], range[1]);
    }

    /// Each match becomes as many asterisks as the pattern has characters.
    void Mask(std::string& text) const {
        const size_t stars = core::TextLength(text_);
        // The search resumes behind the asterisks just written, so they are not matched again and
        // the loop ends. The text can change length: the pattern "ba+d" has four characters and
        // turns "baaaad" into "****".
        for (auto match = Find(text); match; match = Find(text, match->first + stars)) {
            text.replace(match->first, match->second - match->first, stars, '*');
        }
    }

private:
    static PCRE2_SPTR Units(const std::string& text) {
        return reinterpret_cast<PCRE2_SPTR>(text.data());
    }

    std::string text_;
    // Shared so that copies of a Pattern can use one compiled code, which is freed with the last
    // of them.
    std::shared_ptr<pcre2_code> code_;
};

using ListsByLanguage = std::map<std::string, std::vector<Pattern>>;

// The lists are crossed on purpose, because the word files rely on it: the nickname records mask
// chat, and the chat records test nicknames.
ListsByLanguage bancontainer_Nick, bancontainer_Chat;

bool IsKorean() { return QD::OPTION::INFO::Language.Get() == QD::CONST::Lang_Korean; }

std::vector<std::string> LanguagesInForce() {
    return IsKorean() ? std::vector<std::string>{en, ko} : std::vector<std::string>{en};
}

void ReadSheet(const std::string& language, std::span<const std::string> records) {
    // Indexing creates both lists at once, so a language whose sheet was read is present in both
    // maps even if one kind has no words.
    auto& nick_list = bancontainer_Nick[language];
    auto& chat_list = bancontainer_Chat[language];
    for (const std::string& record : records) {
        auto fields = core::Split(record, QD::CONST::FieldSplitterStr);
        // The first field names the kind of record and the others are its words. A field that
        // names both kinds counts as nickname, and one that names neither is skipped.
        const bool is_nick = core::Contains(fields[0], nick);
        if (!is_nick && !core::Contains(fields[0], chat)) continue;
        for (std::string& word : std::span(fields).subspan(1)) {
            // Removes these characters before the word is compiled, so "a|b" becomes "ab" and not
            // a choice of two. Others, such as "." and "+", keep their meaning in the expression.
            std::erase_if(word, [](char letter) {
                return core::Contains("*[]\\|/", {&letter, 1});
            });
            if (!word.empty()) (is_nick ? nick_list : chat_list).emplace_back(word);
        }
    }
}

}  // namespace

void CiWordChecker::Parse(std::string_view text) {
    bancontainer_Nick.clear();
    bancontainer_Chat.clear();
    for (const auto& records : PVPServer::SplitSheets(text)) {
        for (const char* language : {en, ko, jp}) {
            // A sheet belongs to the language with which its first record begins. Sheets of other
            // titles are ignored, and several sheets of one language add to the same lists.
            if (records[0].starts_with(language)) {
                ReadSheet(language, std::span(records).subspan(1));
            }
        }
    }
}

std::string CiWordChecker::GetReplacedWord_Normal(std::string origin) {
    for (const std::string& language : LanguagesInForce()) {
        if (!bancontainer_Nick.contains(language)) continue;
        // The patterns work on the same string in turn, so each sees the asterisks left by those
        // before it.
        for (const Pattern& pattern : bancontainer_Nick.at(language)) pattern.Mask(origin);
    }
    return origin;
}

std::optional<std::string> CiWordChecker::isEnableWord_Nick(const std::string& origin) {
    for (const std::string& language : LanguagesInForce()) {
        if (!bancontainer_Chat.contains(language)) {
            core::LogDebug("{}에 해당하는 금칙어 리스트가 없음", IsKorean() ? ko : "");
            break;
        }
        for (const Pattern& pattern : bancontainer_Chat.at(language)) {
            // Returns the word as ReadSheet stored it, without the characters removed there, and
            // not the part of the name that matched.
            if (pattern.Find(origin)) return pattern.Text();
        }
    }
    return std::nullopt;
}
