// Game values as texts, colours and sprite names. A value that a lookup does not know gets that
// lookup's default, and is never an error.
#pragma once

#include <string>

#include "data/client/card_records.h"
#include "net/define/stage_enums.h"
#include "ui/text_builder.h"
#include "ui/ui_constants.h"

namespace QD::UI {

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

/// A league of the league table shows the sprite "planet_<two digits>" and the text 200004 plus
/// its grade; any other grade no sprite and the first league's name.
std::string GetLeagueSpriteName(int leaguegrade);
int GetLeagueNameID(int leaguegrade);
std::string GetLeagueName(int leaguegrade);
std::string GetSpriteNameByMissionType(NetDefine::STAGE_STAR_CONDITION condition);
/// A condition on one card has the value "<card id>,<count>".
std::string GetMissionExplain(NetDefine::STAGE_STAR_CONDITION condition, const std::string& value);
std::string GetGoodsSprite(int refid);
/// "No clan" for an empty name.
std::string ClanText(const std::string& clan_name);
std::string GetClanPositionName(int position);
/// Places count from 0, and only the first three have a frame.
std::string GetSpriteNameByRanking(int rank);
std::string GetSpriteNamebyClan();

}  // namespace QD::UI
