/*
 * Outlines, frame by frame, the units that a held card would reach from the object's position.
 * SetCommand arms a check step, which switches the highlighting step on while the finger is over
 * the field and the spot is inside the card's area, and off again otherwise. Reset disarms both
 * and clears the outlines.
 */
#include "battle_client/placement/spot_highlighter.h"

#include "battle_client/battle_info.h"
#include "battle_client/commands/command.h"
#include "battle_client/head_quarter.h"
#include "battle_client/units/unit.h"
#include "data/client/card_records.h"
#include "engine/templates/schema.h"

namespace {

constexpr engine::Color kOwnColor{0, 1, 0, 1}, kEnemyColor{1, 0, 0, 1};

// The values are bit masks, so one shared bit is enough.
template <typename Flags>
bool Overlap(Flags a, Flags b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

bool Highlights(const DiCard& card) {
    return card.teamType != QD::Team::None && card.attackType != QD::MoveType::None &&
           card.targetType != QD::UnitType::None &&
           (card.useMethod == QD::CardUseMethod::Select ||
            card.useMethod == QD::CardUseMethod::Dash);
}

void ClearHighlights() {
    for (const auto& team : BiBattleInfo::HQs) {
        for (const auto& unit : team->spawnedUnitList) {
            if (unit) unit->HighlightOff();
        }
    }
}

}  // namespace

REGISTER_COMPONENT(BiSpotHighlighter);

void BiSpotHighlighter::Init() {
    Target = nullptr;
    HighlightOff();
    area_ = PlacementArea::Of(PlacementArea::kPlay);
    isVisible = false;
}

void BiSpotHighlighter::Reset() {
    Init();
    ClearHighlights();
}

void BiSpotHighlighter::SetCommand(std::shared_ptr<BiCommand> target) {
    // A null, unchanged or dataless command leaves the present state as it is.
    if (!target || target == Target || !target->LocalData) return;
    if (!Highlights(*target->LocalData)) {
        Target = nullptr;
        return HighlightOff();
    }
    Target = std::move(target);
    HighlightOn();
    area_ = PlacementArea::Of(Target->LocalData->useArea);
    // Nothing is outlined until SetVisible reports the finger over the field.
    isVisible = false;
}

void BiSpotHighlighter::HighlightOn() {
    checkUpdate = &BiSpotHighlighter::update_check;
    highlightUpdate = nullptr;
}

void BiSpotHighlighter::LateUpdate() {
    // The check runs first, so the highlighting step never runs in a frame whose spot has just
    // become invalid.
    if (checkUpdate) (this->*checkUpdate)();
    if (highlightUpdate) (this->*highlightUpdate)();
}

void BiSpotHighlighter::update_check() {
    if (Target && isVisible && InBound(object().Position())) {
        highlightUpdate = &BiSpotHighlighter::update_highlight;
    } else if (std::exchange(highlightUpdate, nullptr)) {
        ClearHighlights();
    }
}

void BiSpotHighlighter::update_highlight() {
    const DiCard& card = *Target->LocalData;
    const float range = UseRadius(card);
    // Red cards skip the player's own units and Blue ones the enemy's; other values reach both
    // teams. None never gets here, because Highlights rejects it.
    if (card.teamType != QD::Team::Red)
        Highlight(card, range, BiBattleInfo::MyHQ()->spawnedUnitList, kOwnColor);
    if (card.teamType != QD::Team::Blue)
        Highlight(card, range, BiBattleInfo::YourHQ()->spawnedUnitList, kEnemyColor);
}

void BiSpotHighlighter::Highlight(const DiCard& card, float range,
                                  const std::vector<engine::Ref<BiUnit>>& units,
                                  engine::Color color) const {
    for (const auto& unit : units) {
        if (!unit) continue;
        const BiStats& stats = *unit->Stats;
        const bool affected =
            Overlap(card.targetType, stats.unitType) &&
            Overlap(card.attackType, unit->isSiege ? stats.battleType : stats.movType) &&
            glm::distance(unit->object().Position(), object().Position()) < range;
        if (affected) {
            unit->HighlightOn(color);
        } else {
            // Switched off one by one, so that the outlines follow the spot as it moves.
            unit->HighlightOff();
        }
    }
}
