#include "connection/kept_texts.h"

#include <array>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "net/packet/record.h"
#include "net/protocol/game/clan_messages.h"
#include "toolkit/widgets/label.h"

namespace {

using NetworkLib::Member;

/// A kind of text that a player writes.
struct Kind {
    int most;
    /// Whether its label may shrink it to fit, laying it out at each size that it tries. A name
    /// is charged for one layout: fitting one of `kLongestKeptName` takes some 0.3 ms, which the
    /// cut bounds, where a ranking of replays lists 3,000 names that an honest server may send.
    bool fitted;
};
constexpr Kind kName{kLongestKeptName, false}, kLine{kLongestKeptLine, true},
    kNotice{kLongestKeptNotice, true};

/// The members that hold what a player wrote, whatever the message or record, and their kinds.
constexpr std::array<std::pair<std::string_view, Kind>, 9> kPlayersTexts{{
    {"strNickName", kName},
    {"strOtherNickName", kName},
    {"strMasterNickName", kName},
    // A clan's member named in a change of standing, and the members that a clan's history names.
    {"strUserName", kName},
    {"Name1", kName},
    {"Name2", kName},
    {"strClanName", kName},
    {"strOtherClanName", kName},
    // A chat line, or a clan's notice where a clan's record or its change holds it.
    {"strMsg", kLine},
}};

/// Whether `holder`'s `strMsg` is a clan's notice, which a player may write longer than a line.
bool HoldsNotice(const NetworkLib::CNetObjTypeBase& holder) {
    using namespace Protocol::CGamePacket;
    return typeid(holder) == typeid(CClanInfo) || typeid(holder) == typeid(G_C_CLAN_MODI_MSG);
}

const Kind* KindOf(std::string_view member, const NetworkLib::CNetObjTypeBase& holder) {
    if (member == "strMsg" && HoldsNotice(holder)) return &kNotice;
    for (const auto& [name, kind] : kPlayersTexts) {
        if (name == member) return &kind;
    }
    return nullptr;
}

/// Whether every element of a list whose first is `element` is a number, an id, a date or a text
/// that no player wrote, as a list holds elements of one type.
bool HoldsNothingKept(const Member::Target& element, const Kind* kind) {
    if (std::holds_alternative<std::string*>(element)) return kind == nullptr;
    return !std::holds_alternative<NetworkLib::CNetObjTypeBase*>(element) &&
           !std::holds_alternative<NetworkLib::SharedMember>(element) &&
           !std::holds_alternative<NetworkLib::ListMember>(element);
}

NetworkLib::CNetObjTypeBase* RecordOf(const Member::Target& element) {
    if (const auto* shared = std::get_if<NetworkLib::SharedMember>(&element))
        return shared->get(shared->shared);
    if (const auto* record = std::get_if<NetworkLib::CNetObjTypeBase*>(&element)) return *record;
    return nullptr;
}

/// Goes through every member, and every record of every list, once, but for the records of a list
/// that follow a bare one of their class: a record whose members hold no text that a player wrote
/// and nothing that could hold one in another record of the class (a record, or a list but of
/// numbers). The members of a class are the same in each of its records, so a list of 25,000 cards
/// is looked at through its first.
class TextKeeper final : public NetworkLib::MemberVisitor {
public:
    explicit TextKeeper(const NetworkLib::CNetObjTypeBase& message) : holder_(&message) {}

    void Visit(const char* name, const Member& member) override {
        kind_ = KindOf(name, *holder_);
        if (kind_) bare_ = false;
        std::visit(*this, member.target());
    }

    void operator()(std::string* text) const {
        if (kind_) toolkit::Label::KeepOutsideText(*text, kind_->most, kind_->fitted);
    }
    void operator()(NetworkLib::CNetObjTypeBase* record) {
        // The holder's other records may hold a text of a player's here, where this one holds none.
        bare_ = false;
        if (!record) return;
        const NetworkLib::CNetObjTypeBase* const holder = std::exchange(holder_, record);
        bare_ = true;
        record->VisitMembers(*this);
        visited_bare_ = bare_;
        holder_ = holder;
        bare_ = false;
    }
    void operator()(const NetworkLib::SharedMember& member) { (*this)(member.get(member.shared)); }
    void operator()(const NetworkLib::ListMember& list) {
        if (list.kind != NetworkLib::ListMember::Kind::Elements) return;
        const size_t size = list.access->size(list.list);
        // What another record's list of the same member holds is not known from an empty one.
        if (size == 0) bare_ = false;
        // A list of texts takes the bound of its own name, which its records' members replace.
        const Kind* const kind = kind_;
        const std::type_info* bare_class = nullptr;
        for (size_t i = 0; i < size; ++i) {
            const Member element = list.access->at(list.list, i);
            if (i == 0 && HoldsNothingKept(element.target(), kind)) return;
            const NetworkLib::CNetObjTypeBase* const record = RecordOf(element.target());
            if (record && bare_class && typeid(*record) == *bare_class) continue;
            kind_ = kind;
            std::visit(*this, element.target());
            if (record && visited_bare_) bare_class = &typeid(*record);
        }
    }
    void operator()(auto*) const {}

private:
    const Kind* kind_ = nullptr;
    /// The message or record whose members are visited.
    const NetworkLib::CNetObjTypeBase* holder_;
    /// Whether the holder is bare, as far as its members visited so far show.
    bool bare_ = false;
    /// Whether the record visited last was bare.
    bool visited_bare_ = false;
};

}  // namespace

void KeepPlayersTexts(NetworkLib::CNetObjTypeBase& message) {
    TextKeeper keeper(message);
    message.VisitMembers(keeper);
}
