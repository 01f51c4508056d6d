/*
 * Turns the rows of a stage's script into commands, tells when each is due, and carries it out.
 * SetRawData must come first, since NeedActive and Run only read what it stored. A card command
 * draws one candidate by weight, finds its card in the red deck and plays it through the same
 * CtsMatch calls that take a slot request. The other commands wait, change the blue Queen's
 * energy, or pause and resume.
 */
#include "battle/ai/script_commands.h"

#include <algorithm>

#include "battle/actor/queen.h"
#include "battle/room/battle_room.h"
#include "battle/session/connection.h"
#include "battle/session/match_requests.h"
#include "core/text.h"
#include "net/protocol/battle_messages.h"

namespace PVPServer {
namespace {

uint16_t ReadMilliseconds(const TableCell& seconds) {
    return core::Truncate<uint16_t>(seconds.As<float>() * 1000);
}

/// In steps of a thousandth.
float DrawBetween(float a, float b) {
    // Sorting the ends lets a box name its corners in any order: 2 and -1.5 give the bounds -1500
    // and 2000.
    const int low = core::Truncate(std::min(a, b) * 1000);
    const int high = core::Truncate(std::max(a, b) * 1000);
    return static_cast<float>(core::Random::Shared().Next(low, high)) * 0.001f;
}

}  // namespace

void CRefAICommand::SetRawData(const TableRow& _rawData) {
    type = _rawData["type"];
    delay = ReadMilliseconds(_rawData["delay"]);
}

bool CRefAICommand::NeedActive(uint32_t _elapsedDelay, const CTeam&, const CTeam&) const {
    return _elapsedDelay >= delay;
}

void CRefAICommand::Run(CConnection&, CTeam&, CTeam&) const {}

void CRefAICard::SetRawData(const TableRow& _rawData) {
    // Reads the type and the delay; the columns below belong to card commands alone.
    CRefAICommand::SetRawData(_rawData);
    active = _rawData["active"];
    level = _rawData["level"];
    enhance = _rawData["enhance"];

    const std::vector<TableCell> cards = _rawData["refid"].Parts();
    const TableCell rate = _rawData["rate"];
    const TableCell count = _rawData["count"];
    const std::vector<TableCell> rates = rate.Parts();
    const std::vector<TableCell> counts = count.Parts();
    refIds.reserve(cards.size());
    uint8_t total = 0;
    for (size_t i = 0; i < cards.size(); ++i) {
        // Weights are stored as running totals, so 50, 30, 20 become 50, 80, 100. They must add up
        // to no more than 255, or the totals stop ascending and DrawCandidate can't tell the
        // candidates apart.
        total = static_cast<uint8_t>(total + rate.PartOf(rates, i).As<uint8_t>());
        refIds.push_back({cards[i], total, count.PartOf(counts, i)});
    }
    ReadPosition(_rawData["pos"]);
}

// The number of parts chooses the form before the key does, and a cell of no known form leaves the
// position at Auto.
void CRefAICard::ReadPosition(const TableCell& cell) {
    const size_t parts = cell.Parts().size();
    const std::string key = core::ToLower(cell.Part(0).Text());
    // A lone 0 means no position, not x = 0, so it has to be caught before the numeric case.
    if (parts == 1 && (key == "0" || key == "a" || key == "r")) {
        posType = key == "0" ? PosType::None : key == "a" ? PosType::Auto : PosType::Reset;
    } else if (parts == 1) {
        posType = PosType::UseX;
        pos1.x = cell;
    } else if (parts == 2) {
        posType = PosType::UseXY;
        pos1 = {cell.Part(0), cell.Part(1)};
    } else if (key == "bc") {
        posType = PosType::BoundCircle;
        pos1 = {cell.Part(1), cell.Part(2)};
        pos2.x = cell.Part(3);
    } else if (key == "bb") {
        posType = PosType::BoundBox;
        pos1 = {cell.Part(1), cell.Part(2)};
        pos2 = {cell.Part(3), cell.Part(4)};
    }
}

const CRefAICard::RatePair& CRefAICard::DrawCandidate() const {
    const int draw = core::Random::Shared().Next(GetMaxRate());
    size_t chosen = 0;
    for (size_t i = 0; i + 1 < refIds.size(); ++i) {
        // The last total below the draw decides. With totals 50, 80, 100 a draw of 50 stays with
        // the first candidate, 51 goes to the second and 81 to the third.
        if (refIds[i].rate < draw) chosen = i + 1;
    }
    return refIds[chosen];
}

std::optional<CVector3> CRefAICard::DrawPosition() const {
    const auto fraction = [] { return static_cast<float>(core::Random::Shared().NextDouble()); };
    // The script's y becomes z. UseX never reads a y, so its point lies at z = 0.
    const CVector3 point{pos1.x, 0, pos1.y};
    switch (posType) {
        case PosType::UseX:
        case PosType::UseXY: return point;
        case PosType::BoundCircle: {
            // Only the quarter towards +x and +z is used; the scripts are tuned to that.
            const CVector3 direction =
                CVector3::Normalize({fraction() + 0.5f, 0, fraction() + 0.5f});
            // The distance, not the area, is drawn evenly, so points crowd towards the centre.
            // With centre 10, 5, radius 4 and every fraction 0.5, the point is 2 away, near 11.4,
            // 6.4.
            return point + direction * (fraction() * pos2.x);
        }
        case PosType::BoundBox:
            return CVector3{DrawBetween(pos1.x, pos2.x), 0, DrawBetween(pos1.y, pos2.y)};
        default: return std::nullopt;
    }
}

void CRefAICard::PlayCandidate(CConnection& ConRed, CTeam& TeamRed, Play* play) const {
    const RatePair& candidate = DrawCandidate();
    // Happens before the card is looked up, so the grid is reset even if the deck lacks the card.
    if (posType == PosType::Reset) TeamRed.m_SpawnGrid.ResetSpawnGrid();
    const auto card = ConRed.Session().m_MgrCard.GetCardByRefId(candidate.refID);
    if (!card) return;
    for (int played = 0; played < candidate.count; ++played) {
        C_PVP_MATCH_USE_SLOT request;
        // Drawn anew for each copy, which scatters the copies of one candidate over a circle or
        // box.
        if (const auto position = DrawPosition()) {
            request.bUseUserPosition = true;
            request.vecTargetPos.Set(*position);
        }
        play(ConRed, card, request);
    }
}

uint32_t CRefAICard::MostCount() const {
    uint32_t most = 0;
    for (const RatePair& candidate : refIds) most = std::max<uint32_t>(most, candidate.count);
    return most;
}

void CRefAIUnit::Run(CConnection& ConRed, CTeam& TeamRed, CTeam&) const {
    PlayCandidate(ConRed, TeamRed, CtsMatch::UseUnit);
}

void CRefAISkill::Run(CConnection& ConRed, CTeam& TeamRed, CTeam&) const {
    // Under a blockade the whole run is skipped, including the draw and any reset of the spawn
    // grid.
    if (!TeamRed.m_Skill.m_SkillBlockade.IsActivate())
        PlayCandidate(ConRed, TeamRed, CtsMatch::UseSkill);
}

// Does not call the base version, because the meaning of the delay column depends on the
// condition, which must be read first.
void CRefAIDelay::SetRawData(const TableRow& _rawData) {
    type = _rawData["type"];
    active = _rawData["active"];
    switch (active) {
        case UntilType::ElapsedTime: delay = ReadMilliseconds(_rawData["delay"]); break;
        case UntilType::MyHQHP_X_Under:
        case UntilType::EnemyHQHP_X_Under:
            // Hit points are taken as they stand, without the factor of 1000 that seconds get.
            delay = core::Truncate<uint16_t>(_rawData["delay"].As<float>());
            break;
        // The delay stays 0, so NeedActive is true at once.
        default: break;
    }
}

bool CRefAIDelay::NeedActive(uint32_t _elapsedDelay, const CTeam& TeamRed,
                             const CTeam& TeamBlue) const {
    switch (active) {
        case UntilType::MyHQHP_X_Under: return TeamRed.m_ActorHQ->m_nCurHP <= delay;
        case UntilType::EnemyHQHP_X_Under: return TeamBlue.m_ActorHQ->m_nCurHP <= delay;
        default: return _elapsedDelay >= delay;
    }
}

void CRefAIHQStat::SetRawData(const TableRow& _rawData) {
    CRefAICommand::SetRawData(_rawData);
    active = _rawData["active"];
    // The kind of change and its amount come from the columns that hold level and enhancement for
    // cards.
    statType = _rawData["level"];
    statValue = _rawData["enhance"];
}

void CRefAIHQStat::Run(CConnection&, CTeam&, CTeam& TeamBlue) const {
    CActorQueen& queen = *TeamBlue.m_ActorHQ;
    const auto value = static_cast<float>(statValue);
    switch (statType) {
        case StatType::MaxEnergy: queen.m_nMaxEnergy = static_cast<int>(statValue); break;
        case StatType::EnergyRegen: queen.m_fEnergyRegen = value; break;
        case StatType::CurrentEnergy: queen.m_fEnergy = value; break;
        case StatType::AddCurrentEnergy: queen.m_fEnergy += value; break;
        // An unknown kind leaves the Queen untouched and unmarked.
        default: return;
    }
    // Applies after every kind of change, so lowering the maximum to 5 also cuts an energy of 8 to
    // 5.
    queen.m_fEnergy = std::min(queen.m_fEnergy, static_cast<float>(queen.m_nMaxEnergy));
    queen.m_bChangeStat = true;
}

void CRefAIPause::Run(CConnection&, CTeam&, CTeam& TeamBlue) const {
    C_PVP_TUTORIAL_PAUSE request;
    request.bPauseType = ToByte(TUTORIAL_PAUSE::PAUSE_OTHTER_CREATE);
    // Passes through the blue connection, which must therefore be set; the red one is not used.
    CtsMatch::ProcessC_PVP_TUTORIAL_PAUSE(*TeamBlue.m_BattleRoom->m_ConBlue, request);
}

void CRefAIResume::Run(CConnection& ConRed, CTeam&, CTeam&) const {
    // Acts directly on the red session's own m_TablePVEAI, unlike the pause, which goes through a
    // request.
    ConRed.Session().m_MgrMatch.m_TablePVEAI->Resume();
}

}  // namespace PVPServer
