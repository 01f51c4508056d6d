#include "net/packet/json_form.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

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

class Reader final : public MemberVisitor {
public:
    Reader(const json& root, JsonForm form, NullRecords nulls)
        : value_(&root), wrapped_(form == JsonForm::ReplayFields), nulls_(nulls) {}

    void Visit(const char* name, const Member& member) override {
        const auto found = value_->find(name);
        if (found == value_->end()) return;
        name_ = name;
        Read(*found, member);
    }

    template <std::integral Integer>
    void operator()(Integer* into) {
        Require(value_->is_number_unsigned() ? std::in_range<Integer>(value_->get<uint64_t>())
                                             : value_->is_number_integer() &&
                                                   std::in_range<Integer>(value_->get<int64_t>()));
        *into = value_->get<Integer>();
    }
    template <std::floating_point Real>
    void operator()(Real* into) {
        Require(value_->is_number() && std::isfinite(value_->get<Real>()));
        *into = value_->get<Real>();
    }
    void operator()(bool* into) {
        Require(value_->is_boolean());
        *into = value_->get<bool>();
    }
    void operator()(std::string* into) { *into = value_->is_null() ? "" : Text(); }
    void operator()(ObjectId* into) { *into = ObjectIdConverter::ReadJson(*value_); }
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
        for (const json& element : *value_) {
            Read(element, member.access->append(member.list),
                 member.kind == ListMember::Kind::Elements);
        }
        if (nulls_ == NullRecords::Drop && member.kind == ListMember::Kind::Elements &&
            !member.keeps_null_records)
            member.access->drop_null_records(member.list);
    }

private:
    void Read(const json& value, const Member& member, bool is_field = true) {
        const json* inner = &value;
        if (const char* key =
                wrapped_ && is_field ? std::visit(ValueKey{}, member.target()) : nullptr) {
            Require(value.is_object());
            const auto found = value.find(key);
            if (found == value.end()) return;
            inner = &*found;
        }
        const json* outer = std::exchange(value_, inner);
        std::visit(*this, member.target());
        value_ = outer;
    }

    const std::string& Text() const {
        Require(value_->is_string());
        return value_->get_ref<const std::string&>();
    }

    // The value stays out of the error: it may be a token.
    void Require(bool fits) const {
        if (!fits) throw core::ParseError(fmt::format("the JSON value does not fit {}", name_));
    }

    const json* value_;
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

json ParseJson(std::string_view text, size_t max_values) {
    // Measured on the text, because with a callback the parser takes quadratic time over a long
    // array of objects, and a small hostile text would stall it for hours.
    switch (core::MeasureJson(text, {.depth = kMaxDepth, .values = max_values})) {
        case core::JsonExcess::Depth: throw core::ParseError("the JSON text is nested too deeply");
        case core::JsonExcess::Values:
            throw core::ParseError("the JSON text holds too many values");
        case core::JsonExcess::None: break;
    }
    json value = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) throw core::ParseError("the text is not JSON");
    return value;
}

void ReadJson(const json& object, CNetObjTypeBase& into, JsonForm form, NullRecords nulls) {
    Reader(object, form, nulls)(&into);
}

void ReadJsonText(std::string_view text, CNetObjTypeBase& into, JsonForm form, NullRecords nulls) {
    ReadJson(ParseJson(text, kMaxMessageValues), into, form, nulls);
}

ObjectId ObjectIdConverter::ReadJson(const json& token) {
    return ObjectId::Parse(token.is_string() ? token.get<std::string>() : "");
}

}  // namespace NetworkLib
