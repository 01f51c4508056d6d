// The binary form of records and of the fields of messages.
#include <typeinfo>

#include "core/error.h"
#include "net/packet/record.h"
#include "net/packet/serialize.h"

namespace NetworkLib {
namespace {

using namespace NetObjSerialize;

// The top two bits of a stored date hold its kind and the lower 62 its ticks.
constexpr int kDateKindShift = 62;
constexpr uint64_t kDateTicksMask = (uint64_t{1} << kDateKindShift) - 1;

// A local date is stored as universal ticks but keeps its local mark, so a reader gets the same
// instant in its own time zone.
int64_t DateToBinary(core::DateTime date) {
    const bool local = date.Kind() == core::DateKind::Local;
    const auto ticks = static_cast<uint64_t>((local ? date.ToUniversalTime() : date).Ticks());
    return static_cast<int64_t>(ticks | static_cast<uint64_t>(date.Kind()) << kDateKindShift);
}

core::DateTime DateFromBinary(uint64_t bits) {
    const auto ticks = static_cast<int64_t>(bits & kDateTicksMask);
    if (ticks > core::DateTime::kMaxTicks) throw core::ParseError("a date is out of range");
    const uint64_t kind = bits >> kDateKindShift;
    if (kind == 0) return core::DateTime(ticks);
    const core::DateTime universal(ticks, core::DateKind::Utc);
    // Kind 1 stays universal; 2 and 3 both become local time.
    return kind == 1 ? universal : universal.ToLocalTime();
}

/// Writes what fits. With an empty buffer it therefore only measures.
class Writer final : public MemberVisitor {
public:
    Writer(Buffer buffer, size_t& pointer) : buffer_(buffer), pointer_(pointer) {}

    void Visit(const char*, const Member& member) override { std::visit(*this, member.target()); }

    template <typename Number>
    void operator()(Number* value) {
        Put(*value);
    }
    void operator()(ObjectId* id) { PutBytes(id->bytes); }
    void operator()(PGuid* value) { PutBytes(value->guid); }
    void operator()(core::DateTime* date) { Put(DateToBinary(*date)); }
    // A nested record goes inline without a tag or length, so reading matches writing only while
    // VisitMembers visits the same members in the same order.
    void operator()(CNetObjTypeBase* record) { record->VisitMembers(*this); }

    void operator()(std::string* text) {
        const size_t length = GetUnicodeLength(*text);
        // The length prefix and the text go in together or not at all. The position moves on
        // either way: 6 bytes of text move it by 8.
        if (HasRoom(2 + length)) {
            ShortToByteArr(static_cast<int16_t>(length), buffer_, pointer_);
            StringToUnicode(*text, buffer_, pointer_ + 2);
        }
        pointer_ += 2 + length;
    }

    void operator()(const SharedMember& member) {
        CNetObjTypeBase* record = member.get(member.shared);
        // The format has no mark for an absent record, so a null one throws, even while only
        // measuring.
        if (!record) ThrowMissing("a record");
        (*this)(record);
    }

    void operator()(const ListMember& member) {
        const size_t count = member.access->size(member.list);
        if (member.kind == ListMember::Kind::Elements) {
            Put(static_cast<int16_t>(count));
        } else {
            Put(static_cast<int32_t>(count));
            // The contents of a byte array take one byte each, so the count alone gives their
            // size. Other lists are walked even when nothing fits, as their elements can differ in
            // size.
            if (!HasRoom(count)) {
                pointer_ += count;
                return;
            }
        }
        for (size_t i = 0; i < count; ++i) Visit("", member.access->at(member.list, i));
    }

private:
    bool HasRoom(size_t size) const { return Fits(buffer_.size(), pointer_, size); }

    template <typename Number>
    void Put(Number value) {
        if (HasRoom(sizeof value)) Store(value, buffer_, pointer_);
        // Moves on even when nothing was stored, which gives GetSize its total and keeps later
        // fields from landing in the gap.
        pointer_ += sizeof value;
    }

    void PutBytes(ByteSpan bytes) {
        if (HasRoom(bytes.size())) std::ranges::copy(bytes, buffer_.begin() + pointer_);
        pointer_ += bytes.size();
    }

