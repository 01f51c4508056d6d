#include "net/packet/json_form.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include <charconv>

#include "core/error.h"
#include "core/format.h"
#include "core/json_bounds.h"
#include "core/text.h"
#include "net/packet/packet_unit.h"

namespace NetworkLib {
namespace {

using nlohmann::json;

constexpr int kMaxDepth = 100;

/// The key that holds a field's value in the `ReplayFields` form; none for a record.
struct ValueKey {
    template <typename Integer>
    const char* operator()(Integer*) const {
        return "n";
    }
    const char* operator()(bool*) const { return "b"; }
    const char* operator()(float*) const { return "f"; }
    const char* operator()(std::string*) const { return "str"; }
    const char* operator()(core::DateTime*) const { return "time"; }
    const char* operator()(PGuid*) const { return "guid"; }
    const char* operator()(CNetObjTypeBase*) const { return nullptr; }
    const char* operator()(const SharedMember&) const { return nullptr; }
    const char* operator()(const ListMember& list) const {
        if (list.kind == ListMember::Kind::Elements) return "array";
        return list.kind == ListMember::Kind::Bytes ? "bytes" : "sbytes";
    }
};

/// Goes through a record's members and then, for a message, those of its header, which are bare
/// values in every form. `wrapped` is the codec's switch for that.
void VisitWithHeader(CNetObjTypeBase& record, MemberVisitor& visitor, bool& wrapped) {
    record.VisitMembers(visitor);
    if (auto* message = dynamic_cast<CPacketUnit*>(&record)) {
        const bool was_wrapped = std::exchange(wrapped, false);
        visitor.Visit("packetSequence", Member::Of(message->packetSequence));
        visitor.Visit("packetGameTime", Member::Of(message->packetGameTime));
        visitor.Visit("sError", Member::Of(message->sError));
        wrapped = was_wrapped;
    }
}

/// Between wire order and text order; it is its own inverse.
core::Bytes SwapGuidGroups(core::ByteSpan wire) {
    core::Bytes bytes(wire.begin(), wire.end());
    for (const auto& [from, to] : {std::pair(0, 4), std::pair(4, 6), std::pair(6, 8)}) {
        std::reverse(bytes.begin() + from, bytes.begin() + to);
    }
    return bytes;
}

std::string IsoDate(core::DateTime date) {
    std::string text = date.ToString("yyyy-MM-ddTHH:mm:ss");
    if (date.Ticks() % core::kTicksPerSecond != 0) text += date.ToString(".fffffff");
    if (date.Kind() == core::DateKind::Utc) return text + "Z";
    if (date.Kind() == core::DateKind::Unspecified) return text;
    const core::TimeSpan offset = date - date.ToUniversalTime();
    return text + fmt::format("{}{:02}:{:02}", offset.ticks < 0 ? '-' : '+',
                              std::abs(offset.Hours()), std::abs(offset.Minutes()));
}

/// Reads either form's dates.
std::optional<core::DateTime> ParseDate(const std::string& text) {
    const auto fields = core::Split(text, "/");
    if (fields.size() != 3 || fields[0].size() > 2 || fields[2].size() < 4) {
        return core::DateTime::TryParse(text);
    }
    return core::DateTime::TryParse(fmt::format("{}-{}-{}{}", fields[2].substr(0, 4), fields[0],
                                                fields[1], fields[2].substr(4)));
}

/// Hand-written, because peers are used to its escapes, number forms and member order.
class Writer final : public MemberVisitor {
public:
    explicit Writer(JsonForm form) : form_(form), wrapped_(form == JsonForm::ReplayFields) {}

    std::string text;

    void Visit(const char* name, const Member& member) override {
        Separate();
        Key(name);
        Write(member);
    }

    template <std::integral Integer>
    void operator()(Integer* value) {
        text += std::to_string(*value);
    }
    void operator()(bool* value) { text += *value ? "true" : "false"; }
    // As few digits as read back to the same float, so that a replay is exact.
    void operator()(float* value) { Real(*value, fmt::format("{}", *value)); }
    void operator()(double* value) { Real(*value, core::ToString(*value)); }
    void operator()(std::string* value) { Quote(*value); }
    void operator()(ObjectId* id) { text += ObjectIdConverter::WriteJson(*id); }
    void operator()(core::DateTime* date) {
        Quote(form_ == JsonForm::Lobby ? date->ToString("MM/dd/yyyy HH:mm:ss") : IsoDate(*date));
    }
    void operator()(PGuid* value) {
        std::string digits = core::ToHex(SwapGuidGroups(value->guid));
        for (const int at : {20, 16, 12, 8}) digits.insert(at, "-");
        Quote(digits);
    }

