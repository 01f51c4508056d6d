/*
 * Plays back the outcome of auto battles. Show keeps the values from before the runs, merges the
 * drops into tiles and starts Present, which locks the window and runs the opening, the fade and
 * then winAction: tiles, experience, gold. The starting level and experience come from the
 * arguments, but the final ones and the energy are read from the player cache, which must hold the
 * reply by then. IsProcessed is the inverse of the lock, and Hide does nothing while it is false.
 */
#include "lobby/campaign/auto_results.h"

#include <unordered_map>

#include "app/sound_manager.h"
#include "connection/message_work.h"
#include "core/seeded_hash.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "list_items/rewards/gain_cell.h"
#include "toolkit/toolkit.h"
#include "ui/item_factory.h"
#include "ui/level_span.h"
#include "ui/list_fill.h"
#include "ui/popups/level_up_popup.h"
#include "ui/text_builder.h"

using namespace Protocol::CGamePacket;
using engine::NextFrame;
using engine::RealSeconds;
using engine::Routine;
using engine::Time;
using QD::SB;

namespace {

constexpr int kTextRunsFought = 200135;
constexpr int kTextResultTitle = 200136;

constexpr int kFewestTiles = 4;

// In seconds.
constexpr float kFadeIn = 0.25f;
constexpr float kBetweenTiles = 0.1f;
constexpr float kBetweenPhases = 0.2f;
constexpr float kCountingGold = 2;

/// One record for each id in all the runs, in the order of first appearance, with their counts
/// added up.
template <typename Record, typename Count>
List<Record> Merged(const List<CAutoGame>& runs, List<Record> CAutoGame::*list,
                    ObjectId Record::*id, Count Record::*count) {
    List<Record> merged;
    std::unordered_map<ObjectId, Shared<Record>, core::SeededHash<ObjectId>> by_id;
    for (const auto& run : runs) {
        for (const auto& record : (*run).*list) {
            MessageWork::ChargeIfHandling(MessageWork::kRecordKept);
            // A new id gets an empty pointer here, which the next step fills. Two runs that bring
            // 2 and 3 of one id end as a single record with a count of 5.
            const auto [same, is_new] = by_id.try_emplace((*record).*id);
            if (is_new) {
                // The record is copied so that adding up leaves the reply's own counts alone. The
                // list and the map share the copy, so a later addition through the map shows in
                // the list.
                same->second = merged.emplace_back(std::make_shared<Record>(*record));
            } else {
                (*same->second).*count += (*record).*count;
            }
        }
    }
    return merged;
}

}  // namespace

void LH_DlgAuto::Describe(engine::Schema<LH_DlgAuto>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(it_Reward, go_Coin, go_InputBlock, wg_Scene, wg_Root, sv_Items, gd_Items, fxEndTime);
    FIELDS(lb_Count, lb_Title, lb_Level, lb_Percent, lb_GainExp, lb_Coin, bt_Close, bt_OK);
    FIELDS(pb_Exp, tr_Exp, rowsAside);
    HANDLERS(OnTap_OK);
}
REGISTER_COMPONENT(LH_DlgAuto);

void LH_DlgAuto::Show(const Args& args) {
    beforeLv = args.Get<int16_t>(0);
    beforeExp = args.Get<int>(1);
    getCoin = args.Get<uint64_t>(2);
    received = args.Get<Shared<G_C_SINGLE_AUTO_REG>>(3);
    levelsGiveEnergy = args.Get(5, true);

    lb_Count->SetText(SB::Make(kTextRunsFought, received->listAutoGame.size()));
    lb_Title->SetText(SB::Make(kTextResultTitle, received->sCount));
    lb_Level->SetText(core::ToString(beforeLv));
    lb_GainExp->SetText("");
    ShowExp(LevelSpan(beforeLv).ShareOf(beforeExp));
    go_Coin->SetActive(false);
    bt_OK->SetEnabled(false);
    for (const auto& button : {bt_OK, bt_Close}) button->object().SetActive(false);
    FillTiles();

    NIWindow::Show(args);
    toolkit::ResetRows(rowsAside);
    // A routine left from an earlier Show would go on moving the same bar and labels as the new
    // one.
    StopAllRoutines();
    StartRoutine(Present());
}

