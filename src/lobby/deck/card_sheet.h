// A large two-sided card: the picture on its front, the details and stats on its back.
#pragma once

#include <optional>

#include "data/client/card_records.h"
#include "engine/engine.h"

class IH_Stat;
namespace toolkit {
class Grid;
class Label;
class Picture;
class Sprite;
class Widget;
}  // namespace toolkit

class CardSheet : public engine::Component {
public:
    /// Draws all but the level. False, with a log line, when a record of the card is missing.
    bool SetCard(int ref_id);
    void Clear();
    /// The level and the cost on the icon.
    void DrawLevel(int enhance);
    /// These do nothing for a card without a cooldown row.
    void DrawCooldown(int enhance);
    void DrawNextCooldown(int enhance);
    bool HasCooldown() const { return CooldownRow() != nullptr; }

    /// The lowest edge of the stats, or the top of their room when there are none, in the sheet's
    /// space: where what its user lays out below them may begin.
    float StatsBottom() const;

    bool IsFrontShown() const;
    void ShowSide(bool front);

    static void Describe(engine::Schema<CardSheet>& schema);

    std::shared_ptr<DiCard> LocalData;
    std::shared_ptr<DiCardInfo> CardInfo;

private:
    void DrawStats();
    void setGradeFX(int grade);
    IH_Stat* CooldownRow() const;
    std::string CooldownText(int enhance) const;

    engine::Ref<toolkit::Widget> wg_Front;
    engine::Ref<toolkit::Picture> tex_CardImg;
    engine::Ref<toolkit::Sprite> sp_Grade, sp_Icon, sp_Frame, sp_MOS;
    engine::Ref<toolkit::Label> lb_FrontName, lb_BackName, lb_IconCost, lb_IconLevel;
    engine::Ref<toolkit::Label> lb_MOSName, lb_Grade, lb_Explain;
    engine::Ref<toolkit::Grid> gd_Stats;
    std::vector<engine::Ref<IH_Stat>> statList;
    /// The height that the rows of stats share: the longest list fills it, and a shorter one is
    /// spread over it, up to half as far apart again as the rows are laid out.
    float statsHeight = 0;
    /// The rows start at the top of that room, right under the explanation, rather than about its
    /// middle: for a user that lays out what follows them from where they end.
    bool statsFromTop = false;
    /// For rare and epic cards.
    std::vector<engine::Ref<engine::Object>> gradeFXList;
    int pictured_card_ = 0;
    /// The rows' distance, and the middle of their room, as laid out.
    std::optional<float> stat_pitch_, stats_middle_;
};