    void operator()(CNetObjTypeBase* record) {
        if (!record) {
            text += "null";
            return;
        }
        Open('{');
        VisitWithHeader(*record, *this, wrapped_);
        Close('}');
    }
    void operator()(const SharedMember& member) { (*this)(member.get(member.shared)); }

    void operator()(const ListMember& member) {
        if (member.access->is_null(member.list)) {
            text += "null";
            return;
        }
        Open('[');
        for (size_t i = 0; i < member.access->size(member.list); ++i) {
            Separate();
            Write(member.access->at(member.list, i), member.kind == ListMember::Kind::Elements);
        }
        Close(']');
    }

private:
    void Write(const Member& member, bool is_field = true) {
        const char* key = wrapped_ && is_field ? std::visit(ValueKey{}, member.target()) : nullptr;
        if (key) {
            Open('{');
            Key(key);
        }
        std::visit(*this, member.target());
        if (key) Close('}');
    }

    void Open(char bracket) {
        if (++depth_ > kMaxDepth) throw core::Error("a message is nested too deeply");
        text += bracket;
    }
    void Close(char bracket) {
        --depth_;
        text += bracket;
    }
    void Separate() {
        if (text.back() != '{' && text.back() != '[') text += ',';
    }
    void Key(const char* name) { text.append("\"").append(name).append("\":"); }

    // JSON has no infinities, and one bad number should not make the whole text unreadable.
    void Real(double value, const std::string& digits) {
        text += std::isfinite(value) ? digits : "0";
        if (!std::isfinite(value) || digits.find_first_of(".eE") == std::string::npos) text += ".0";
    }

    void Quote(std::string_view value) {
        constexpr std::u16string_view kEscaped = u"\"\\\n\r\t\f\b";
        constexpr std::string_view kEscapes = "\"\\nrtfb";
        text += '"';
        for (const char16_t unit : core::ToUtf16(value)) {
            if (const size_t at = kEscaped.find(unit); at != std::u16string_view::npos) {
                text += {'\\', kEscapes[at]};
            } else if (unit < 0x20 || unit > 0x7E) {
                text += fmt::format("\\u{:04X}", static_cast<unsigned>(unit));
            } else {
                text += static_cast<char>(unit);
            }
        }
        text += '"';
    }

