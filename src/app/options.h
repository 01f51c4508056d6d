// The player's options on this device. `QD::OPTION::GAME::BGM = false` saves at once; the matching
// `Apply` function then makes it take effect.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "net/define/social_enums.h"
#include "net/packet/object_id.h"

namespace engine {
class Light;
}

namespace QD {

enum class QualityLevel { Error = -1, Low = 0, Medium = 1, High = 2 };
/// The value is the rate.
enum class FrameRateLevel { Error = -1, Low = 15, Medium = 30, High = 60 };

namespace OPTION {

void SaveValue(const char* key, int value);
void SaveValue(const char* key, core::DateTime value);
/// For the language, which is the only text. An empty one is saved as the device's.
void SaveValue(const char* key, const std::string& value);

/// A value with its key in the store.
template <typename T>
class Saved {
public:
    Saved(const char* key, T value) : key_(key), value_(std::move(value)) {}
    Saved(const Saved&) = delete;

    const T& Get() const { return value_; }
    operator const T&() const { return value_; }
    const char* Key() const { return key_; }

    Saved& operator=(T value) {
        value_ = std::move(value);
        if constexpr (std::is_class_v<T>) {
            SaveValue(key_, value_);
        } else {
            SaveValue(key_, static_cast<int>(value_));
        }
        return *this;
    }

private:
    const char* key_;
    T value_;
};

namespace GAME {
inline Saved<bool> BGM{"BGM", true};
inline Saved<bool> SE{"SE", true};
/// The qualities of graphics, shadows and resolution.
inline Saved<bool> GQ{"GQ", true};
inline Saved<bool> SQ{"SQ", true};
inline Saved<QualityLevel> RQ{"RQ", QualityLevel::High};
inline Saved<FrameRateLevel> FRAME{"FRAME", FrameRateLevel::Medium};
inline Saved<bool> IsBarUp{"Bar", false};
/// The text ids on the battle's six quick-chat buttons.
inline std::array<Saved<int>, 6> BattleChat{{{"BattleChat1", 200060},
                                             {"BattleChat2", 200061},
                                             {"BattleChat3", 200062},
                                             {"BattleChat4", 200063},
                                             {"BattleChat5", 200064},
                                             {"BattleChat6", 200065}}};
/// The screen's native size, taken once.
inline int maxWidth = 0, maxHeight = 0;
}  // namespace GAME

/// Which notifications are wanted. They are read when notifications are scheduled.
namespace PUSH {
inline Saved<bool> Event{"Event", true};
inline Saved<bool> FullAP{"FullAP", true};
inline Saved<bool> Reward{"Reward", true};
inline Saved<bool> FullWP{"FullWP", true};
inline Saved<bool> NightAlarm{"NightAlarm", true};
}  // namespace PUSH

namespace INFO {
/// "ko" or "en".
inline Saved<std::string> Language{"Language", ""};
/// The login id, which the gate's reply sets.
inline std::string ID;
inline std::string Version;
}  // namespace INFO

namespace ETC {
inline Saved<core::DateTime> clanHistoryLastReadTime{"ClanHistoryReadTime", {}};
inline Saved<NetDefine::PVP_LEAGUE_PROMOTION> leagueState{"LeagueState", {}};

/// The hall-of-fame replays that the player has watched.
inline std::vector<ObjectId> hofWatchInfoList;
void Watch(ObjectId id);
bool Watched(ObjectId id);
/// The store follows with the next `Watch` that adds an id.
void DeleteOldRankerReplay(ObjectId id);
}  // namespace ETC

/// A missing or damaged value takes its default.
void Load();

void ApplyBGM();
void ApplySE();
void ApplyGQ();
/// Returns the first directional light, or null.
engine::Light* ApplySQ();
void ApplyRQ();
void ApplyFrame();
void ApplyBarPosition();
void ApplyEvent();
void ApplyLanguage();

}  // namespace OPTION
}  // namespace QD
