/*
 * Lists the ways to get one card and turns a tap on a way into a jump to the screen that offers
 * it. `Show` stores the card and `Refresh` hands each row its type and value; `SetWay` then hides
 * the row or has `On` draw it as open or closed. A later tap works from what `On` stored, so it
 * reflects the player's progress at the last refresh.
 */
#include "lobby/deck/where_to_obtain.h"

#include "data/client/stage_records.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "list_items/cards/card_icon.h"
#include "lobby/campaign/chapter_map.h"
#include "lobby/pvp/pvp_hub.h"
#include "lobby/shop/shop_screen.h"
#include "toolkit/toolkit.h"
#include "ui/popups/simple_popup.h"
#include "ui/ui_constants.h"
#include "ui/widget_styling.h"

namespace {

// A `WhereType` is added to these two.
constexpr int kTextPlaces = 220089, kTextMethods = 220214;
constexpr int kTextStageLocked = 220284, kTextChapterLocked = 180073;

template <typename Screen>
void GoTo(const Args& args) {
    // The stack is emptied before the target shows, so the new screen does not open on top of this
    // dialog.
    NUStack::PopAll();
    Screen::Instance()->Show(args);
}

}  // namespace

void LH_DlgWhere::WhereInfo::Describe(engine::Schema<WhereInfo>& schema) {
    FIELDS(bt_This, lb_Type, lb_Method);
    HANDLERS(OnTap_Where);
}
using WhereInfo = LH_DlgWhere::WhereInfo;
REGISTER_COMPONENT(WhereInfo);

void LH_DlgWhere::WhereInfo::SetWay(WhereType where, int value) {
    switch (where) {
        case WhereType::PVE: {
            const auto stage = CiContainer<DiStage>::Get(value);
            if (!stage) return Off();
            // Without a record of the stage the way is closed but still listed, and a tap then
            // gives a message instead of a jump.
            On(NiStub_G2C::GetInvenStage(value) != nullptr, where, value);
            return lb_Type->SetTextId(stage->nameIdx);
        }
        case WhereType::StarCollect:
            if (!CiContainer<DiChapter>::Get(value)) return Off();
            return On(NiStub_G2C::IsPlayableChapter(value), where, value);
        case WhereType::ClanShop: return On(false, where, value);
        case WhereType::CubeShop:
        case WhereType::Lab:
        case WhereType::PVP: return On(true, where, value);
        default: return Off();
    }
}

void LH_DlgWhere::WhereInfo::On(bool isActive, WhereType where, int value) {
    IsActive = isActive;
    IsWhere = where;
    WhereValue = value;
    // `SetWay` writes the stage's name for `PVE`, so the generic text is left out there.
    // `CubeShop` is 3 and gets 220092 for the place and 220217 for the method.
    if (where != WhereType::PVE) lb_Type->SetTextId(kTextPlaces + static_cast<int>(where));
    lb_Method->SetTextId(kTextMethods + static_cast<int>(where));
    QD::UI::SetUIButtonSprite(*bt_This,
                              isActive ? QD::UI::SN_button_s_01 : QD::UI::SN_button_s_01_off);
    object().SetActive(true);
}

// Resetting the type sends a tap to the default case. `IsActive` and `WhereValue` keep their old
// values until the next `On`.
void LH_DlgWhere::WhereInfo::Off() {
    IsWhere = WhereType::None;
    object().SetActive(false);
}

void LH_DlgWhere::WhereInfo::OnTap_Where() {
    switch (IsWhere) {
        case WhereType::PVE:
            if (!IsActive)
                return NL_Simple::ShowBriefText(kTextStageLocked, NL_Simple::kNoticeSeconds);
            return GoTo<LH_ChapterSelect>({LH_ChapterSelect::TYPE::Normal, WhereValue});
        case WhereType::StarCollect:
            if (!IsActive)
                return NL_Simple::ShowBriefText(kTextChapterLocked, NL_Simple::kNoticeSeconds);
            return GoTo<LH_ChapterSelect>({LH_ChapterSelect::TYPE::Open_StarCollect, WhereValue});
        case WhereType::CubeShop: return GoTo<LH_Shop>({LH_Shop::Category::Cube});
        case WhereType::Lab: return GoTo<LH_Shop>({LH_Shop::Category::Lab});
        case WhereType::PVP: return GoTo<LH_PVP>({LH_PVP::TYPE::Main});
        default: return;
    }
}

void LH_DlgWhere::Describe(engine::Schema<LH_DlgWhere>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(wheres, gd_Ways, sp_Frame, sp_Icon, sp_Type, lb_Name, maxSize, minSize);
    HANDLERS(OnTap_Close);
}
REGISTER_COMPONENT(LH_DlgWhere);

void LH_DlgWhere::Show(const Args& args) {
    SelectedCard = args.Get<std::shared_ptr<DiCard>>(0);
    Refresh();
    NIWindow::Show(args);
}

void LH_DlgWhere::Refresh() {
    if (!SelectedCard) return;
    ShowCardIcon(*sp_Icon, *sp_Type, SelectedCard);
    lb_Name->SetTextId(SelectedCard->refID);
    bool all_shown = true;
    for (size_t row = 0; row < wheres.size(); ++row) {
        // `at` throws when a card has fewer entries than there are rows, so both lists must be at
        // least as long as `wheres`. Entries beyond the rows are not read.
        wheres[row]->SetWay(static_cast<WhereType>(SelectedCard->whereTypes.at(row)),
                            SelectedCard->whereValues.at(row));
        all_shown &= wheres[row]->object().IsActive();
    }
    // One hidden row is enough for the small frame: shown, hidden, shown gives `minSize`.
    sp_Frame->SetHeight(all_shown ? maxSize : minSize);
    gd_Ways->Reposition();
}