    JsonForm form_;
    bool wrapped_;
    int depth_ = 0;
};

/// A document's member of that name, or null.
const json* MemberOf(const json& object, const char* name) {
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

/// A JSON text read in one pass into one array of small values, each container's members or
/// elements chained by index, with the strings and keys aside. A lobby entry of 25,000 records
/// builds and frees it in a fraction of the time that a document of maps takes, which allocates for
/// every member, and each value takes 32 bytes.
class FlatJson {
public:
    static constexpr uint32_t kNone = 0;

    struct Value {
        enum class Kind : uint8_t { Null, Boolean, Integer, Unsigned, Real, String, Object, Array };

        bool is_null() const { return kind == Kind::Null; }
        bool is_boolean() const { return kind == Kind::Boolean; }
        bool is_number_unsigned() const { return kind == Kind::Unsigned; }
        bool is_number_integer() const { return kind == Kind::Integer || kind == Kind::Unsigned; }
        bool is_number() const { return is_number_integer() || kind == Kind::Real; }
        bool is_string() const { return kind == Kind::String; }
        bool is_object() const { return kind == Kind::Object; }
        bool is_array() const { return kind == Kind::Array; }
        size_t size() const { return count; }

        template <typename T>
        T get() const {
            if constexpr (std::is_same_v<T, bool>) {
                return number.integer != 0;
            } else if (kind == Kind::Unsigned) {
                return static_cast<T>(number.unsigned_value);
            } else if (kind == Kind::Integer) {
                return static_cast<T>(number.integer);
            } else {
                return static_cast<T>(number.real);
            }
        }

        Kind kind = Kind::Null;
        /// Members or elements.
        uint32_t count = 0;
        /// Indices in the values, `kNone` for none: the root is no one's member.
        uint32_t first = kNone, next = kNone;
        /// Indices in the strings: its name in the object that holds it, and a string's text.
        uint32_t key = kNone, text = kNone;
        union {
            int64_t integer;
            uint64_t unsigned_value;
            double real;
        } number{};
    };

    /// Throws `core::ParseError` for malformed text. `values` is what `core::MeasureJson` counted.
    FlatJson(std::string_view text, size_t values);

    const Value& Root() const { return values_.front(); }
    const Value& At(uint32_t index) const { return values_[index]; }
    const std::string& String(uint32_t index) const { return strings_[index]; }

private:
    friend class FlatParser;
    std::vector<Value> values_;
    /// Unescaped; the first is empty, for `kNone`.
    std::vector<std::string> strings_{1};
};

/// Reads a JSON text into a `FlatJson`, as strictly as the standard has it: no comments, trailing
/// commas or unescaped control characters, and strings of well-formed UTF-8. A number without a
/// fraction or exponent is an integer where 64 bits hold it; otherwise, and beyond them, a double.
/// The depth is bounded before, so that nothing here needs to bound it.
class FlatParser {
public:
    FlatParser(FlatJson& tree, std::string_view text) : tree_(tree), text_(text) {}

    void Parse() {
        // A byte order mark may open the text, as the document reader takes it.
        if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
        Value();
        while (!filling_.empty()) {
            Blanks();
            Filling& open = filling_.back();
            const bool object = tree_.values_[open.index].is_object();
            if (Take(object ? '}' : ']')) {
                filling_.pop_back();
                continue;
            }
            if (open.last != FlatJson::kNone) Expect(',');
            if (object) {
                Blanks();
                Expect('"');
                key_ = Keep(String());
                Blanks();
                Expect(':');
            }
            Value();
        }
        Blanks();
        if (at_ != text_.size()) Fail();
    }

private:
    using Kind = FlatJson::Value::Kind;

    /// A container being filled, and its last member or element so far.
    struct Filling {
        uint32_t index, last = FlatJson::kNone;
    };

    [[noreturn]] static void Fail() { throw core::ParseError("the text is not JSON"); }

    void Blanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }
    bool Take(char letter) {
        if (at_ == text_.size() || text_[at_] != letter) return false;
        ++at_;
        return true;
    }
    void Expect(char letter) {
        if (!Take(letter)) Fail();
    }
    void Word(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) Fail();
        at_ += word.size();
    }

    /// A value, or the opening of a container whose members or elements follow.
    void Value() {
        Blanks();
        if (at_ == text_.size()) Fail();
        switch (text_[at_]) {
            case '{':
            case '[': {
                const Kind kind = text_[at_++] == '{' ? Kind::Object : Kind::Array;
                Add(kind);
                filling_.push_back({static_cast<uint32_t>(tree_.values_.size() - 1)});
                return;
            }
            case '"': {
                ++at_;
                const uint32_t text = Keep(String());
                Add(Kind::String).text = text;
                return;
            }
            case 't': Word("true"), Add(Kind::Boolean).number.integer = 1; return;
            case 'f': Word("false"), Add(Kind::Boolean).number.integer = 0; return;
            case 'n': Word("null"), Add(Kind::Null); return;
            default: Number();
        }
    }

