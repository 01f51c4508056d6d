// The frames, stars and costs with which cards are shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "net/protocol/game/player_records.h"

namespace toolkit {
class Grid;
}
struct DiCard;

namespace QD::CONST {

// Frame sprites, in the lobby and in battle.
inline constexpr char CardType_Unit[] = "1027_039";
inline constexpr char CardType_Structure[] = "1027_038";
inline constexpr char CardType_Skill[] = "1027_037";
inline constexpr char CardType_Default[] = "1027_039_01";
inline constexpr char CardType_Unit_Battle[] = "B_1027_004";
inline constexpr char CardType_Structure_Battle[] = "B_1027_002";
inline constexpr char CardType_Skill_Battle[] = "B_1027_001";

inline constexpr char EnhanceStar_1_Battle[] = "B_1027_030";
inline constexpr char EnhanceStar_2_Battle[] = "B_1027_029";

std::string_view GetSpriteNameByCardType(const DiCard* card);
std::string_view GetSpriteNameByCardType_Battle(const DiCard* card);

/// The sprite of one star in a row; nothing for a star that is hidden. Levels 1 to 5 light stars,
/// and further levels upgrade them.
std::optional<std::string_view> GetSpriteNameByEnhance_Battle(int index, uint8_t enhance);
void SetEnhanceStar_Battle(const toolkit::Grid* grid, uint8_t enhance);

/// The energy cost after enhancement; 0 without a card.
int GetEnhancedCost(const Protocol::CGamePacket::CInvenCardInfo* netCard);
int GetEnhancedCost(const DiCard* localCard, const Protocol::CGamePacket::CInvenCardInfo* netCard);

bool IsEquipped(int deckIndex, const Protocol::CGamePacket::CInvenCardInfo& card);

}  // namespace QD::CONST
