/*
 * Shows the chapter map: a planet for each chapter the player has, and the stages and stars of the
 * chosen one. Show sets up the planets, then either starts the auto-battle tutorial or opens what
 * the arguments ask for. Both ways go through SelectChapter to SetChapterData, which sets the
 * currentChapterID that the stage bars, the star badge and the collect request depend on.
 * IsProcessed turns true only when an opening has run to its end.
 */
#include "lobby/campaign/chapter_map.h"

#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "core/log.h"
#include "data/client/stage_records.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "list_items/campaign/chapter_planet.h"
#include "list_items/campaign/stage_bar.h"
#include "lobby/home/top_bar.h"
#include "toolkit/toolkit.h"
#include "tutorial/tutorial_manager.h"
#include "ui/notice_badge.h"
#include "ui/text_builder.h"
#include "ui/ui_constants.h"
#include "ui/widgets/toggles.h"

using NetDefine::NEW_NOTICE;

namespace {

constexpr int kTrainingChapter = 210000;
/// Winning it opens the tutorial on auto battles.
constexpr int kAutoBattleTutorialStage = 250103;

}  // namespace

void LH_ChapterSelect::Describe(engine::Schema<LH_ChapterSelect>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(backplateList, tex_BackPlate, sv_Chapters, gd_Chapters, chapterList, stageList);
    FIELDS(lb_StarCollect, go_StarCollect_New, go_CurrentFX, rowsAside);
    HANDLERS(OnClick_Collect, OnClick_Close);
}
REGISTER_COMPONENT(LH_ChapterSelect);

void LH_ChapterSelect::Show(const Args& args) {
    IsProcessed = false;
    NIWindow::Show(args);
    toolkit::ResetRows(rowsAside);
    auto& user = *NiStub_G2C::UserInfo;
    // A position below 1 names no stage, so the next chapter and stage stand in. `user` is a
    // reference, so the cached position changes too, and OpenAsAsked reads it from there.
    if (user.nCurChapter < 1 || user.nCurStage < 1) {
        user.nCurChapter = NiStub_G2C::NextChapter;
        user.nCurStage = NiStub_G2C::NextStage;
    }
    if (!ShowPlanets()) return Hide();
    // The tutorial goes first; when it starts, the arguments are not looked at.
    if (!StartAutoBattleTutorial() && !OpenAsAsked(args)) return;
    NP_Top::Instance()->SetTop(NP_Top::TopType::Mission);
    IsProcessed = true;
}

bool LH_ChapterSelect::ShowPlanets() {
    const std::vector<int> chapters = NiStub_G2C::GetChapterIdxList();
    // Fewer chapters than planets is fine: with 3 chapters and 5 planets, the last two are hidden.
    // More chapters would leave some without a planet, and Show then closes the window.
    if (chapters.size() > chapterList.size()) {
        // The content check names both counts and the layout line that lacks the planets.
        core::LogError("[에러] : 챕터 수가 맞지 않음");
        return false;
    }
    for (int i = 0; i < core::Count(chapterList); ++i) {
        IH_ChapterPlanet& planet = *chapterList[i];
        planet.object().SetActive(core::HasIndex(chapters, i));
        if (!planet.object().IsActive()) continue;
        const auto stages = NiStub_G2C::GetInvenStages(chapters[i]);
        // A chapter without stage records of the player is drawn from the table, any other from
        // the player's progress.
        stages.empty() ? planet.SetData(CiContainer<DiChapter>::Get(chapters[i]))
                       : planet.SetData(stages);
    }
    sv_Chapters->object().SetActive(true);
    gd_Chapters->Reposition();
    sv_Chapters->ResetPosition();
    return true;
}

bool LH_ChapterSelect::StartAutoBattleTutorial() {
    constexpr auto kTutorial = NetDefine::TUTORIAL_INDEX::AUTO_GAME;
    const auto tutorial = TUTO::TManager::Instance();
    if (NiStub_G2C::TutorialList.empty() || !tutorial || tutorial->IsCleared(kTutorial))
        return false;
    const auto gate = NiStub_G2C::GetInvenStage(kAutoBattleTutorialStage);
    // A record without a star counts as not won.
    if (!gate || gate->bStarScore == 0) return false;

    const auto stage = FirstMasteredStage();
    if (!stage) return false;
    // The chapter's stages are listed before the tutorial is asked for with one of them.
    SelectChapter(stage->nChapter);
    tutorial->RequestTutorial(kTutorial, {stage->oiChapterIdx});
    return true;
}

NetworkLib::Shared<Protocol::CGamePacket::CChapterInfo> LH_ChapterSelect::FirstMasteredStage() {
    for (const auto& stage : NiStub_G2C::StageInven) {
        // Stages of the training chapter do not count, even with full stars. Of the others, the
        // first in the order of StageInven is taken.
        if (stage->nChapter != kTrainingChapter && stage->bStarScore >= kStarsPerStage)
            return stage;
    }
    return nullptr;
}