    void Number() {
        const size_t begin = at_;
        Take('-');
        if (!Take('0')) {
            if (!Digits()) Fail();
        }
        bool integer = true;
        if (Take('.')) {
            integer = false;
            if (!Digits()) Fail();
        }
        if (Take('e') || Take('E')) {
            integer = false;
            if (!Take('+')) Take('-');
            if (!Digits()) Fail();
        }
        const char* first = text_.data() + begin;
        const char* last = text_.data() + at_;
        if (integer && *first == '-') {
            int64_t value = 0;
            if (std::from_chars(first, last, value).ec == std::errc()) {
                Add(Kind::Integer).number.integer = value;
                return;
            }
        } else if (integer) {
            uint64_t value = 0;
            if (std::from_chars(first, last, value).ec == std::errc()) {
                Add(Kind::Unsigned).number.unsigned_value = value;
                return;
            }
        }
        double value = 0;
        const auto [end, error] = std::from_chars(first, last, value);
        if (error == std::errc::result_out_of_range) {
            // Too small for a double, it is 0; too large, no number.
            if (Magnitude(std::string_view(first, static_cast<size_t>(last - first))) > 0) Fail();
            value = *first == '-' ? -0.0 : 0.0;
        } else if (error != std::errc() || end != last) {
            Fail();
        }
        Add(Kind::Real).number.real = value;
    }
    /// The power of ten of a well-formed number's first significant digit, as far as it tells a
    /// number too large for a double from one too small: "1234e-2" gives 1, "0.05" -2.
    static int64_t Magnitude(std::string_view number) {
        const size_t marker = number.find_first_of("eE");
        const std::string_view digits = number.substr(0, marker);
        const size_t point = std::min(digits.find('.'), digits.size());
        const size_t significant = digits.find_first_of("123456789");
        if (significant == std::string_view::npos) return 0;
        int64_t magnitude = significant < point ? static_cast<int64_t>(point - significant) - 1
                                                : -static_cast<int64_t>(significant - point);
        if (marker != std::string_view::npos) {
            // The exponent's own digits may be more than any integer holds; past a billion it
            // decides alone.
            int64_t exponent = 0;
            const bool negative = number[marker + 1] == '-';
            for (const char digit : number.substr(marker + 1)) {
                if (digit >= '0' && digit <= '9')
                    exponent = std::min<int64_t>(exponent * 10 + (digit - '0'), 1'000'000'000);
            }
            magnitude += negative ? -exponent : exponent;
        }
        return magnitude;
    }
    bool Digits() {
        const size_t begin = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
        return at_ > begin;
    }

    /// After the opening quote, up to and past the closing one.
    std::string String() {
        std::string text;
        for (;;) {
            const size_t run = at_;
            while (at_ < text_.size() && text_[at_] != '"' && text_[at_] != '\\' &&
                   static_cast<unsigned char>(text_[at_]) >= 0x20 &&
                   static_cast<unsigned char>(text_[at_]) < 0x80)
                ++at_;
            text.append(text_.substr(run, at_ - run));
            if (at_ == text_.size()) Fail();
            const auto letter = static_cast<unsigned char>(text_[at_]);
            if (letter == '"') {
                ++at_;
                return text;
            }
            if (letter < 0x20) Fail();
            if (letter == '\\') {
                ++at_;
                Escape(text);
            } else {
                Utf8(text);
            }
        }
    }

    void Escape(std::string& text) {
        if (at_ == text_.size()) Fail();
        const char letter = text_[at_++];
        constexpr std::string_view kLetters = "\"\\/bfnrt";
        constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
        if (const size_t found = kLetters.find(letter); found != std::string_view::npos) {
            text += kMeanings[found];
            return;
        }
        if (letter != 'u') Fail();
        char32_t code = Hex4();
        if (code >= 0xD800 && code <= 0xDBFF) {
            // A high surrogate takes the low one that has to follow it.
            Expect('\\');
            Expect('u');
            const char32_t low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF) Fail();
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            Fail();
        }
        AppendUtf8(text, code);
    }
    char32_t Hex4() {
        if (text_.size() - at_ < 4) Fail();
        char32_t code = 0;
        for (int digit = 0; digit < 4; ++digit) {
            const char letter = text_[at_++];
            const int value = letter >= '0' && letter <= '9'   ? letter - '0'
                              : letter >= 'a' && letter <= 'f' ? letter - 'a' + 10
                              : letter >= 'A' && letter <= 'F' ? letter - 'A' + 10
                                                               : -1;
            if (value < 0) Fail();
            code = code * 16 + static_cast<char32_t>(value);
        }
        return code;
    }
    static void AppendUtf8(std::string& text, char32_t code) {
        const auto byte = [](char32_t value) { return static_cast<char>(value); };
        if (code < 0x80) {
            text += byte(code);
        } else if (code < 0x800) {
            text += {byte(0xC0 | (code >> 6)), byte(0x80 | (code & 0x3F))};
        } else if (code < 0x10000) {
            text += {byte(0xE0 | (code >> 12)), byte(0x80 | ((code >> 6) & 0x3F)),
                     byte(0x80 | (code & 0x3F))};
        } else {
            text += {byte(0xF0 | (code >> 18)), byte(0x80 | ((code >> 12) & 0x3F)),
                     byte(0x80 | ((code >> 6) & 0x3F)), byte(0x80 | (code & 0x3F))};
        }
    }
    /// One character of well-formed UTF-8: no overlong form, surrogate or code past U+10FFFF.
    void Utf8(std::string& text) {
        const auto lead = static_cast<unsigned char>(text_[at_]);
        // The range of the second byte, which rules out what is not well formed; the others are
        // 80 to BF.
        int continuations = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            continuations = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            continuations = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            continuations = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            Fail();
        }
        if (text_.size() - at_ <= static_cast<size_t>(continuations)) Fail();
        for (int next = 1; next <= continuations; ++next) {
            const auto byte = static_cast<unsigned char>(text_[at_ + next]);
            if (byte < (next == 1 ? low : 0x80) || byte > (next == 1 ? high : 0xBF)) Fail();
        }
        text.append(text_.substr(at_, static_cast<size_t>(continuations) + 1));
        at_ += static_cast<size_t>(continuations) + 1;
    }

