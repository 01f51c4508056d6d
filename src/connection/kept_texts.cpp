#include "connection/kept_texts.h"

#include <array>
#include <string_view>
#include <utility>

#include "net/packet/record.h"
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
constexpr Kind kName{kLongestKeptName, false}, kLine{kLongestKeptLine, true};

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
    // A chat line, and a clan's notice.
    {"strMsg", kLine},
}};

const Kind* KindOf(std::string_view member) {
    for (const auto& [name, kind] : kPlayersTexts) {
        if (name == member) return &kind;
    }
    return nullptr;
}

/// Goes through every member, and every record of every list, once.
class TextKeeper final : public NetworkLib::MemberVisitor {
public:
    void Visit(const char* name, const Member& member) override {
        kind_ = KindOf(name);
        std::visit(*this, member.target());
    }

    void operator()(std::string* text) const {
        if (kind_) toolkit::Label::KeepOutsideText(*text, kind_->most, kind_->fitted);
    }
    void operator()(NetworkLib::CNetObjTypeBase* record) {
        if (record) record->VisitMembers(*this);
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
};

}  // namespace

void KeepPlayersTexts(NetworkLib::CNetObjTypeBase& message) {
    TextKeeper keeper;
    message.VisitMembers(keeper);
}
