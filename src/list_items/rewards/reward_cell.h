// What the cells that show a reward share: its look, its popup, and a tile that hides it until it
// is opened.
#pragma once

#include "engine/engine.h"

struct DiCard;
namespace toolkit {
class Label;
class Sprite;
class Widget;
}  // namespace toolkit

struct RewardLook {
    // These give nothing when a table lacks the id, and log that unless they are quiet.
    static std::optional<RewardLook> OfCard(int ref_id, bool quiet = false);
    static std::optional<RewardLook> OfItem(int ref_id, bool quiet = false);
    /// An item or a currency, whatever its grade, in the plain frame.
    static std::optional<RewardLook> OfPlain(int ref_id);

    void Draw(engine::Ref<toolkit::Sprite> icon, engine::Ref<toolkit::Sprite> frame) const;
    /// Opens a card's information, or says that there is none.
    void Explain() const;

    int ref_id = 0;
    int grade = 0;
    std::string icon_name;
    /// Null unless it is a card.
    std::shared_ptr<DiCard> card;
};

class HiddenRewardTile : public engine::Component {
public:
    /// Plays the effect of the reward's grade, and shows the reward a moment later. Works once.
    void Open();

    static void Describe(engine::Schema<HiddenRewardTile>& schema);

    bool isOpened = false;

protected:
    /// Closes and empties the tile, which then shows these sprites.
    void Empty(const char* icon, const char* frame);
    void Fill(const RewardLook& look, int count);
    virtual float RevealedAlpha() const { return 1; }

    std::optional<RewardLook> reward_;
    bool inputEnable = false;
    engine::Ref<toolkit::Widget> wg_Get;

private:
    void Update() override;
    void ShowEffect(std::optional<int> grade);

    engine::Ref<toolkit::Sprite> sp_Icon, sp_Frame;
    engine::Ref<toolkit::Label> lb_Count;
    /// By grade.
    std::vector<engine::Ref<engine::Object>> FXList;
    /// In unscaled time, while a reveal is pending.
    std::optional<float> flipTime;
};