    uint32_t Keep(std::string text) {
        tree_.strings_.push_back(std::move(text));
        return static_cast<uint32_t>(tree_.strings_.size() - 1);
    }

    FlatJson::Value& Add(Kind kind) {
        std::vector<FlatJson::Value>& values = tree_.values_;
        const auto index = static_cast<uint32_t>(values.size());
        FlatJson::Value& value = values.emplace_back();
        value.kind = kind;
        if (!filling_.empty()) {
            Filling& parent = filling_.back();
            FlatJson::Value& container = values[parent.index];
            if (container.is_object()) value.key = std::exchange(key_, FlatJson::kNone);
            (parent.last != FlatJson::kNone ? values[parent.last].next : container.first) = index;
            parent.last = index;
            ++container.count;
        }
        return value;
    }

    FlatJson& tree_;
    std::string_view text_;
    size_t at_ = 0;
    std::vector<Filling> filling_;
    uint32_t key_ = FlatJson::kNone;
};

static_assert(sizeof(FlatJson::Value) == 32);

FlatJson::FlatJson(std::string_view text, size_t values) {
    // The root and every value that the measure counted, so that none moves as more come.
    values_.reserve(values + 1);
    FlatParser(*this, text).Parse();
}

/// The last member of that name, as a document keeps the last of a key given twice.
const FlatJson::Value* MemberOf(const FlatJson& tree, const FlatJson::Value& object,
                                const char* name) {
    const FlatJson::Value* found = nullptr;
    for (uint32_t at = object.first; at != FlatJson::kNone; at = tree.At(at).next) {
        if (tree.String(tree.At(at).key) == name) found = &tree.At(at);
    }
    return found;
}

/// Fills a record from a document, `json`, or from a `FlatJson`.
template <typename Document>
class Reader final : public MemberVisitor {
    static constexpr bool kFlat = std::is_same_v<Document, FlatJson>;
    using Value = std::conditional_t<kFlat, FlatJson::Value, json>;

public:
    Reader(const Document& document, const Value& root, JsonForm form, NullRecords nulls)
        : document_(document),
          value_(&root),
          wrapped_(form == JsonForm::ReplayFields),
          nulls_(nulls) {}

    void Visit(const char* name, const Member& member) override {
        const Value* found = Find(*value_, name);
        if (!found) return;
        name_ = name;
        Read(*found, member);
    }

    template <std::integral Integer>
    void operator()(Integer* into) {
        Require(value_->is_number_unsigned()
                    ? std::in_range<Integer>(value_->template get<uint64_t>())
                    : value_->is_number_integer() &&
                          std::in_range<Integer>(value_->template get<int64_t>()));
        *into = value_->template get<Integer>();
    }
    template <std::floating_point Real>
    void operator()(Real* into) {
        Require(value_->is_number() && std::isfinite(value_->template get<Real>()));
        *into = value_->template get<Real>();
    }
    void operator()(bool* into) {
        Require(value_->is_boolean());
        *into = value_->template get<bool>();
    }
    void operator()(std::string* into) { *into = value_->is_null() ? "" : Text(); }
    void operator()(ObjectId* into) {
        *into = ObjectId::Parse(value_->is_string() ? Text() : std::string());
    }
    void operator()(core::DateTime* into) {
        const auto date = ParseDate(Text());
        Require(date.has_value());
        *into = *date;
    }
    void operator()(PGuid* into) {
        const auto bytes = core::FromHex(core::Replace(Text(), "-", ""));
        Require(bytes && bytes->size() == into->guid.size());
        std::ranges::copy(SwapGuidGroups(*bytes), into->guid.begin());
    }

