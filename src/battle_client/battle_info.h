// The state of the battle on screen, live or replayed, and the lookups that everything in it needs.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle_client/messages.h"
#include "battle_fx/map_markers.h"
#include "engine/math/math.h"
#include "engine/objects/footprint.h"
#include "engine/objects/ref.h"
#include "net/define/battle_enums.h"

namespace engine {
class Camera;
}
class BiHeadQuarter;
class BiUnit;
class UH_Battle;
class UH_Replay;
class UI_TowerCounter;
class UI_UnitHUD;
struct DiChapter;
struct DiStage;

/// Whether the opponent is, or stands for, another player.
inline bool IsPvpMode(NetDefine::GAME_MODE mode) {
    using enum NetDefine::GAME_MODE;
    return mode == PVP || mode == PVP_FRIEND || mode == PVP_CHALLENGE;
}

/// For the main thread. Asking for a team or a marker that the battle lacks throws `core::Error`.
class BiBattleInfo {
public:
    enum class STATUS { NONE, LOADING, WAIT_OTHER_USER, PREPARE_BATTLE, INTRO, PLAY, END, RESULT };
    using HQ = std::shared_ptr<BiHeadQuarter>;
    using Areas = std::vector<engine::Ref<TiArea>>;

    BiBattleInfo() = delete;

    // Teams and units
    static HQ GetHQ(uint8_t team);
    /// For a team that a message names: null unless it is on the field, with its Queen.
    static HQ FindHQ(uint8_t team);
    static HQ MyHQ() { return GetHQ(myTeamIndex); }
    static HQ YourHQ() { return GetHQ(GetEnemyTeamIndex()); }
    static uint8_t GetMyTeamIndex() { return myTeamIndex; }
    static uint8_t GetEnemyTeamIndex(uint8_t team) { return team <= 1 ? 1 - team : 2; }
    static uint8_t GetEnemyTeamIndex() { return GetEnemyTeamIndex(myTeamIndex); }
    /// Null when no team has that unit on the field.
    static engine::Ref<BiUnit> GetUnit(int unitID);
    /// The units of both teams on the field, which `GetUnit` looks through.
    static size_t CountUnits();
    /// A point far ahead, in the direction in which the team attacks.
    static engine::Vec3 GetForwardPosition(const BiUnit& unit);
    static engine::Vec3 GetForwardPosition(uint8_t team, engine::Vec3 pos);
    /// The enemies that aim at `unit` stop looking at it.
    static void ResetLookTarget(const BiUnit& unit);

    // Map markers
    /// Hides and files the markers of a loaded map. Returns the map's fog colour.
    static engine::Color RegisterMarkers(const std::vector<engine::Ref<TiTrigger>>& markers);
    static engine::Object& GetTrigger(uint8_t team, TiPosition::Type type);
    static engine::Vec3 GetTriggerPos(uint8_t team, TiPosition::Type type);
    static engine::Vec3 GetTriggerForward(uint8_t team, TiPosition::Type type);
    /// Never empty.
    static const Areas& GetAreaTrigger(uint8_t team, uint8_t id);
    static const Areas& GetAreaTrigger(TiArea::Team team, TiArea::ID id);
    static void ShowAreaTrigger(uint8_t team, uint8_t id);
    static void HideAreaTrigger(uint8_t team, uint8_t id);
    static void ShowAllAreaTriggers(uint8_t team);
    static void HideAllAreaTriggers(uint8_t team);

    // Each of these is applied to every team.
    static void Begin();
    static void End();
    static void DisableAllProjectiles();
    static void Reset();
    static void Restart(const Protocol::CPVPPacket::CSingleLoadStart& packet);
    /// Forgets the battle, but for its HUDs, the cancel time and the replay's file name.
    static void Clear();

    // From the replay's HUD in a replay, else from the battle's.
    static engine::Ref<engine::Camera> GetCurrentUICamera();
    static engine::Ref<UI_UnitHUD> GetLifeBar();
    /// What a copy of the life bar holds.
    static engine::Footprint LifeBarHolds();
    static engine::Ref<UI_TowerCounter> GetTowerCounter();
    static void RefreshEnergy();

    static float GetElapsedTime() { return BattleElapsedTime; }

    static inline NetDefine::GAME_MODE GameMode{};
    /// A replay leaves it at `NONE`.
    static inline STATUS BattleStatus{};
    static inline bool bReplay = false;
    static inline bool IsPaused = false;
    /// The index is the team.
    static inline std::vector<HQ> HQs;
    static inline uint8_t myTeamIndex = 0;
    static inline std::shared_ptr<DiChapter> curChapter;
    static inline std::shared_ptr<DiStage> curStage;

    // Markers that belong to neither team are filed under `TEAM::BOTH`.
    static inline std::map<NetDefine::TEAM, std::map<TiPosition::Type, engine::Ref<TiPosition>>>
        triggerPositions;
    static inline std::map<NetDefine::TEAM, std::map<uint8_t, Areas>> installAreas;

    // Seconds on the battle clock; the unscaled ones are on the real clock, from the first start.
    static inline float BattleDuration = 0;
    static inline float BattleStartTime = 0, BattleUnscaledStartTime = 0;
    static inline float BattleElapsedTime = 0, BattleUnscaledElapsedTime = 0;
    static inline float BattleRemainTime = 0;
    /// What is left of the time in which leaving is free.
    static inline float BattleCancelTime = 0;

    /// The z of the field's end on the player's side, and on the opponent's.
    static inline float CamBoundMin = 0, CamBoundMax = 0;

    static inline engine::Ref<UH_Battle> BattleUI;
    static inline engine::Ref<UH_Replay> ReplayUI;
    /// Without its folder.
    static inline std::string ReplayFileName;
};
