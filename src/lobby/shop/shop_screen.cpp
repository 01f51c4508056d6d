/*
 * Opens the shop on a chosen tab and fills all four tabs from one server reply. Show selects the
 * tab and makes its panel transparent while the request is out; Reveal fills the tabs and makes
 * the panels opaque. Update then watches the end times of the gold and diamond lists and asks for
 * a list again once its time has passed. A lab purchase comes back through SetResult, which
 * updates the offer's row and starts a routine that presents the result step by step.
 */
#include "lobby/shop/shop_screen.h"

#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "core/clock.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "list_items/shop/event_banner.h"
#include "list_items/shop/free_cube.h"
#include "list_items/shop/lab_item.h"
#include "list_items/shop/random_cube.h"
#include "lobby/home/top_bar.h"
#include "lobby/shop/cube_result.h"
#include "platform/analyzer.h"
#include "toolkit/toolkit.h"
#include "ui/list_fill.h"
#include "ui/popups/gain_popup.h"
#include "ui/popups/simple_popup.h"
#include "ui/popups/yes_no_popup.h"
#include "ui/widgets/effect_holder.h"
#include "ui/widgets/toggles.h"

using namespace Protocol::CGamePacket;

namespace {

constexpr int kTextNoMoreRefreshes = 180085;
constexpr float kPauseBeforeGain = 0.2f;

// Cube and Tutorial both take the default. The two enums are numbered apart, so a cast will not
// do: Gold is 2 as a category but 1 as a tab.
int TabOf(LH_Shop::Category category) {
    switch (category) {
        case LH_Shop::Category::Gold: return LH_Shop::kGoldTab;
        case LH_Shop::Category::Cash: return LH_Shop::kCashTab;
        case LH_Shop::Category::Lab: return LH_Shop::kLabTab;
        default: return LH_Shop::kCubeTab;
    }
}

}  // namespace

void LH_Shop::Describe(engine::Schema<LH_Shop>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(tabList, panelList, go_DecoCube, go_InputBlock, sv_Cube, tb_Cube, arr_EventBanner,
           ig_FreeCube, ig_RandomCube, IT_Shop, IT_Lab, gr_Gold, gr_Cash, gr_Lab, go_GoldEvent,
           go_GoldEventIcon, go_CashEvent, go_CashEventIcon, lb_GoldRemainTime, lb_CashRemainTime);
    HANDLERS(OnClick_Cube, OnClick_Gold, OnClick_Cash, OnClick_Lab, OnClick_Refresh, OnClick_Close);
}
REGISTER_COMPONENT(LH_Shop);

void LH_Shop::Show(const Args& args) {
    if (args.IsEmpty()) return;
    const auto category = args.Get<Category>(0);
    NP_Top::Instance()->object().SetActive(true);
    MeGM::ResponseWait()->Show();
    if (category != Category::Tutorial) NiProxy_C2G::Request_C_G_SHOP_ENTER();
    NIWindow::Show(args);
    // Must run before the panel is made transparent, because it sets CurrentTab, which picks that
    // panel.
    ManualSelectTab(TabOf(category));
    // What it held the last time is out of date.
    panelList.at(CurrentTab)->SetAlpha(0);
    CiAnalyzer::Analyzer_Menu_Shop();
}

void LH_Shop::Reveal(const Args& args) {
    const auto shop = args.Get<Shared<G_C_SHOP_ENTER>>(0);
    ig_FreeCube->SetData(*shop);
    SetBanner(shop->listBanner);
    ig_RandomCube->SetData(*shop);
    SetGoldInfo(*shop->listGoods_Gold);
    SetCashInfo(*shop->listGoods_Dia);
    SetLab(shop->listLab);
    Reposition_Cube();
    // CurrentTab may have changed since Show, so all panels are made opaque and not just the
    // current one.
    for (const auto& panel : panelList) panel->SetAlpha(1);
}

void LH_Shop::ManualSelectTab(int tab) {
    const int lit = core::HasIndex(tabList, tab) ? tab : kCubeTab;
    for (int i = 0; i < core::Count(tabList); ++i) tabList[i]->ChangeLook(i == lit);
    SelectTab(tab);
}

bool LH_Shop::HasTabData() const { return panelList.at(CurrentTab)->Alpha() > 0.5f; }

void LH_Shop::SelectTab(int tab) {
    CurrentTab = tab;
    engine::ActivateOnly(panelList, tab);
    go_DecoCube->SetActive(tab < kLabTab);
}

void LH_Shop::SetBanner(const List<CBanner>& banners) {
    int place = 0;
    for (const auto& holder : arr_EventBanner) {
        // Places count from 1, so the first holder takes the banners whose Placement is 1.
        ++place;
        Shared<CBanner> chosen;
        for (const auto& banner : banners) {
            if (banner->Placement != place || banner->EndTime <= core::Clock::Now()) continue;
            // On equal priority the earlier banner stays. Priorities 5, 2 and 2 give the second
            // banner: it beats the 5, and the third is not smaller.
            if (!chosen || banner->Priority < chosen->Priority) chosen = banner;
        }
        chosen ? holder->SetData(chosen) : holder->Clear();
    }
}

