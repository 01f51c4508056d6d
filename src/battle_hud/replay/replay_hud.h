// The root of a replay's head-up display.
#pragma once

#include "battle_client/messages.h"
#include "core/log.h"
#include "engine/engine.h"

namespace engine {
class Camera;
}
class UI_TowerCounter;
class UI_UnitHUD;

class UH_Replay : public engine::Component {
public:
    engine::Ref<engine::Camera> currentUICam() const { return NOT_BUILT(), nullptr; }
    engine::Ref<UI_UnitHUD> GetLifeBar() { return NOT_BUILT(), nullptr; }
    engine::Ref<UI_TowerCounter> GetTowerCounter() { return NOT_BUILT(), nullptr; }
    void RefreshEnergy() { NOT_BUILT(); }
    void RefreshSpeed(uint8_t) { NOT_BUILT(); }
    void UseSlot(const Protocol::CPVPPacket::PVP_C_MATCH_USE_SLOT&) { NOT_BUILT(); }
};
