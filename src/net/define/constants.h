// The constants and design settings that the client and the servers agree on.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/date_time.h"

namespace NetDefine {

namespace Const {
// The separators of the table text format.
inline constexpr char FieldSplitter = ',';
inline constexpr std::string_view FieldSplitterStr = ",";
inline constexpr char PairSplitter = '|';
inline constexpr std::array<std::string_view, 1> SheetSplitters{"&&"};
inline constexpr std::array<std::string_view, 1> RecordSplitters{"@@"};
/// Stands for a comma inside a value.
inline constexpr std::string_view ConvertedFieldSplitter = "##";

inline constexpr std::string_view IdleAnimName = "idle_01";
inline constexpr uint8_t SlotCountMax = 10;
inline constexpr uint8_t GridCountMax = 11;
/// Milliseconds after its last placement at which a spawn grid starts afresh.
inline constexpr uint32_t GridResetDelay = 20000;
inline constexpr float SizePerGrid = 2.52f;
}  // namespace Const

namespace DS {
inline constexpr int INIT_PVP_POINT = 1200;
inline constexpr int TUTO_OPENING_CHAPTER = 210000;
inline constexpr int TUTO_OPENING_STAGE = 250001;
inline constexpr int TUTO_PVP_CHAPTER_01 = 210000;
inline constexpr int TUTO_PVP_STAGE_01 = 250002;
inline constexpr int TUTO_PVP_CHAPTER_02 = 210000;
inline constexpr int TUTO_PVP_STAGE_02 = 250003;
inline constexpr int16_t CHALLENGE_SLOT_WAIT_TIME = 30;
inline constexpr int CHALLENGE_LOSS_COUNT = 3;
inline constexpr int ACTION_PVE_SHOP_ITEM_ID = 14230;
inline constexpr int FREECUBE_WIN_CHARGE_CNT = 3;
inline constexpr int PVP_FIRST_WIN_GOLD_CUBE = 14402;
/// Play times in milliseconds: below the first no battle is worth recording, from the second all
/// are.
inline constexpr int64_t PVP_CHECK_TIME_FOR_RECORD_1 = 30000;
inline constexpr int64_t PVP_CHECK_TIME_FOR_RECORD_2 = 60000;
}  // namespace DS

namespace FREECUBE_WIN {
/// Milliseconds.
inline constexpr int CHARGE_TIME = 86400000;
inline constexpr int CHARGE_CNT = 3;
}  // namespace FREECUBE_WIN

namespace POST_VALUE {
inline constexpr int16_t POST_MAX_COUNT = 100;
inline constexpr int16_t NO_LIMIT_POST_DELTIME_YEAR = 2100;
}  // namespace POST_VALUE

namespace PVE_ADDITIONAL_REWARD {
inline constexpr int WEIGHT = 14;
inline constexpr int NOTHING_RATE = 50;
}  // namespace PVE_ADDITIONAL_REWARD

namespace PVP_PLAY_LIMITTIME {
/// Seconds.
inline constexpr int NORMAL = 300;
}  // namespace PVP_PLAY_LIMITTIME

namespace PVP_REWARD {
inline constexpr int16_t SLOT_COUNT = 5;
/// Opening a cube early costs one diamond per this many minutes left, rounded up.
inline constexpr int16_t EXCHANGE_RATE = 10;
}  // namespace PVP_REWARD

namespace SERVER_TIME {
/// Marks an end or refresh time as not set.
inline core::DateTime ZeroTime() {
    static const core::DateTime zero = core::DateTime::UnixEpoch().ToLocalTime();
    return zero;
}
}  // namespace SERVER_TIME

}  // namespace NetDefine
