// The display vocabulary of every screen: game values as texts, colours and sprite names. A value
// that a lookup does not know gets that lookup's default, and is never an error.
#pragma once

#include <string>
#include <string_view>

#include "core/date_time.h"
#include "core/format.h"
#include "data/client/card_records.h"
#include "data/client/text_container.h"
#include "net/define/stage_enums.h"
#include "ui/ui_constants.h"

namespace engine {
class Object;
}
namespace toolkit {
class Button;
class Sprite;
class TextInput;
}  // namespace toolkit

namespace QD {

/// Fills the placeholders of a pattern, or of the text with an id.
struct SB {
    static constexpr const char* Empty = "";

    template <typename... Args>
    static std::string Make(std::string_view format, const Args&... args) {
        return core::Format(format, args...);
    }
    template <typename... Args>
    static std::string Make(int id, const Args&... args) {
        return CiTextContainer::Format(id, args...);
    }
};

namespace UI {

// Grades are 1 normal, 2 rare and 3 epic.
std::string GetColorTagByCardGrade(int grade);
std::string GetCubeColorTag(int grade);
std::string GetNameByCardGrade(int grade);
std::string GetSpriteNameByCardGrade(int grade);
std::string GetSpriteNameByCardGradeL(int grade);
std::string GetBigSpriteNameByCardGrade(int grade);
/// "Lv1" for no enhancement, "MAX" for the last. The colour is left open.
std::string GetLevelByCardEnhacne(int grade, int enhance);

std::string GetSpriteNameByCardType(DiCardInfo::MOS_TYPE type);
std::string GetNameByCardType(DiCardInfo::MOS_TYPE type);
std::string ConvertStatTypeName(DiCardInfo::CARD_TYPE cardType, DiCardInfo::VALUE_TYPE valueType);
/// A malformed number is logged and shown as nothing.
std::string ConvertStatValue(DiCardInfo::CARD_TYPE cardType, DiCardInfo::VALUE_TYPE valueType,
                             const std::string& value);

/// Empty outside 1 to 7.
std::string GetLeagueSpriteName(int leaguegrade);
std::string GetLeagueName(int leaguegrade);
std::string GetSpriteNameByMissionType(NetDefine::STAGE_STAR_CONDITION condition);
/// A condition on one card has the value "<card id>,<count>".
std::string GetMissionExplain(NetDefine::STAGE_STAR_CONDITION condition, const std::string& value);
std::string GetGoodsSprite(int refid);
std::string GetClanPositionName(int position);
/// Places count from 0, and only the first three have a frame.
std::string GetSpriteNameByRanking(int rank);
std::string GetSpriteNamebyClan();

/// "04:05"; whole hours are dropped.
inline std::string MinutesAndSeconds(core::TimeSpan time) {
    return SB::Make("{0:00}:{1:00}", time.Minutes(), time.Seconds());
}
std::string GetConnectMsg(bool isConnect, core::TimeSpan elapsedTime);
std::string GetRemainTimeMsg(core::TimeSpan deltaTime);
std::string GetAgoTimeMsg(core::TimeSpan deltaTime);

/// Colours the object's button, or its widget when it has no button.
void SetWidgetColor(engine::Object& target, engine::Color col);
void SetWidgetColorAll(engine::Object& target, engine::Color col);
void SetGraySprite(toolkit::Sprite& sprite, bool isGray);
void SetGraySpriteAll(engine::Object& target, bool isGray);
void SetUIButtonSprite(toolkit::Button& button, const std::string& spriteName);
void SetUIButtonSprite(toolkit::Sprite& buttonSprite, const std::string& spriteName);
/// Makes the localised text of the input's label its placeholder.
void SetDefaultTextToInput(toolkit::TextInput& input);

}  // namespace UI
}  // namespace QD
