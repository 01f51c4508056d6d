// Spans of time as the screens word them.
#pragma once

#include <string>

#include "core/date_time.h"

namespace QD::UI {

/// "04:05"; whole hours are dropped.
std::string MinutesAndSeconds(core::TimeSpan time);
/// "Online", or how long ago the player left.
std::string GetConnectMsg(bool isConnect, core::TimeSpan elapsedTime);
std::string GetRemainTimeMsg(core::TimeSpan deltaTime);
std::string GetAgoTimeMsg(core::TimeSpan ago);

}  // namespace QD::UI
