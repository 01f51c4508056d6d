// Tells where a card that the player lacks is obtained, and leads there.
#pragma once

#include "ui/window.h"

struct DiCard;
namespace toolkit {
class Button;
class Grid;
class Label;
class Sprite;
}  // namespace toolkit

class LH_DlgWhere : public Window<LH_DlgWhere> {
public:
    enum class WhereType { None, PVE, ClanShop, CubeShop, Lab, StarCollect, PVP };

    /// The row of one way.
    class WhereInfo : public engine::Component {
    public:
        /// Hides the row for a place that does not exist. `value` is a stage or a chapter.
        void SetWay(WhereType where, int value);
        static void Describe(engine::Schema<WhereInfo>& schema);

    private:
        void On(bool isActive, WhereType where, int value);
        void Off();
        void OnTap_Where();

        engine::Ref<toolkit::Button> bt_This;
        engine::Ref<toolkit::Label> lb_Type, lb_Method;
        /// The way is open to the player.
        bool IsActive = false;
        WhereType IsWhere = WhereType::None;
        int WhereValue = 0;
    };

    /// Takes the card's `DiCard`.
    void Show(const Args& args = {}) override;
    void Refresh();
    void OnTap_Close() { Hide(); }

    static void Describe(engine::Schema<LH_DlgWhere>& schema);

    std::shared_ptr<DiCard> SelectedCard;

private:
    std::vector<engine::Ref<WhereInfo>> wheres;
    engine::Ref<toolkit::Grid> gd_Ways;
    engine::Ref<toolkit::Sprite> sp_Frame, sp_Icon, sp_Type;
    engine::Ref<toolkit::Label> lb_Name;
    /// The frame's height with all three rows, and with fewer.
    float maxSize = 707, minSize = 567;
};
