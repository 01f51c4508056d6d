// The game manager's notifications for a player who is away, and its alarms for one who is not.
#include "app/constants.h"
#include "app/game_manager.h"
#include "app/options.h"
#include "core/clock.h"
#include "core/log.h"
#include "data/client/text_container.h"
#include "engine/services/interval_timer.h"
#include "platform/service_manager.h"
#include "platform/service_values.h"

using ZV::VALUE::LocalPushType;

namespace {

constexpr int kTextEnergyFull = 180159;
constexpr int kTextFreeCubeReady = 180160;
constexpr int kTextWinCubeReady = 180161;
constexpr int kTextRewardCubeReady = 180173;

/// Several notifications of one type are told apart by their position.
[[maybe_unused]] void Schedule(LocalPushType type, int position, core::DateTime time,
                               const std::string& text) {
    if (MeGM::IsRegistLocalPush(time)) {
        SDKManager::Instance()->SetLocalPush(ToInt(type) + position, time, text);
    }
}

void ScheduleAll() { NOT_BUILT(); }

}  // namespace

void MeGM::SetLocalPush(bool pause) {
    if (!SDKManager::Instance()->isGetUserInfo) return;
    pause ? ScheduleAll() : SDKManager::Instance()->CancelLocalPush(SDKManager::kAllLocalPushes);
}

bool MeGM::IsRegistLocalPush(core::DateTime time) {
    const bool at_night =
        time.Hour() >= QD::CONST::NightPush_StartHour || time.Hour() < QD::CONST::NightPush_EndHour;
    return time > core::Clock::Now() && (!at_night || QD::OPTION::PUSH::NightAlarm);
}

void MeGM::SetAlarmTimer(int notice_type, std::function<void()> callback, double interval,
                         bool repeat) {
    static std::map<int, engine::IntervalTimer> timerList;
    engine::IntervalTimer& timer = timerList[notice_type];
    callback ? timer.Start(interval, repeat, std::move(callback)) : timer.Stop();
}