void LH_Shop::Reposition_Cube() {
    tb_Cube->Reposition();
    sv_Cube->ResetPosition();
}

void LH_Shop::SetGoldInfo(const CShopGoodsList& list) {
    gold_expiry_.Set(list.dtEndTime);
    FillGoods(gold_rows_, *gr_Gold, IH_ShopGoods::Type::Gold, list);
    SetGoldEvent(list.bListType != 0);
}

void LH_Shop::SetCashInfo(const CShopGoodsList& list) {
    cash_expiry_.Set(list.dtEndTime);
    FillGoods(cash_rows_, *gr_Cash, IH_ShopGoods::Type::Cash, list);
    SetCashEvent(list.bListType != 0);
}

void LH_Shop::FillGoods(GoodsRows& rows, toolkit::Grid& grid, IH_ShopGoods::Type type,
                        const CShopGoodsList& list) {
    // A reused row may still hold its last offer, hence the Clear. SetData then says whether the
    // row is shown.
    const auto draw = [&](IH_ShopGoods& row, const auto& offer) {
        row.Clear();
        row.object().SetActive(row.SetData(type, offer, list.bListType));
    };
    FillList(rows, list.listGoods, grid.object(), draw, IT_Shop.get());
    grid.Reposition();
}

void LH_Shop::SetGoldEvent(bool show) {
    go_GoldEvent->SetActive(show);
    go_GoldEventIcon->SetActive(show);
}

void LH_Shop::SetCashEvent(bool show) {
    go_CashEvent->SetActive(show);
    go_CashEventIcon->SetActive(show);
}

void LH_Shop::ListExpiry::Set(core::DateTime time) {
    // ZeroTime stands for a list without an end. fetched_for is left alone, since FetchWhenOver
    // needs it to recognise an end that comes back.
    end = time == NetDefine::SERVER_TIME::ZeroTime() ? std::nullopt : std::optional(time);
    countdown.Reset();
}

bool LH_Shop::ListExpiry::FetchWhenOver(NetDefine::PURCHASE_LOCATION tab, toolkit::Label& label) {
    if (!end || countdown.Show(*end, label)) return false;
    const std::optional<core::DateTime> passed = std::exchange(end, std::nullopt);
    // Say the end is 12:00. The first time, fetched_for becomes 12:00 and a request goes out. If
    // the new list ends at 12:00 too, the old value equals passed and nothing is sent, so an
    // outdated list cannot cause an endless run of requests.
    if (std::exchange(fetched_for, passed) != passed)
        NiProxy_C2G::Request_C_G_SHOP_GET_GOODS_LIST(tab);
    return true;
}

void LH_Shop::Update() {
    using enum NetDefine::PURCHASE_LOCATION;
    // The event marks go as soon as the time is over, without waiting for the new list.
    if (gold_expiry_.FetchWhenOver(GOLD, *lb_GoldRemainTime)) SetGoldEvent(false);
    if (cash_expiry_.FetchWhenOver(DIA, *lb_CashRemainTime)) SetCashEvent(false);
}

void LH_Shop::SetLab(const List<CShopLabItem>& offers) {
    FillList(lab_rows_, offers, gr_Lab->object(), std::mem_fn(&IH_Lab::SetData), IT_Lab.get());
    gr_Lab->Reposition();
}

void LH_Shop::OnClick_Refresh() {
    if (NiStub_G2C::UserInfo->ResetItem->nRefManufactureInitItem < 1)
        return NL_Simple::ShowText(kTextNoMoreRefreshes);
    NL_YN::Instance()->Show({NL_YN::Q_LAB_REFRESH});
}

void LH_Shop::SetResult(const G_C_SHOP_FREECUBE_OPEN& reply) { ig_FreeCube->Refresh(reply); }

void LH_Shop::SetResult(const G_C_SHOP_BUY_LAB& reply, bool is_new_card) {
    for (const auto& item : lab_rows_) {
        IH_Lab& row = *item;
        if (!row.NetData || row.NetData->nRefID != reply.nRefID) continue;
        row.NetData->bSoldOut = reply.bSoldOut;
        row.RefreshData();
        break;
    }
    StartRoutine(ShowLabResult(reply, is_new_card));
}

// Takes the reply by value: the routine goes on in later frames, when a reference to the caller's
// reply could dangle.
engine::Routine LH_Shop::ShowLabResult(G_C_SHOP_BUY_LAB reply, bool is_new_card) {
    // OnDisable lifts the block too, so closing the window halfway does not leave it on.
    go_InputBlock->SetActive(true);
    co_await engine::NextFrame();
    while (NUFX::Instance()->fx_MakeCard->IsActive()) co_await engine::NextFrame();
    if (is_new_card) co_await PresentNewCard(reply.AddCard->nRefID);
    co_await engine::Seconds(kPauseBeforeGain);
    go_InputBlock->SetActive(false);
    LH_GetItem::Instance()->Show({LH_GetItem::MANUFACTURE, reply});
}