void LH_DlgAuto::Hide(const Args& args) {
    if (IsProcessed) NIWindow::Hide(args);
}

IH_GetA* LH_DlgAuto::Tile(int index) {
    if (!ChargeRow(itemList, static_cast<size_t>(index))) return nullptr;
    // Tiles are kept between openings, and new ones are made only when the index runs past those
    // at hand.
    while (index >= core::Count(itemList)) {
        itemList.push_back(NUItemFactory::CreateItem(*it_Reward, gd_Items->object(), true));
    }
    itemList[index]->object().SetActive(true);
    return itemList[index].get();
}

void LH_DlgAuto::FillTiles() {
    // This reply may fill fewer tiles than the last one did, so all are cleared and hidden, and
    // Tile activates again the ones it hands out.
    for (const auto& tile : itemList) {
        tile->Clear();
        tile->object().SetActive(false);
    }
    const auto& runs = received->listAutoGame;
    const auto cards =
        Merged(runs, &CAutoGame::listCardInfo, &CInvenCardInfo::oiCardIdx, &CInvenCardInfo::sCount);
    const auto items = Merged(runs, &CAutoGame::listInvenItem, &CInvenItemInfo::oiItemIdx,
                              &CInvenItemInfo::nCount);
    // The count runs on from the cards to the items, so items follow cards without a gap.
    // OpenTiles later uses it as its limit.
    filled_tiles_ = 0;
    for (const auto& card : cards) {
        IH_GetA* tile = Tile(filled_tiles_);
        if (!tile) break;
        tile->SetData(card);
        ++filled_tiles_;
    }
    for (const auto& item : items) {
        IH_GetA* tile = Tile(filled_tiles_);
        if (!tile) break;
        tile->SetData(item);
        ++filled_tiles_;
    }
    if (const size_t gains = cards.size() + items.size(); gains > kMostRows)
        ReportCutList(gd_Items->object(), gains, kMostRows);
    // Pads a short list: with 1 card and 2 items, the tile at index 3 is shown empty. The count is
    // not raised for it, so OpenTiles leaves it alone.
    for (int i = filled_tiles_; i < kFewestTiles; ++i) Tile(i)->SetEmpty();
    gd_Items->Reposition();
    sv_Items->ResetPosition();
}

void LH_DlgAuto::ShowExp(float share) {
    pb_Exp->SetValue(share);
    const auto expDots = tr_Exp->GetAllInChildren<toolkit::Sprite>(engine::Include::Inactive);
    const int dots = core::Count(expDots);
    // Dot i lights from a share of i / dots. With 10 dots and a share of 0.35, dots 0 to 3 are lit
    // and dot 4 waits for 0.4; dot 0 is lit even at 0.
    for (int i = 0; i < dots; ++i) expDots[i]->SetAlpha(share >= static_cast<float>(i) / dots);
    lb_Percent->SetText(SB::Make("{0:F2}%", share * 100));
}

Routine LH_DlgAuto::Present() {
    const auto lock = [this](bool locked) {
        isBlockWindow = locked;
        IsProcessed = !locked;
        go_InputBlock->SetActive(locked);
    };
    lock(true);
    co_await update_fx();
    co_await update_result();
    // Started on its own, so that an error in it does not leave the dialog locked.
    co_await StartRoutine(winAction());
    lock(false);
}

Routine LH_DlgAuto::update_fx() {
    wg_Scene->object().SetActive(true);
    wg_Root->SetAlpha(0);
    lb_Count->SetAlpha(1);
    co_await RealSeconds(fxEndTime);
    CiSoundMgr::PlayOneShot(CiSoundMgr::kAutoResult);
}

Routine LH_DlgAuto::update_result() {
    for (float faded = 0; faded < 1; faded += Time::UnscaledDelta() / kFadeIn) {
        wg_Root->SetAlpha(faded);
        // The run count fades twice as fast as the results appear: it reaches 0 when they are at
        // 0.5.
        lb_Count->SetAlpha(1 - 2 * faded);
        co_await NextFrame();
    }
    // The loop ends before it has set a full alpha, so the last value is set here.
    wg_Root->SetAlpha(1);
    wg_Scene->object().SetActive(false);
    // Seen from here on; the input block and `Hide` keep them from closing the dialog before the
    // routine has ended.
    for (const auto& button : {bt_OK, bt_Close}) button->object().SetActive(true);
    bt_OK->SetEnabled(true);
}

