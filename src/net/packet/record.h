// The base of every record and message: one list of members drives the binary codec and both JSON
// forms.
#pragma once

#include <span>
#include <variant>

#include "core/bytes.h"
#include "core/for_each.h"
#include "net/packet/fields.h"

namespace NetworkLib {

class Member;

/// What a codec does with each member, in wire order.
class MemberVisitor {
public:
    virtual void Visit(const char* name, const Member& member) = 0;

protected:
    ~MemberVisitor() = default;
};

class CNetObjTypeBase {
public:
    virtual ~CNetObjTypeBase() = default;

    /// Written by `NET_RECORD` or `NET_MESSAGE`. The visitor decides whether it reads or writes.
    virtual void VisitMembers(MemberVisitor&) {}

    /// A field that does not fit is not written, but `pointer` still moves past it.
    void ToBytes(std::span<uint8_t> buff, size_t& pointer) const;
    /// A field that is cut off keeps its value. Throws `core::ParseError` for a negative length.
    void ToType(core::ByteSpan buff, size_t& pointer);
    int GetSize() const;
    /// Copies the members of a record of the same class; arrays go on sharing their records.
    /// Throws `core::Error` for another class.
    void Assign(const CNetObjTypeBase& value);

protected:
    CNetObjTypeBase() = default;
    CNetObjTypeBase(const CNetObjTypeBase&) = default;
    CNetObjTypeBase& operator=(const CNetObjTypeBase&) = default;

private:
    virtual void CopyFrom(const CNetObjTypeBase&) {}
};

/// A `Shared<T>`, seen without its `T`.
struct SharedMember {
    void* shared;
    CNetObjTypeBase* (*get)(void* shared);
    /// Makes it a new record, or null.
    void (*reset)(void* shared, bool null);
};

/// A `List<T>`, seen without its `T`.
struct ListMember {
    enum class Kind { Elements, Bytes, SignedBytes };
    struct Access {
        bool (*is_null)(void* list);
        size_t (*size)(void* list);
        /// Makes it empty, or null.
        void (*reset)(void* list, bool null, size_t capacity);
        Member (*at)(void* list, size_t index);
        Member (*append)(void* list);
        /// Removes the null records, keeping the order of the others.
        void (*drop_null_records)(void* list);
    };

    void* list;
    const Access* access;
    Kind kind;
    /// A `Slots`, whose null records are empty places.
    bool keeps_null_records = false;
};

/// Refers to one member of a record or one element of a list, so that a codec is written once for
/// all messages and not instantiated for each.
class Member {
public:
    using Target =
        std::variant<bool*, uint8_t*, int8_t*, int16_t*, uint16_t*, int32_t*, uint32_t*, int64_t*,
                     uint64_t*, float*, double*, std::string*, ObjectId*, core::DateTime*, PGuid*,
                     CNetObjTypeBase*, SharedMember, ListMember>;

    template <typename T>
    static Member Of(T& value) {
        if constexpr (std::is_enum_v<T>) {
            return Member(reinterpret_cast<std::underlying_type_t<T>*>(&value));
        } else if constexpr (std::is_base_of_v<CNetObjTypeBase, T>) {
            return Member(static_cast<CNetObjTypeBase*>(&value));
        } else if constexpr (requires { typename T::Element; }) {
            Member member =
                OfList(value, std::is_same_v<T, PByteArray>    ? ListMember::Kind::Bytes
                              : std::is_same_v<T, PSByteArray> ? ListMember::Kind::SignedBytes
                                                               : ListMember::Kind::Elements);
            std::get<ListMember>(member.target_).keeps_null_records = requires {
                T::kKeepsNullRecords;
            };
            return member;
        } else {
            return Member(&value);
        }
    }

    template <typename T>
    static Member Of(Shared<T>& record) {
        return Member(SharedMember{
            &record, [](void* p) -> CNetObjTypeBase* { return static_cast<Shared<T>*>(p)->get(); },
            [](void* p, bool null) { *static_cast<Shared<T>*>(p) = null ? nullptr : New<T>(); }});
    }

    const Target& target() const { return target_; }

private:
    explicit Member(Target target) : target_(target) {}

    template <typename T>
    static Member OfList(List<T>& list, ListMember::Kind kind) {
        static constexpr ListMember::Access kAccess{
            [](void* p) { return static_cast<List<T>*>(p)->IsNull(); },
            [](void* p) { return static_cast<List<T>*>(p)->size(); },
            [](void* p, bool null, size_t capacity) {
                (*static_cast<List<T>*>(p) = null ? List<T>(nullptr) : List<T>()).reserve(capacity);
            },
            [](void* p, size_t index) { return Of((*static_cast<List<T>*>(p))[index]); },
            [](void* p) { return Of(static_cast<List<T>*>(p)->emplace_back()); },
            [](void* p) {
                if constexpr (std::is_base_of_v<CNetObjTypeBase, T>)
                    std::erase(*static_cast<List<T>*>(p), nullptr);
            }};
        return Member(ListMember{&list, &kAccess, kind});
    }

    Target target_;
};

}  // namespace NetworkLib

#define NET_VISIT_MEMBER(member) visitor.Visit(#member, ::NetworkLib::Member::Of(member));

/// Names a record's class and lists its members in wire order, inherited ones included.
#define NET_RECORD(Type, ...)                                                           \
    void CopyFrom(const ::NetworkLib::CNetObjTypeBase& value) override {                \
        *this = static_cast<const Type&>(value);                                        \
    }                                                                                   \
    void VisitMembers([[maybe_unused]] ::NetworkLib::MemberVisitor& visitor) override { \
        FOR_EACH(NET_VISIT_MEMBER, __VA_ARGS__)                                         \
    }                                                                                   \
    static_assert(true)