    void operator()(CNetObjTypeBase* record) {
        Require(value_->is_object());
        VisitWithHeader(*record, *this, wrapped_);
    }
    void operator()(const SharedMember& member) {
        // Binary arrays have no empty slots.
        member.reset(member.shared, value_->is_null() && !wrapped_);
        if (CNetObjTypeBase* record = member.get(member.shared)) (*this)(record);
    }
    void operator()(const ListMember& member) {
        Require(value_->is_null() || value_->is_array());
        member.access->reset(member.list, value_->is_null(), value_->size());
        const bool elements = member.kind == ListMember::Kind::Elements;
        if constexpr (kFlat) {
            for (uint32_t at = value_->first; at != FlatJson::kNone; at = document_.At(at).next)
                Read(document_.At(at), member.access->append(member.list), elements);
        } else {
            for (const json& element : *value_)
                Read(element, member.access->append(member.list), elements);
        }
        if (nulls_ == NullRecords::Drop && member.kind == ListMember::Kind::Elements &&
            !member.keeps_null_records)
            member.access->drop_null_records(member.list);
    }

private:
    const Value* Find(const Value& object, const char* name) const {
        if constexpr (kFlat) {
            return MemberOf(document_, object, name);
        } else {
            return MemberOf(object, name);
        }
    }

    void Read(const Value& value, const Member& member, bool is_field = true) {
        const Value* inner = &value;
        if (const char* key =
                wrapped_ && is_field ? std::visit(ValueKey{}, member.target()) : nullptr) {
            Require(value.is_object());
            inner = Find(value, key);
            if (!inner) return;
        }
        const Value* outer = std::exchange(value_, inner);
        std::visit(*this, member.target());
        value_ = outer;
    }

    const std::string& Text() const {
        Require(value_->is_string());
        if constexpr (kFlat) {
            return document_.String(value_->text);
        } else {
            return value_->template get_ref<const std::string&>();
        }
    }

    // The value stays out of the error: it may be a token.
    void Require(bool fits) const {
        if (!fits) throw core::ParseError(fmt::format("the JSON value does not fit {}", name_));
    }

    const Document& document_;
    const Value* value_;
    bool wrapped_;
    NullRecords nulls_;
    const char* name_ = "a message";
};

}  // namespace

std::string WriteJson(const CNetObjTypeBase& value, JsonForm form) {
    Writer writer(form);
    writer(const_cast<CNetObjTypeBase*>(&value));
    return std::move(writer.text);
}

namespace {

/// How many values the text holds. Measured on the text, because with a callback the parser takes
/// quadratic time over a long array of objects, and a small hostile text would stall it for hours.
size_t MeasureBounded(std::string_view text, size_t max_values) {
    core::JsonTally tally;
    switch (core::MeasureJson(text, {.depth = kMaxDepth, .values = max_values}, tally)) {
        case core::JsonExcess::Depth: throw core::ParseError("the JSON text is nested too deeply");
        case core::JsonExcess::Values:
            throw core::ParseError("the JSON text holds too many values");
        case core::JsonExcess::None: break;
    }
    return tally.values;
}

}  // namespace

json ParseJson(std::string_view text, size_t max_values) {
    MeasureBounded(text, max_values);
    json value = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) throw core::ParseError("the text is not JSON");
    return value;
}

void ReadJson(const json& object, CNetObjTypeBase& into, JsonForm form, NullRecords nulls) {
    Reader<json>(object, object, form, nulls)(&into);
}

void ReadJsonText(std::string_view text, CNetObjTypeBase& into, JsonForm form, NullRecords nulls) {
    const FlatJson document(text, MeasureBounded(text, kMaxMessageValues));
    Reader<FlatJson>(document, document.Root(), form, nulls)(&into);
}

ObjectId ObjectIdConverter::ReadJson(const json& token) {
    return ObjectId::Parse(token.is_string() ? token.get<std::string>() : "");
}

}  // namespace NetworkLib
