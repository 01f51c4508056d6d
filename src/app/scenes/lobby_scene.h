// The root of the lobby. It builds the lobby's windows, enters the lobby on the game server, holds
// the focused card's model, and opens the place that the player left for a battle.
#pragma once

#include "app/resources/resource_pool.h"
#include "app/stay_where.h"
#include "core/observable.h"
#include "ui/window.h"

class DiSetUnitHD;
class UI_RotateZoom;

class SH_Main : public NIRoot {
public:
    /// Null outside the lobby.
    static engine::Ref<SH_Main> Instance() { return _instance; }

    // These do nothing outside the lobby.
    /// The scenery and the unit model, with its sounds.
    static void Show_Models(bool isVisible);
    /// Puts a copy of `unit` on the stage.
    static void Set_Model(int refID, const DiSetUnitHD& unit);
    static void Clear_Model();
    /// The model reacts to a single and to a double tap.
    static void Touch_Model(int touchCount);

    static void Describe(engine::Schema<SH_Main>& schema);

    engine::Ref<engine::Object> go_LobbyModel;
    engine::Ref<engine::Object> tr_SlotHD;
    /// The effects of opening a cube.
    engine::Ref<engine::Object> fx_Cube_Root;
    std::vector<engine::Ref<engine::Object>> fx_Cube_List;

    /// The reply to entering the lobby sets it, once it has filled the player cache.
    bool IsLoadingComplete = false;
    engine::Ref<DiSetUnitHD> CurrentUnitHD;
    /// -1 until a model is set, and 0 after it is cleared.
    int CurrentUnitHDRefID = -1;

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(Enter()); }
    void OnDestroy() override;

    void WatchPlayer();
    engine::Routine Enter();
    void BorrowLeaguePlanet();
    void RefreshScreens();
    engine::Routine PassTutorialGate();
    engine::Routine ReturnTo(QD::StayWhere place);

    static inline engine::Ref<SH_Main> _instance;

    engine::Ref<UI_RotateZoom> ui_DragArea;
    /// What the model on show holds, counted among what the lobby holds while it is shown.
    CiResourcePool::Counted shownHolds_;
    /// The PVP screen's league ring, which waits out of sight until the lobby has loaded.
    engine::Ref<engine::Object> go_PVPPlanet;
    /// The parent of the lobby's windows, under the game manager.
    engine::Ref<engine::Object> windows_;
    std::vector<core::Subscription> subscriptions_;
};