    Buffer buffer_;
    size_t& pointer_;
};

// Mirrors Writer field by field. A number, date or ObjectId that runs past the end keeps its
// earlier value, and the position still advances.
class Reader final : public MemberVisitor {
public:
    Reader(ByteSpan buffer, size_t& pointer)
        : buffer_(buffer), pointer_(pointer), elements_left_(buffer.size()) {}

    void Visit(const char*, const Member& member) override { std::visit(*this, member.target()); }

    template <typename Number>
    void operator()(Number* value) {
        if (Has(sizeof(Number))) *value = Load<Number>(buffer_, pointer_);
        pointer_ += sizeof(Number);
    }
    void operator()(bool* value) {
        // Only the byte 1 counts as true; 2 reads as false.
        if (Has(1)) *value = buffer_[pointer_] == 1;
        ++pointer_;
    }
    void operator()(ObjectId* id) { TakeBytes(id->bytes); }
    void operator()(PGuid* value) {
        *value = {};
        TakeBytes(value->guid);
    }
    void operator()(core::DateTime* date) {
        if (Has(8)) *date = DateFromBinary(ByteArrToLong(buffer_, pointer_));
        pointer_ += 8;
    }
    void operator()(CNetObjTypeBase* record) { record->VisitMembers(*this); }

    void operator()(std::string* text) {
        if (!Has(2)) return;
        const int length = Take<int16_t>();
        // Checked before the length is used, as a negative one would move the position backwards.
        if (length < 0) throw core::ParseError("a text has a negative length");
        if (Has(length)) *text = UnicodeToString(buffer_, pointer_, length);
        pointer_ += length;
    }

    void operator()(const SharedMember& member) {
        member.reset(member.shared, false);
        (*this)(member.get(member.shared));
    }

    void operator()(const ListMember& member) {
        const bool of_bytes = member.kind != ListMember::Kind::Elements;
        if (!Has(of_bytes ? 4 : 2)) return;
        const int count = of_bytes ? Take<int32_t>() : Take<int16_t>();
        if (of_bytes && count < 0) throw core::ParseError("a byte array has a negative length");
        // Counting at least one byte per element, a count beyond the bytes left cannot be met, so
        // the list is reset instead. A negative count of elements ends here too.
        if (count < 1 || !Has(count)) {
            member.access->reset(member.list, true, 0);
            if (of_bytes) pointer_ += count;
            return;
        }
        // The budget is shared by all lists read in one ToType call, nested ones included: with a
        // 100-byte buffer, a list of 60 leaves 40, and a further list of 41 throws. This bounds
        // how far nested counts can multiply.
        if (std::cmp_greater(count, elements_left_)) throw core::ParseError("too many elements");
        elements_left_ -= count;
        member.access->reset(member.list, false, count);
        for (int i = 0; i < count; ++i) Visit("", member.access->append(member.list));
    }

private:
    bool Has(size_t size) const { return Fits(buffer_.size(), pointer_, size); }

    template <typename Number>
    Number Take() {
        Number value{};
        (*this)(&value);
        return value;
    }

    void TakeBytes(Buffer bytes) {
        if (Has(bytes.size())) std::memcpy(bytes.data(), &buffer_[pointer_], bytes.size());
        pointer_ += bytes.size();
    }

    ByteSpan buffer_;
    size_t& pointer_;
    /// An honest buffer has more bytes than all its nested arrays have elements.
    size_t elements_left_;
};

}  // namespace

void ThrowMissing(const char* what) {
    throw core::ParseError(std::string("the message lacks ") + what);
}

void CNetObjTypeBase::ToBytes(std::span<uint8_t> buff, size_t& pointer) const {
    Writer writer(buff, pointer);
    // VisitMembers is not const because Reader fills members through the same walk; Writer only
    // reads them.
    const_cast<CNetObjTypeBase*>(this)->VisitMembers(writer);
}

void CNetObjTypeBase::ToType(core::ByteSpan buff, size_t& pointer) {
    Reader reader(buff, pointer);
    VisitMembers(reader);
}

int CNetObjTypeBase::GetSize() const {
    size_t size = 0;
    ToBytes({}, size);
    return static_cast<int>(size);
}

void CNetObjTypeBase::Assign(const CNetObjTypeBase& value) {
    // Compares the exact dynamic classes, so a record of a derived class is refused as well.
    if (typeid(value) != typeid(*this))
        throw core::Error("cannot assign a record of another class");
    CopyFrom(value);
}

}  // namespace NetworkLib
