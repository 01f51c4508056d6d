/*
 * Turns a received card, item, currency amount or stack of particles into what a screen shows for
 * it. The card and item factories look up their table records by reference id, while the other two
 * pick from constants. All but the card factory finish in one helper, which gives them a common
 * frame and sentence.
 */
#include "ui/gain.h"

#include "core/log.h"
#include "data/client/info_records.h"
#include "net/define/economy_enums.h"
#include "ui/display_values.h"

namespace {

using namespace QD::UI;

constexpr int kTextGainedCard = 220168;
constexpr int kTextGained = 220089;
constexpr int kTextNormalParticle = 14019;

// The braces fill the fields in declaration order, so reordering them in the struct would mix up
// icon, frame and message. The grade keeps its default of 0.
Gain Plain(const std::string& icon, int name_id, int count) {
    return {icon, IT_NormalCard,
            QD::SB::Make(kTextGained, TC_4F95EFFF, CiTextContainer::Get(name_id), count), count};
}

}  // namespace

std::optional<Gain> Gain::OfCard(int ref_id, int count) {
    const auto card = CiContainer<DiCard>::Get(ref_id);
    const auto info = CiContainer<DiInfo>::Get(ref_id);
    // Both records are needed: one holds the grade, the other the icon.
    if (!card || !info) {
        core::LogError("[에러] : 카드 정보를 찾을 수 없습니다 - {}", ref_id);
        return std::nullopt;
    }
    return Gain{info->iconName, GetSpriteNameByCardGrade(card->grade),
                QD::SB::Make(kTextGainedCard, GetColorTagByCardGrade(card->grade),
                             CiTextContainer::Get(ref_id), count),
                count, card->grade};
}

std::optional<Gain> Gain::OfItem(int ref_id, int count) {
    if (const auto info = CiContainer<DiInfo>::Get(ref_id))
        return Plain(info->iconName, ref_id, count);
    core::LogError("[에러] : 아이템 정보를 찾을 수 없습니다 - {}", ref_id);
    return std::nullopt;
}

std::optional<Gain> Gain::OfGoods(int goods_type, int amount) {
    // A number that matches no case gives nothing, and is not logged.
    switch (static_cast<NetDefine::GOODS_TYPE>(goods_type)) {
        case NetDefine::GOODS_TYPE::GOLD: return Plain(IC_GOLD, ID_GOLD, amount);
        case NetDefine::GOODS_TYPE::DIA: return Plain(IC_DIA, ID_DIA, amount);
        case NetDefine::GOODS_TYPE::PVE_ACTION: return Plain(IC_AP, ID_AP, amount);
        default: return std::nullopt;
    }
}

std::optional<Gain> Gain::OfParticles(int grade, int count) {
    if (grade < 1 || grade > 3) return std::nullopt;
    // The three names have consecutive text ids: grade 3 gives 14019 + 3 - 1 = 14021.
    return Plain(IC_Particle, kTextNormalParticle + grade - 1, count);
}
