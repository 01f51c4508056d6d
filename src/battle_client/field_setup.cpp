/*
 * Loads a battlefield in steps and takes it down again, leaving much of the outcome in the static
 * state of BiBattleInfo. TakeStage comes first, since LoadMap reads the stage that it stores.
 * LoadMap registers the markers from which LoadQueen takes a position, and AddTeam supplies the
 * team that LoadQueen and LoadCard fill. The load steps are coroutines that wait for a builder and
 * throw when it does not end as Done.
 */
#include "battle_client/field_setup.h"

#include "app/game_manager.h"
#include "app/resources/card_builder.h"
#include "app/resources/map_builder.h"
#include "app/resources/resource_pool.h"
#include "app/sound_manager.h"
#include "battle_client/battle_camera.h"
#include "battle_client/battle_info.h"
#include "battle_client/fog_of_war.h"
#include "battle_client/head_quarter.h"
#include "battle_fx/effect_pack.h"
#include "battle_fx/effect_player.h"
#include "core/error.h"
#include "core/log.h"
#include "core/random.h"
#include "data/client/stage_records.h"

using namespace Protocol::CPVPPacket;
using engine::Routine;
using QD::LoaderState;

namespace field {
namespace {

void ReleaseEffects() {
    if (const auto effects = DiEffectPack::GetInstance()) effects->Cleanup();
    FN_Player::Cleanup();
}

// The builder reports through a static State and not through a result, so this has to follow the
// awaited Build before another one overwrites it.
void RequireBuilt(int card_id) {
    if (CiCardBuilder::State != LoaderState::Done)
        throw core::Error(fmt::format("card {} cannot be built", card_id));
}

}  // namespace

void TakeStage(const CSingleLoadStart& battle) {
    // The faults of an earlier battle are written again in full for this one.
    core::RepeatedLine::StartAgain();
    // These are stored before the checks below, so a throw leaves the refused battle's mode and
    // stage in place.
    BiBattleInfo::GameMode = static_cast<NetDefine::GAME_MODE>(battle.bGameMode);
    BiBattleInfo::curChapter = CiContainer<DiChapter>::Get(battle.nCurChapter);
    BiBattleInfo::curStage = CiContainer<DiStage>::Get(battle.nCurStage);
    if (!BiBattleInfo::curChapter || !BiBattleInfo::curStage)
        throw core::Error(fmt::format("there is no stage {} in chapter {}", battle.nCurStage,
                                      battle.nCurChapter));
    if (battle.arrMatchTeamInfo.size() != kTeamCount || battle.bMyTeamType >= kTeamCount)
        throw core::Error("a battle needs two teams, one of them the player's");
}

void PlayBattleMusic() {
    CiSoundMgr::PlayBGM(core::Random::Shared().Next(CiSoundMgr::kFirstBattleMusic,
                                                    CiSoundMgr::kLastBattleMusic + 1));
}

Routine LoadMap(engine::Color& fog_color) {
    const std::string map = BiBattleInfo::curStage->mapName;
    const CiMapBuilder::ProgressRange range{0, kMapShare};
    co_await CiMapBuilder::Build(QD::ResourceExtType::None, map, range);
    if (CiMapBuilder::State != LoaderState::Done)
        throw core::Error("the map " + map + " cannot be built");
    // The change of scene has destroyed any effect that was pooled since the last battle's end.
    ReleaseEffects();
    // Reads the builder's triggers, so it has to come before Dispose; the camera at the end looks
    // up a marker registered here.
    fog_color = BiBattleInfo::RegisterMarkers(CiMapBuilder::Triggers);
    QD::LOADINGSCREEN::SetProgress(kMapShare);
    co_await engine::NextFrame();

    CiMapBuilder::Dispose();
    QD::LOADINGSCREEN::SetProgress(0.31f);
    co_await engine::NextFrame();
    BiCamera::Create(BiBattleInfo::GetTrigger(BiBattleInfo::myTeamIndex, TiPosition::Type::HQ));
}

std::shared_ptr<BiHeadQuarter> AddTeam(const PMatchTeamInfo& info) {
    const auto team = std::make_shared<BiHeadQuarter>();
    // The index is the number of teams so far: the first call gives 0, the second 1. HQs therefore
    // has to be empty before the first call, and the order of calls decides which team gets which
    // index.
    team->Team = static_cast<uint8_t>(BiBattleInfo::HQs.size());
    team->Nick = info.strNickName;
    team->Clan = info.strClanName;
    team->ClanMarkID = info.sClanMark;
    team->Score = info.nPvpPoint;
    return BiBattleInfo::HQs.emplace_back(team);
}

Routine LoadQueen(BiHeadQuarter& team, const PMatchTeamInfo& info) {
    // The caller keeps team and info alive until the routine ends, since a coroutine stores
    // references and not the objects behind them.
    co_await MeGM::CardBuilder()->Build(info, info.lHQCardIdx);
    RequireBuilt(info.nHQRefID);
    team.PrepareQueen(info.lHQCardIdx, info.nHQUnitIdx,
                      BiBattleInfo::GetTriggerPos(team.Team, TiPosition::Type::HQ));
    team.SetQueenEnergy(info.nHQEnergy);
}

// The card comes by value, so the coroutine's frame holds its own handle across the wait.
Routine LoadCard(BiHeadQuarter& team, BiCommand::Card card) {
    co_await MeGM::CardBuilder()->Build(*card);
    RequireBuilt(card->nRefID);
    const auto command = BiCommand::MakeFrom(card, team.Team);
    if (!command) throw core::Error(fmt::format("card {} is unknown", card->nRefID));
    team.SetCommand(command);
}

void Reset() {
    if (BiFOW::IsEnable()) BiFOW::ResetFog();
    BiBattleInfo::Reset();
    if (BiCamera::CurrentBattleCam) BiCamera::CurrentBattleCam->Reset();
    if (const auto effects = DiEffectPack::GetInstance()) effects->Reset();
}

void ReleasePools() {
    ReleaseEffects();
    CiResourcePool::Close();
}

}  // namespace field
