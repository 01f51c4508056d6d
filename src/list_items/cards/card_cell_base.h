// What the card cells of the deck editors share: their records, their face and the selection look.
#pragma once

#include "engine/engine.h"
#include "net/protocol/game/player_records.h"

struct DiCard;
namespace toolkit {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace toolkit

/// A record of the player cache, never a copy.
using OwnedCard = NetworkLib::Shared<Protocol::CGamePacket::CInvenCardInfo>;

class IH_CardBase_Barrack : public engine::Component {
public:
    virtual void SetSelect(bool) {}

    std::shared_ptr<DiCard> LocalData;
    OwnedCard NetData;
};

/// A cell that shows an owned card with its cost and level, and can be selected.
class OwnedCardCell : public IH_CardBase_Barrack {
public:
    /// Enlarges the face and draws it above its neighbours.
    void SetSelect(bool value) override;
    bool IsInMainDeck() const;
    engine::Object& UpgradeButton() const;

    static void Describe(engine::Schema<OwnedCardCell>& schema);

protected:
    /// Stores the records and draws the icon and the frame. False when a record is missing.
    bool Hold(std::shared_ptr<DiCard> localData, OwnedCard netData);
    void ClearFace();
    void DrawCostAndLevel();
    void SetGreyed(bool grey);
    int Cost() const;
    /// The duplicates that the next level takes; none at the last level or without a cost row.
    std::optional<int> NeededCopies() const;
    bool IsReadyToEnhance() const;
    void DrawUpgradeButton(const char* ready_sprite);
    void OpenDetails() const;

    engine::Ref<toolkit::Button> bt_This, bt_Func1;
    engine::Ref<toolkit::Sprite> sp_Icon, sp_Type;
    engine::Ref<toolkit::Label> lb_Cost, lb_Level, lb_Func1;
    engine::Ref<toolkit::Widget> wg_Info, wg_Select;

private:
    void resetDepth(toolkit::Widget& parent, bool isHigh);
};

/// The client record of an owned card. Null for a null or unknown one.
std::shared_ptr<DiCard> CardRecordOf(const OwnedCard& card);
