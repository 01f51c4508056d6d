/*
 * Keeps the accounts in the store, one record each, along with a common register of their ids.
 * Lookups go through that register in the order the accounts were added, so where several match,
 * the oldest is found.
 */
#include "sandbox/state/account.h"

namespace sandbox {
namespace {

struct Register : CNetObjTypeBase {
    static constexpr char kKey[] = "accounts";
    List<ObjectId> ids;
    NET_RECORD(Register, ids);
};

Account* FindIf(const auto& matches) {
    for (Account* account : Accounts::All()) {
        if (matches(*account)) return account;
    }
    return nullptr;
}

}  // namespace

std::vector<CInvenCardInfo> Account::Deck() const {
    const auto slot_of = [&](const CInvenCardInfo& card) {
        // The slot in the player's main deck, or kNoSlot for a card that is not in it.
        return card.sDeck.Get(user.sMainDeck, kNoSlot);
    };
    std::vector<CInvenCardInfo> deck;
    for (const auto& card : cards) {
        if (slot_of(*card) != kNoSlot) deck.push_back(*card);
    }
    // Sorted by slot, while cards that share a slot keep their order in the collection.
    std::ranges::stable_sort(deck, {}, slot_of);
    return deck;
}

Account& Accounts::Add(const std::string& publisher_id) {
    const ObjectId id = ObjectId::GenerateNewId();
    Store::Common<Register>().ids.push_back(id);
    auto& account = Store::Record<Account>(Account::KeyOf(id));
    account.user.oiUserIdx = id;
    account.publisher_id = publisher_id;
    account.last_seen = Clock::Now();
    return account;
}

Account* Accounts::Find(ObjectId id) {
    // The id has to be in the register first, because Add uses the same Record call to make the
    // record of a new account.
    if (!Holds(Store::Common<Register>().ids, id)) return nullptr;
    return &Store::Record<Account>(Account::KeyOf(id));
}

Account* Accounts::FindByPublisherId(std::string_view publisher_id) {
    return FindIf([&](const Account& account) { return account.publisher_id == publisher_id; });
}

Account* Accounts::FindByNickname(std::string_view nickname) {
    return FindIf([&](const Account& account) { return account.user.strNickName == nickname; });
}

std::vector<Account*> Accounts::All() {
    std::vector<Account*> accounts;
    for (const ObjectId id : Store::Common<Register>().ids) accounts.push_back(Find(id));
    return accounts;
}

}  // namespace sandbox
