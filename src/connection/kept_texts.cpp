#include "connection/kept_texts.h"

#include <array>
#include <string_view>
#include <utility>

#include "net/packet/record.h"
#include "toolkit/widgets/label.h"

namespace {

using NetworkLib::Member;

/// The members that hold what a player wrote, whatever the message or record, and their bounds.
constexpr std::array<std::pair<std::string_view, int>, 9> kPlayersTexts{{
    {"strNickName", kLongestKeptName},
    {"strOtherNickName", kLongestKeptName},
    {"strMasterNickName", kLongestKeptName},
    // A clan's member named in a change of standing, and the members that a clan's history names.
    {"strUserName", kLongestKeptName},
    {"Name1", kLongestKeptName},
    {"Name2", kLongestKeptName},
    {"strClanName", kLongestKeptName},
    {"strOtherClanName", kLongestKeptName},
    // A chat line, and a clan's notice.
    {"strMsg", kLongestKeptLine},
}};

int LongestOf(std::string_view member) {
    for (const auto& [name, most] : kPlayersTexts) {
        if (name == member) return most;
    }
    return 0;
}

/// Goes through every member, and every record of every list, once.
class TextKeeper final : public NetworkLib::MemberVisitor {
public:
    void Visit(const char* name, const Member& member) override {
        most_ = LongestOf(name);
        std::visit(*this, member.target());
    }

    void operator()(std::string* text) const {
        if (most_ > 0) toolkit::Label::KeepOutsideText(*text, most_);
    }
    void operator()(NetworkLib::CNetObjTypeBase* record) {
        if (record) record->VisitMembers(*this);
    }
    void operator()(const NetworkLib::SharedMember& member) { (*this)(member.get(member.shared)); }
    void operator()(const NetworkLib::ListMember& list) {
        if (list.kind != NetworkLib::ListMember::Kind::Elements) return;
        // A list of texts takes the bound of its own name, which its records' members replace.
        const int most = most_;
        for (size_t i = 0; i < list.access->size(list.list); ++i) {
            most_ = most;
            std::visit(*this, list.access->at(list.list, i).target());
        }
    }
    void operator()(auto*) const {}

private:
    int most_ = 0;
};

}  // namespace

void KeepPlayersTexts(NetworkLib::CNetObjTypeBase& message) {
    TextKeeper keeper;
    message.VisitMembers(keeper);
}
