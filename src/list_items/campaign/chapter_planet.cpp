/*
 * Shows a chapter as open, from the player's stage records, or as locked, from its table record,
 * and passes a tapped open chapter to the map. Both ways store ChapterID before they draw the
 * captions, which look up their texts by it. The toggle's enabled state tells later whether the
 * chapter is open.
 */
#include "list_items/campaign/chapter_planet.h"

#include "data/client/info_records.h"
#include "data/client/stage_records.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "lobby/campaign/chapter_map.h"
#include "toolkit/toolkit.h"
#include "ui/text_builder.h"
#include "ui/widgets/toggles.h"

namespace {

constexpr float kLockedAlpha = 0.4f;
constexpr char kMuted[] = "[7A89A7FF]";

}  // namespace

void IH_ChapterPlanet::Describe(engine::Schema<IH_ChapterPlanet>& schema) {
    FIELDS(tg_This, sp_Planet, lb_Number, lb_Name, lb_StarCollect, sp_Star, go_Next);
    HANDLERS(OnClick_This);
}
REGISTER_COMPONENT(IH_ChapterPlanet);

void IH_ChapterPlanet::SetData(
    const NetworkLib::List<Protocol::CGamePacket::CChapterInfo>& netStages) {
    if (netStages.empty()) return Clear();
    // The first record speaks for the whole list, so the caller must pass the stages of a single
    // chapter.
    ChapterID = netStages[0]->nChapter;
    SetOpen(true);
    ShowCaptions("[6B7092FF]", "[DFEDFFFF]", "[FFD662FF]",
                 NiStub_G2C::GetStarCollectCount(ChapterID));
    // Shown while the player has records for fewer than nine stages: 8 records show it, 9 hide it.
    go_Next->SetActive(core::Count(netStages) < kStagesPerChapter);
}

void IH_ChapterPlanet::SetData(const std::shared_ptr<DiChapter>& localData) {
    // Gives the locked look at once, so a null record leaves a dimmed planet with ChapterID 0.
    Clear();
    if (!localData) return;
    ChapterID = localData->refID;
    ShowCaptions("[545876FF]", "[6B7092FF]", kMuted, 0);
}

void IH_ChapterPlanet::Clear() {
    ChapterID = 0;
    SetOpen(false);
    lb_StarCollect->SetText("");
    go_Next->SetActive(false);
}

void IH_ChapterPlanet::SetOpen(bool open) {
    tg_This->SetEnabled(open);
    sp_Planet->SetGray(!open);
    sp_Planet->SetAlpha(open ? 1 : kLockedAlpha);
    sp_Star->object().SetActive(open);
}

void IH_ChapterPlanet::ShowCaptions(const char* number_color, const char* name_color,
                                    const char* star_color, int stars) {
    // A missing info row blanks only the name; the number and the stars are still drawn. An open
    // chapter with 14 stars reads "14 / 27", where the total has the muted colour.
    const auto info = CiContainer<DiInfo>::Get(ChapterID);
    lb_Number->SetText(number_color + CiTextContainer::Get(ChapterID));
    lb_Name->SetText(info ? name_color + CiTextContainer::Get(info->explainID) : "");
    lb_StarCollect->SetText(
        QD::SB::Make("{0}{1}{2} / {3}", star_color, stars, kMuted, kStarsPerChapter));
}

void IH_ChapterPlanet::OnClick_This() {
    // A locked planet can hold a real ChapterID too, so the toggle is tested and not the id.
    if (tg_This->IsEnabled()) LH_ChapterSelect::Instance()->SetChapterData(ChapterID);
}
