/*
 * Draws a cube for sale, alone or in a titled set. A cell first takes the locked face and is
 * opened only after its shop row, its open flag and its currency have passed, in that order. The
 * result tells IH_CubeSet whether the whole set can be shown. A tap on an open cube leads to the
 * preview window.
 */
#include "list_items/shop/shop_cube.h"

#include "data/client/cubes.h"
#include "data/client/info_records.h"
#include "data/item/item_tables.h"
#include "engine/templates/schema.h"
#include "list_items/shop/shop_display.h"
#include "lobby/shop/cube_preview.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"
#include "ui/popups/simple_popup.h"

namespace {

constexpr int kTextLocked = 180113;
constexpr float kLockedSeconds = 3;
constexpr int kTextContents = 220098;
constexpr int kLowestGlowingGrade = 3;
constexpr int kCubesPerSet = 3;
constexpr float kLockedTitleAlpha = 0.25f;

std::string ContentsText(const BattleServer::CRefItem_Shop& row) {
    uint8_t lowest = 1, highest = 1;
    // A failed lookup may have written to one of them, so both go back to 1.
    if (!CiCubeContainer::GetCubeGrade(DiCube::CubeType{row.m_nSummonType}, lowest, highest))
        lowest = highest = 1;
    return QD::SB::Make(kTextContents, row.m_nCount, QD::UI::GetNameByCardGrade(lowest),
                        QD::UI::GetNameByCardGrade(highest));
}

}  // namespace

void IH_ShopB::Describe(engine::Schema<IH_ShopB>& schema) {
    FIELDS(go_Enable, go_Disable, go_GoldFX, sp_Icon, sp_Currency, lb_Cube, lb_Contain, lb_Price,
           lb_Condition);
    HANDLERS(OnClick_Buy);
}
REGISTER_COMPONENT(IH_ShopB);

bool IH_ShopB::SetData(const Cube& cube) {
    // Kept even when the cell stays locked, since OnClick_Buy reads its open flag. Clear changes
    // only the look and leaves this alone.
    NetData = cube;
    Clear();
    const auto row = cube ? FindShopRow(cube->nRefID) : nullptr;
    if (!row) return false;
    if (!cube->bOpen) {
        // Comes after Clear, which empties this label. The condition value is used directly as a
        // text id.
        if (row->m_RequireCondition == NetDefine::SHOP_REQUIRE_CONDITION::STAGE_CLEAR)
            lb_Condition->SetTextId(row->m_nConditionValue);
        return false;
    }
    const std::string currency = MoneyIcon(cube->bMoneyKind);
    // A currency that is neither gold nor diamonds has no icon and keeps the cube locked.
    if (currency.empty()) return false;

    go_Enable->SetActive(true);
    go_Disable->SetActive(false);
    go_GoldFX->SetActive(row->m_nGrade >= kLowestGlowingGrade);
    lb_Cube->SetText(QD::UI::GetCubeColorTag(row->m_nGrade) +
                     CiTextContainer::Get(row->m_NameIndex));
    lb_Contain->SetText(ContentsText(*row));
    if (const auto info = CiContainer<DiInfo>::Get(row->m_nRefID)) sp_Icon->SetName(info->iconName);
    sp_Currency->SetName(currency);
    lb_Price->SetText(core::ToString(cube->nCost, "n0"));
    CenterSort(*sp_Currency, *lb_Price);
    return true;
}

void IH_ShopB::Clear() {
    go_Enable->SetActive(false);
    go_Disable->SetActive(true);
    // Only a cube that is locked by a stage names its condition.
    lb_Condition->SetText("");
}

void IH_ShopB::OnClick_Buy() {
    if (!NetData || !NetData->bOpen) return NL_Simple::ShowBriefText(kTextLocked, kLockedSeconds);
    LH_ShopUnit::Instance()->Show({LH_ShopUnit::Opentype::Shop, NetData});
}

void IH_CubeSet::Describe(engine::Schema<IH_CubeSet>& schema) { FIELDS(lb_Title, cubeList); }
REGISTER_COMPONENT(IH_CubeSet);

void IH_CubeSet::SetData(int index,
                         const NetworkLib::List<Protocol::CGamePacket::CShopCubeItem>& cubes) {
    // With three cells, set 2 starts at 2 * 3 = 6 and takes entries 6, 7 and 8.
    int next = index * kCubesPerSet;
    bool all_open = true;
    // `&=` runs SetData for every cell, where `&&` would stop after the first locked one and leave
    // the rest with their old offers.
    for (const auto& item : cubeList) all_open &= item->SetData(cubes.Get(next++));
    if (!all_open) return Clear();
    lb_Title->SetAlpha(1);
}

void IH_CubeSet::Clear() {
    lb_Title->SetAlpha(kLockedTitleAlpha);
    for (const auto& item : cubeList) item->Clear();
}