bool LH_ChapterSelect::OpenAsAsked(const Args& args) {
    if (args.IsEmpty()) {
        SelectChapter(NiStub_G2C::UserInfo->nCurChapter);
        return true;
    }
    // The second argument is a chapter id for this type and a stage id for the others.
    if (args.Get<TYPE>(0) == TYPE::Open_StarCollect) {
        // Must come before OnClick_Collect, which sends currentChapterID.
        SelectChapter(args.Get<int>(1));
        OnClick_Collect();
        return true;
    }

    const auto stage = CiContainer<DiStage>::Get(args.Get<int>(1));
    if (!stage || !stage->parent) {
        core::LogError("[에러] : 잘못된 스테이지 번호");
        return false;
    }
    // Fills the bars with this chapter's stages, so that the search below can find the one holding
    // the same table record.
    SelectChapter(stage->parent->refID);
    for (const auto& bar : stageList) {
        if (bar->LocalData == stage) bar->OnClick_This();
    }
    return true;
}

void LH_ChapterSelect::Backward() {
    NP_Top::Instance()->SetTop(NP_Top::TopType::Other);
    // Only the planets are switched off; the window and the chosen chapter stay for Forward to
    // return to.
    sv_Chapters->object().SetActive(false);
}

void LH_ChapterSelect::Forward() {
    NP_Top::Instance()->SetTop(NP_Top::TopType::Mission);
    sv_Chapters->object().SetActive(true);
}

int LH_ChapterSelect::GetChapterIdx(int chapterID) const {
    for (int i = 0; i < core::Count(chapterList); ++i) {
        if (chapterList[i]->ChapterID == chapterID) {
            // Chapters past the last backplate share its index: with 5 backplates, planet 6 gives
            // 4. An unknown id gives 0.
            return std::min(i, std::max(core::Count(backplateList) - 1, 0));
        }
    }
    return 0;
}

void LH_ChapterSelect::SelectChapter(int chapterID) {
    // An id of 0 or less stands for the first planet, whose own ChapterID is then used.
    IH_ChapterPlanet& planet = *chapterList.at(chapterID > 0 ? GetChapterIdx(chapterID) : 0);
    planet.tg_This->Toggle();
    SetChapterData(chapterID > 0 ? chapterID : planet.ChapterID);
}

void LH_ChapterSelect::SetChapterData(int chapterID) {
    // The bars are reused for each chapter, so the effect is hidden before it can stay on a bar
    // that now shows another stage.
    SetCurrentFX(nullptr);
    // Set before ShowStages and StarNotice, which both read it.
    currentChapterID = chapterID;
    tex_BackPlate->SetName(backplateList.at(GetChapterIdx(chapterID)));
    lb_StarCollect->SetText(QD::SB::Make("{0}{1}{2}/{3}", QD::UI::TC_F7C886FF,
                                         NiStub_G2C::GetStarCollectCount(chapterID), "[7A89A7FF]",
                                         kStarsPerChapter));
    ShowStages();
    go_StarCollect_New->SetActive(StarNotice() != NEW_NOTICE::NONE &&
                                  NUNotice::GetNotice(StarNotice()));
}

// Walks the whole stage table and gives the chapter's stages to the bars in table order. Stages
// beyond the last bar are logged and dropped. A stage that the player has a record of shows it,
// any other shows the table's.
void LH_ChapterSelect::ShowStages() {
    auto bar = stageList.begin();
    for (const auto& [id, stage] : CiContainer<DiStage>::GetContainer()) {
        if (!stage->parent || stage->parent->refID != currentChapterID) continue;
        if (bar == stageList.end()) {
            return core::LogError("[Error] : chapter {} has too many stages", currentChapterID);
        }
        const auto record = NiStub_G2C::GetInvenStage(id);
        record ? (*bar)->SetData(record) : (*bar)->SetData(stage);
        ++bar;
    }
}

void LH_ChapterSelect::SetCurrentFX(engine::Object* parent) {
    go_CurrentFX->SetActive(parent != nullptr);
    if (!parent) return;
    go_CurrentFX->SetParent(parent, engine::Keep::Local);
    go_CurrentFX->ResetPlacement();
}

NEW_NOTICE LH_ChapterSelect::StarNotice() const {
    // Index 0 gives STAR_CH1 and index 3 gives STAR_CH4; index 4 lands past them and comes back as
    // NONE.
    const auto kind =
        static_cast<NEW_NOTICE>(ToInt(NEW_NOTICE::STAR_CH1) + GetChapterIdx(currentChapterID));
    // The server flags the star rewards of the first four chapters only; the kind after them is
    // another badge's.
    return kind <= NEW_NOTICE::STAR_CH4 ? kind : NEW_NOTICE::NONE;
}

void LH_ChapterSelect::RefreshNew(NEW_NOTICE type, bool value) {
    // Without the first test, an incoming NONE would match a chapter that has no star notice.
    if (type != NEW_NOTICE::NONE && type == StarNotice()) go_StarCollect_New->SetActive(value);
}

void LH_ChapterSelect::OnClick_Collect() {
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_CHAPTER_REWARD_INFO(currentChapterID);
}