Routine LH_DlgAuto::winAction() {
    co_await OpenTiles();
    co_await RealSeconds(kBetweenPhases);
    co_await RaiseExp();
    co_await engine::Seconds(kBetweenPhases);
    co_await CountGold();
}

Routine LH_DlgAuto::OpenTiles() {
    for (int i = 0; i < filled_tiles_; ++i) {
        // A hidden or already opened tile costs neither the sound nor the pause.
        if (!itemList[i]->object().IsActive() || itemList[i]->isOpened) continue;
        CiSoundMgr::PlayOneShot(CiSoundMgr::kCountDone);
        itemList[i]->Open();
        co_await RealSeconds(kBetweenTiles);
    }
}

Routine LH_DlgAuto::RaiseExp() {
    const int final_exp = NiStub_G2C::MyEXP_RP.Value();
    const int final_level = NiStub_G2C::MyLevel_RP.Value();
    const auto granted = [this](int energy) { return levelsGiveEnergy ? energy : 0; };
    // The cached energy may hold the gifts of the new levels already, so they are taken off and
    // handed back level by level. With 50 cached and 22 gained, the count starts at 28; gifts of
    // 10 and 12 then show as 28 to 38 and 38 to 50.
    int energy =
        NiStub_G2C::MyEnergy_RP.Value() - granted(Levels().GetGainAP(beforeLv, final_level));

    // The final level is included, since its bar must fill too; the break then skips the level-up.
    // Without a level gained, the body runs once.
    for (int level = beforeLv; level <= final_level; ++level) {
        const LevelSpan current(level);
        // Cuts the whole gain down to this level: the first starts at beforeExp, those between run
        // from start to end, and the last stops at final_exp.
        co_await FillExpBar(level, std::max(beforeExp, current.start),
                            std::min(final_exp, current.End()));
        if (level == final_level) break;

        const int gift = granted(Levels().EnergyByLevel(level + 1));
        lb_Level->SetText(core::ToString(level + 1));
        // The next bar waits until this pop-up has gone, and its energy starts where this one
        // ended.
        LH_DlgLvUp::Announce(level, energy, energy + gift);
        while (LH_DlgLvUp::IfActive()) co_await NextFrame();
        energy += gift;
    }
}

/// At a full bar each second. The gain is restated as a share of each level that the bar grows
/// in; a level reached on its very first point leaves it as the level below ended it.
Routine LH_DlgAuto::FillExpBar(int level, int from_exp, int to_exp) {
    const LevelSpan current(level);
    const float goal = current.ShareOf(to_exp);
    // The gain made before this level's start, in units of this level's size. With beforeExp 900,
    // start 1000 and size 500 it is 0.2, so a share of 0.5 reads +70.00%. On the first level it is
    // zero or negative and cancels the share that the player already had.
    const float gained_below =
        current.HasRoom() ? 1.f * (current.start - beforeExp) / current.size : -1;
    const auto show_gain = [&](float share) {
        lb_GainExp->SetText(SB::Make("+{0:F2}%", (gained_below + share) * 100));
    };
    float share = current.ShareOf(from_exp);
    ShowExp(share);
    while (share < goal) {
        co_await NextFrame();
        // The cap makes the last frame land exactly on the goal, which also ends the loop.
        share = std::min(share + Time::UnscaledDelta(), goal);
        ShowExp(share);
        show_gain(share);
    }
}

Routine LH_DlgAuto::CountGold() {
    go_Coin->SetActive(true);
    for (float elapsed = 0; elapsed < kCountingGold; elapsed += Time::UnscaledDelta()) {
        // Computed in double, as a float would lose the low digits of a large sum. For 3000 gold,
        // 0.5 seconds in gives 750.
        const double so_far = static_cast<double>(getCoin) * elapsed / kCountingGold;
        lb_Coin->SetText(SB::Make("{0:n0}", core::Truncate<uint64_t>(so_far)));
        co_await NextFrame();
    }
    // The loop stops short of the total, so the exact sum is written at the end.
    lb_Coin->SetText(SB::Make("{0:n0}", getCoin));
}
