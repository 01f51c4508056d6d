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

/// Goes through every member, and every record of every list, once.
class TextKeeper final : public NetworkLib::MemberVisitor {
public:
    explicit TextKeeper(const NetworkLib::CNetObjTypeBase& message) : holder_(&message) {}

    void Visit(const char* name, const Member& member) override {
        kind_ = KindOf(name, *holder_);
        std::visit(*this, member.target());
    }

    void operator()(std::string* text) const {
        if (kind_) toolkit::Label::KeepOutsideText(*text, kind_->most, kind_->fitted);
    }
    void operator()(NetworkLib::CNetObjTypeBase* record) {
        if (!record) return;
        const NetworkLib::CNetObjTypeBase* const holder = std::exchange(holder_, record);
        record->VisitMembers(*this);
        holder_ = holder;
    }
    void operator()(const NetworkLib::SharedMember& member) { (*this)(member.get(member.shared)); }
    void operator()(const NetworkLib::ListMember& list) {
        if (list.kind != NetworkLib::ListMember::Kind::Elements) return;
        // A list of texts takes the bound of its own name, which its records' members replace.
        const Kind* const kind = kind_;
        for (size_t i = 0; i < list.access->size(list.list); ++i) {
            kind_ = kind;
            std::visit(*this, list.access->at(list.list, i).target());
        }
    }
    void operator()(auto*) const {}

private:
    const Kind* kind_ = nullptr;
    /// The message or record whose members are visited.
    const NetworkLib::CNetObjTypeBase* holder_;
};

}  // namespace

void KeepPlayersTexts(NetworkLib::CNetObjTypeBase& message) {
    TextKeeper keeper(message);
    message.VisitMembers(keeper);
}
