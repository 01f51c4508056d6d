/*
 * Lists the cards of a cube in three groups by grade and lets a shop cube be bought. `Show` clears
 * the last selection, fills the window by where the cube comes from, then fits the frame and lays
 * out the list. Shop rows and item rows meet in `SetCube`, which passes the contents to `SetData`;
 * the league cube goes to `SetData` directly. `OnClick_Buy` sends nothing itself but hands the
 * cube to `LH_ShopResult`, which makes the request.
 */
#include "lobby/shop/cube_preview.h"

#include "app/game_manager.h"
#include "data/client/info_records.h"
#include "data/item/item_tables.h"
#include "data/table/singleton.h"
#include "engine/templates/schema.h"
#include "list_items/shop/preview_card.h"
#include "list_items/shop/shop_display.h"
#include "lobby/shop/cube_result.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"
#include "ui/list_fill.h"

namespace {

constexpr int kTextCubeTitle = 200116;
constexpr int kTextArenaCubeTitle = 200023;
constexpr int kTextGradeHeader = 220151;
/// The foot of the frame that holds the buy button, below the list; a cube that is not for sale
/// leaves it out rather than show an empty band.
constexpr float kBuyButtonBand = 160;

}  // namespace

void LH_ShopUnit::Describe(engine::Schema<LH_ShopUnit>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(it_Card, lb_Title, lb_Name, lb_EpicFix, lb_Random, lb_Price, lb_Gold, lb_Silver,
           lb_Bronze, sp_Frame, sp_Icon, sp_Currency, go_Buy, sv_List, tb_List, gd_Gold, gd_Silver,
           gd_Bronze);
    HANDLERS(OnClick_Buy, OnClick_Close);
}
REGISTER_COMPONENT(LH_ShopUnit);

void LH_ShopUnit::SetCube(const auto& row, int name_id) {
    const auto info = CiContainer<DiInfo>::Get(row.m_nRefID);
    // Without an info record `targetID` keeps the -1 from `Show`, and `OnClick_Buy` then refuses.
    if (!info) return;
    targetID = row.m_nRefID;
    cubeGrade = row.m_nCube_Fx;
    sp_Icon->SetName(info->iconName);
    lb_Name->SetText(QD::UI::GetCubeColorTag(row.m_nGrade) + CiTextContainer::Get(name_id));
    lb_EpicFix->SetText(core::Format("x{0}", row.m_nFixCount));
    lb_EpicFix->object().Parent()->SetActive(row.m_nFixCount > 0);
    // With a count of 10 of which 1 is fixed, the labels read x1 and x9. With none fixed the first
    // is hidden and this one shows the full count.
    lb_Random->SetText(core::Format("x{0}", row.m_nCount - row.m_nFixCount));
    SetData(CiCubeContainer::Get(DiCube::CubeType{row.m_nSummonType}));
}

void LH_ShopUnit::Show(const Args& args) {
    NIWindow::Show(args);
    StartRoutine(repositionFunc());
    targetID = -1;
    selectedCube = nullptr;
    int grade = 0;
    // The order matters: bronze gets grade 1, silver 2 and gold 3, the same numbers by which
    // `SetData` groups the cards.
    for (const auto& header : {lb_Bronze, lb_Silver, lb_Gold})
        header->SetText(QD::SB::Make(kTextGradeHeader, QD::UI::GetNameByCardGrade(++grade)));

    switch (args.Get<Opentype>(0)) {
        case Opentype::Shop: ShowShopCube(args.Get<decltype(selectedCube)>(1)); break;
        case Opentype::PVPReward:
        case Opentype::PVPReward_TUTO:
            lb_Title->SetTextId(kTextArenaCubeTitle);
            go_Buy->SetActive(true);
            SetData(CiCubeContainer::GetLeagueCube());
            break;
        case Opentype::Challenge:
        case Opentype::ClanMission:
        case Opentype::Post: ShowItemCube(args.Get<int>(1)); break;
        default: break;
    }
    // Kept once, before the first shrink, so that each opening subtracts from the full height. A
    // frame 900 high becomes 740 every time rather than 580 at the second opening.
    if (!full_frame_) full_frame_ = sp_Frame->Size();
    sp_Frame->SetSize(*full_frame_ - glm::vec2(0, go_Buy->IsActive() ? 0 : kBuyButtonBand));
    // Comes after the groups have been switched on or off and the frame has its size.
    tb_List->Reposition();
    sv_List->ResetPosition();
}

void LH_ShopUnit::ShowShopCube(
    const NetworkLib::Shared<Protocol::CGamePacket::CShopCubeItem>& cube) {
    lb_Title->SetTextId(kTextCubeTitle);
    go_Buy->SetActive(true);
    const auto row = cube ? FindShopRow(cube->nRefID) : nullptr;
    // `selectedCube` stays null without a row, so there is nothing to buy.
    if (!row) return;
    selectedCube = cube;
    SetCube(*row, row->m_NameIndex);
    sp_Currency->SetName(MoneyIcon(cube->bMoneyKind));
    lb_Price->SetText(core::ToString(cube->nCost, "n0"));
}

void LH_ShopUnit::ShowItemCube(int item_id) {
    lb_Title->SetTextId(kTextCubeTitle);
    go_Buy->SetActive(false);
    const auto row = CSingleton<PVPServer::CTableItem_Item>::Instance().GetRefCard(item_id);
    if (row) SetCube(*row, row->m_nNameIndex);
}

void LH_ShopUnit::SetData(const CiCubeContainer::List& contents) {
    const auto fill_group = [&](int grade, auto& cells, toolkit::Grid& grid,
                                const toolkit::Label& header) {
        std::vector<int> card_ids;
        for (const auto& card : contents) {
            // Empty entries are skipped, and a card of a grade other than 1 to 3 appears in no
            // group.
            if (card && card->grade == grade) card_ids.push_back(card->refID);
        }
        FillList(cells, card_ids, grid.object(), std::mem_fn(&IH_ShopR::SetData), it_Card.get());
        grid.Reposition();
        // The table lays out only the groups that have cards.
        header.object().Parent()->SetActive(!card_ids.empty());
    };
    fill_group(3, goldList, *gd_Gold, *lb_Gold);
    fill_group(2, silverList, *gd_Silver, *lb_Silver);
    fill_group(1, bronzeList, *gd_Bronze, *lb_Bronze);
}

engine::Routine LH_ShopUnit::repositionFunc() {
    toolkit::Panel& panel = *object().Get<toolkit::Panel>();
    isBlockWindow = true;
    panel.SetAlpha(0);
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    panel.SetAlpha(1);
    isBlockWindow = false;
}

void LH_ShopUnit::OnClick_Buy() {
    if (MeGM::IsBlocked() || !selectedCube || targetID < 0) return;
    if (!RequireMoney(selectedCube->bMoneyKind, selectedCube->nCost)) return;
    MeGM::ResponseWait()->Show();
    Hide();
    // The order is the one that `StartOpening` reads: type, effect index, cube id, cube.
    LH_ShopResult::Instance()->Show({Opentype::Shop, cubeGrade, targetID, selectedCube});
}
