/*
 * Answers requests for a player's profile and for changes of picture and nickname. A profile is
 * gathered from the account of the player shown, while the asking player decides only the friend
 * mark. A nickname request goes through Rename, which holds the rules for names and is open to
 * other features, and is then paid for with a ticket or diamonds.
 */
#include "sandbox/features/profile.h"

#include <algorithm>

#include "core/text.h"
#include "net/protocol/game/account_messages.h"
#include "net/protocol/game/player_messages.h"
#include "sandbox/features/friends.h"
#include "sandbox/features/ranking.h"
#include "sandbox/state/holdings.h"
#include "sandbox/state/tables.h"

namespace sandbox {
namespace {

constexpr int kMinNicknameLength = 2;
constexpr int kMaxNicknameLength = 12;

/// What the nickname popup's hint allows: the letters of the game's two languages, and digits.
bool IsLetterOrDigit(char32_t c) {
    // Both ends are included. 0xD7 and 0xF7 lie among the accented letters but are the
    // multiplication and division signs, so they are cut out.
    const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    return within('0', '9') || within('A', 'Z') || within('a', 'z') ||
           (within(0xC0, 0x24F) && c != 0xD7 && c != 0xF7) ||  // accented Latin letters
           (within(0x3131, 0x318E) && c != 0x3164) ||          // Hangul letters, not the blank
           within(0xAC00, 0xD7A3);                             // Hangul syllables
}

void OnProfile(Account& me, const C_G_PLAYER_INFO& request, G_C_PLAYER_INFO& reply) {
    const Account& shown = Accounts::Get(request.UserIdx);
    const CUserInfo& user = shown.user;
    CPlayerInfo& profile = *reply.PlayerInfo;
    profile.UserIdx = user.oiUserIdx;
    profile.nProfileID = user.nProfileID;
    profile.strNickName = user.strNickName;
    profile.ClanIdx = user.ClanIdx;
    profile.strClanName = ShownClanName(user);
    profile.nClanMarkId = ShownClanMark(user);
    profile.bUserClanState = user.bUserClanState;
    // The message has one byte for the level, so a value above 255 would wrap.
    profile.bLevel = static_cast<uint8_t>(user.sLevel);
    profile.nExp = user.nExp;
    profile.nRank = RankOf(shown);
    profile.bLeague = user.bLeague;
    // Worked out from the best score, as no top league is stored. The current league is stored,
    // because it can stay above what the points alone would give.
    profile.bTopLeague = LeagueOf(user.nTopPvpPoint);
    profile.nPvpPoint = user.nPvpPoint;
    profile.nWinCount = user.sPvpWin;
    profile.nTopPvpPoint = user.nTopPvpPoint;
    profile.sMainDeck = user.sMainDeck;
    for (const CInvenCardInfo& card : shown.Deck()) profile.listCardInfo.push_back(CopyOf(card));
    profile.bIsFriend = AreFriends(me, shown.Id());
}

void OnChangePicture(Account& me, const C_G_PLAYER_PROFILE_CHANGE& request,
                     G_C_PLAYER_PROFILE_CHANGE& reply) {
    // A picture is named by a card's reference id, and the player must own that card.
    Require(FindBy(me.cards, &CInvenCardInfo::nRefID, request.nProfileID),
            ErrorNum::NOT_EXIST_CARD);
    reply.nProfileID = me.user.nProfileID = request.nProfileID;
}

Shared<CInvenItemInfo> UseNameTicket(Account& me) {
    for (const auto& item : me.items) {
        // A used-up ticket stays in the list with a count of 0, so the count has to be checked as
        // well as the type.
        if (item->nCount < 1 ||
            ItemRow(item->nRefID).m_Type != ITEM_PRODUCT_TYPE::NICKNAME_CHANGE_TICKET)
            continue;
        --item->nCount;
        // The held item itself is returned, so the reply shows the count after the ticket was
        // used.
        return item;
    }
    throw Refusal(ErrorNum::NOT_ENOUGH_TICKET);
}

void OnChangeNickname(Account& me, const C_G_PLAYER_NICKNAME_CHANGE& request,
                      G_C_PLAYER_NICKNAME_CHANGE& reply) {
    Require(request.strNickName != me.user.strNickName, ErrorNum::UNABLE_CHANGE_SAME_NICKNAME);
    // Comes before the payment, so a name that is refused costs nothing.
    Rename(me, request.strNickName);
    // Needed with a ticket too, since the reply names this row in either case.
    const CRefItem_Reset& price = ResetRow(ITEM_PRODUCT_TYPE::NICKNAME_INIT);
    if (request.bItemUse) {
        reply.InvenItem = UseNameTicket(me);
    } else {
        Pay(me, MONEY_KIND::DIA, price.m_nBuyPrice);
    }
    reply.strNickName = request.strNickName;
    reply.bItemUse = request.bItemUse;
    reply.ulDia = me.user.ulDia;
    reply.nRefNextNickNameInitItem = price.m_nRefID;
}

// The gate has made the account already, with a name that the tutorial lets the player replace.
void OnCreateCharacter(Account&, const C_G_CHARACTER_CREATE&, G_C_CHARACTER_CREATE&) {
    throw Refusal(ErrorNum::FAIL_CHARAC_CREATE);
}

const GameHandlers kHandlers(OnProfile, OnChangePicture, OnChangeNickname, OnCreateCharacter);

}  // namespace

// The name is written only after every check has passed, so a refusal leaves the old one in place.
// Lengths of 2 and 12 are both allowed.
void Rename(Account& account, const std::string& nickname) {
    const int length = core::TextLength(nickname);
    Require(length >= kMinNicknameLength && length <= kMaxNicknameLength,
            ErrorNum::INVALID_NICKNAME_SIZE);
    // Checked character by character, so a single space or punctuation mark refuses the whole
    // name.
    Require(std::ranges::all_of(core::ToUtf32(nickname), IsLetterOrDigit),
            ErrorNum::INVALID_STRING);
    const Account* holder = Accounts::FindByNickname(nickname);
    // The account may find itself as the holder, which is no duplicate.
    Require(!holder || holder == &account, ErrorNum::DUPLICATE_NICKNAME);
    account.user.strNickName = nickname;
}

}  // namespace sandbox
