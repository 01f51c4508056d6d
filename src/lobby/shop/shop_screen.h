// The shop: cubes, gold, diamonds and the lab. One reply fills all four tabs.
#pragma once

#include "list_items/shop/shop_display.h"
#include "list_items/shop/shop_goods.h"
#include "net/define/economy_enums.h"
#include "net/protocol/game/shop_messages.h"
#include "ui/window.h"

namespace toolkit {
class Grid;
class Label;
class ScrollView;
class Table;
class Widget;
}  // namespace toolkit

class IH_EventBanner;
class IH_FreeCube;
class IH_Lab;
class IH_RandomCube;
class NUToggle;

class LH_Shop : public Window<LH_Shop> {
public:
    /// `Tutorial` opens the cubes without asking the server.
    enum class Category { Cube = 1, Gold = 2, Cash = 3, Lab = 4, Tutorial = 200 };
    enum Tab { kCubeTab, kGoldTab, kCashTab, kLabTab };

    /// Takes the `Category`.
    void Show(const Args& args = {}) override;
    /// Takes the `G_C_SHOP_ENTER`.
    void Reveal(const Args& args = {}) override;
    /// As if the player had tapped that tab.
    void ManualSelectTab(int tab);
    /// Whether the current tab has faded in.
    bool HasTabData() const;

    /// Shows, for each place, the running banner with the smallest priority number.
    void SetBanner(const NetworkLib::List<Protocol::CGamePacket::CBanner>& banners);
    /// Lays the cubes tab out again, hidden or not, and scrolls it back to its start.
    void Reposition_Cube();
    void SetGoldInfo(const Protocol::CGamePacket::CShopGoodsList& list);
    void SetCashInfo(const Protocol::CGamePacket::CShopGoodsList& list);
    void SetLab(const NetworkLib::List<Protocol::CGamePacket::CShopLabItem>& offers);
    void RefreshList(const Protocol::CGamePacket::G_C_SHOP_LAB_REFRESH& reply) {
        SetLab(reply.listLab);
    }
    void SetResult(const Protocol::CGamePacket::G_C_SHOP_FREECUBE_OPEN& reply);
    void SetResult(const Protocol::CGamePacket::G_C_SHOP_BUY_LAB& reply, bool is_new_card);

    void OnClick_Cube() { SelectTab(kCubeTab); }
    void OnClick_Gold() { SelectTab(kGoldTab); }
    void OnClick_Cash() { SelectTab(kCashTab); }
    void OnClick_Lab() { SelectTab(kLabTab); }
    void OnClick_Refresh();
    void OnClick_Close() { Hide(); }

    static void Describe(engine::Schema<LH_Shop>& schema);

    int CurrentTab = kCubeTab;
    /// The cubes of the last reply.
    NetworkLib::List<Protocol::CGamePacket::CShopCubeItem> cubePriceList;
    engine::Ref<IH_FreeCube> ig_FreeCube;

private:
    using GoodsRows = std::vector<engine::Ref<IH_ShopGoods>>;

    /// When the list of the gold or the diamond tab has to be fetched again.
    struct ListExpiry {
        std::optional<core::DateTime> end;
        /// A list that comes back with the same past end is not fetched again.
        std::optional<core::DateTime> fetched_for;
        Countdown countdown;

        void Set(core::DateTime time);
        /// Counts down on the label. True once for each list, when it has run out.
        bool FetchWhenOver(NetDefine::PURCHASE_LOCATION tab, toolkit::Label& label);
    };

    void Update() override;
    void OnDisable() override { go_InputBlock->SetActive(false); }

    /// Only shows and hides panels, so that each tab keeps its scroll place.
    void SelectTab(int tab);
    void FillGoods(GoodsRows& rows, toolkit::Grid& grid, IH_ShopGoods::Type type,
                   const Protocol::CGamePacket::CShopGoodsList& list);
    void SetGoldEvent(bool show);
    void SetCashEvent(bool show);
    engine::Routine ShowLabResult(Protocol::CGamePacket::G_C_SHOP_BUY_LAB reply, bool is_new_card);

    std::vector<engine::Ref<NUToggle>> tabList;
    std::vector<engine::Ref<toolkit::Widget>> panelList;
    engine::Ref<engine::Object> go_DecoCube, go_InputBlock;
    engine::Ref<toolkit::ScrollView> sv_Cube;
    engine::Ref<toolkit::Table> tb_Cube;
    std::vector<engine::Ref<IH_EventBanner>> arr_EventBanner;
    engine::Ref<IH_RandomCube> ig_RandomCube;
    engine::Ref<IH_ShopGoods> IT_Shop;
    engine::Ref<IH_Lab> IT_Lab;
    engine::Ref<toolkit::Grid> gr_Gold, gr_Cash, gr_Lab;
    engine::Ref<engine::Object> go_GoldEvent, go_GoldEventIcon, go_CashEvent, go_CashEventIcon;
    engine::Ref<toolkit::Label> lb_GoldRemainTime, lb_CashRemainTime;

    GoodsRows gold_rows_, cash_rows_;
    std::vector<engine::Ref<IH_Lab>> lab_rows_;
    ListExpiry gold_expiry_, cash_expiry_;
};
