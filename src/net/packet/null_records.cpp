/*
 * Strips null records out of a decoded message, in place and at every depth. One visitor handles
 * all shapes of member: it goes down through records and list elements by visiting itself again,
 * and passes over plain values.
 */
#include "net/packet/record.h"

namespace NetworkLib {
namespace {

/// Walks a decoded tree of records, which has no cycles, from the message down.
class NullRecordDropper final : public MemberVisitor {
public:
    void Visit(const char*, const Member& member) override { std::visit(*this, member.target()); }

    void operator()(auto*) {}
    void operator()(CNetObjTypeBase* record) {
        if (record) record->VisitMembers(*this);
    }
    void operator()(const SharedMember& member) { (*this)(member.get(member.shared)); }
    void operator()(const ListMember& member) {
        if (member.kind != ListMember::Kind::Elements) return;
        // Comes before the loop, whose `size` then counts only what is left. Slots keep their
        // nulls, which the record overload passes over.
        if (!member.keeps_null_records) member.access->drop_null_records(member.list);
        for (size_t i = 0; i < member.access->size(member.list); ++i)
            std::visit(*this, member.access->at(member.list, i).target());
    }
};

}  // namespace

void DropNullRecords(CNetObjTypeBase& message) {
    NullRecordDropper dropper;
    dropper(&message);
}

}  // namespace NetworkLib
