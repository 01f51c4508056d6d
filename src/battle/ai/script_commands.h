// The commands of a stage's script. Each waits for its condition and then acts once for the red
// side.
#pragma once

#include <vector>

#include "battle/types.h"
#include "data/table/table_row.h"

namespace PVPServer {

/// A command does not change after it is read, so scripts and repeated blocks can share it. Delays
/// are milliseconds in 16 bits, and wrap beyond 65.535 s.
class CRefAICommand {
public:
    enum class AICommandType : uint8_t {
        HiddenCard = 0,
        Spawn_Unit = 1,
        Use_Skill = 2,
        Delay_Until = 10,
        Set_UserHQStats = 90,
        Repeat_Begin = 100,
        Repeat_End = 101,
        Pause = 200,
        Resume = 201
    };

    virtual ~CRefAICommand() = default;

    virtual void SetRawData(const TableRow& _rawData);
    /// `_elapsedDelay` is the milliseconds since the command before it ran.
    virtual bool NeedActive(uint32_t _elapsedDelay, const CTeam& TeamRed,
                            const CTeam& TeamBlue) const;
    virtual void Run(CConnection& ConRed, CTeam& TeamRed, CTeam& TeamBlue) const;
    /// The most cards that one run plays.
    virtual uint32_t MostPlays() const { return 0; }

    AICommandType type{};
    uint16_t delay = 0;
};

/// Names cards of the red deck. By itself it plays none of them.
class CRefAICard : public CRefAICommand {
public:
    struct RatePair {
        int refID = 0;
        /// The weights up to and including this candidate's, added in 8 bits.
        uint8_t rate = 0;
        /// How many are played.
        uint16_t count = 0;
    };
    enum class PosType { None, Auto, Reset, UseX, UseXY, BoundCircle, BoundBox };
    /// y is the depth along the field.
    struct Vector2 {
        float x = 0;
        float y = 0;
    };

    void SetRawData(const TableRow& _rawData) override;
    int GetMaxRate() const { return refIds.back().rate; }

    uint8_t active = 0;
    uint16_t level = 1;
    uint16_t enhance = 0;
    /// Never empty once read.
    std::vector<RatePair> refIds;
    PosType posType = PosType::Auto;
    Vector2 pos1;
    Vector2 pos2;

protected:
    using Play = USE_SLOT_RET(CConnection&, const std::shared_ptr<CCard>&,
                              const C_PVP_MATCH_USE_SLOT&);

    /// Draws one candidate and plays it `count` times, whether or not the plays succeed.
    void PlayCandidate(CConnection& ConRed, CTeam& TeamRed, Play* play) const;
    /// The largest `count` of the candidates.
    uint32_t MostCount() const;

private:
    void ReadPosition(const TableCell& cell);
    const RatePair& DrawCandidate() const;
    /// Nothing when the team is to choose.
    std::optional<CVector3> DrawPosition() const;
};

class CRefAIUnit : public CRefAICard {
public:
    void Run(CConnection& ConRed, CTeam& TeamRed, CTeam& TeamBlue) const override;
    uint32_t MostPlays() const override { return MostCount(); }
};

class CRefAISkill : public CRefAICard {
public:
    void Run(CConnection& ConRed, CTeam& TeamRed, CTeam& TeamBlue) const override;
    uint32_t MostPlays() const override { return MostCount(); }
};

/// Waits for a time, or until a Queen's HP has fallen to `delay`. "My" is the red side.
class CRefAIDelay : public CRefAICommand {
public:
    enum class UntilType : uint8_t { None, ElapsedTime, MyHQHP_X_Under, EnemyHQHP_X_Under };

    void SetRawData(const TableRow& _rawData) override;
    bool NeedActive(uint32_t _elapsedDelay, const CTeam& TeamRed,
                    const CTeam& TeamBlue) const override;

    UntilType active{};
};

/// Changes the player's energy.
class CRefAIHQStat : public CRefAICommand {
public:
    enum class StatType : uint8_t { None, MaxEnergy, EnergyRegen, CurrentEnergy, AddCurrentEnergy };

    void SetRawData(const TableRow& _rawData) override;
    void Run(CConnection& ConRed, CTeam& TeamRed, CTeam& TeamBlue) const override;

    uint8_t active = 0;
    StatType statType{};
    uint32_t statValue = 0;
};

/// Holds the units and the script still, as if the player's tutorial had asked for it.
class CRefAIPause : public CRefAICommand {
public:
    void Run(CConnection& ConRed, CTeam& TeamRed, CTeam& TeamBlue) const override;
};

class CRefAIResume : public CRefAICommand {
public:
    void Run(CConnection& ConRed, CTeam& TeamRed, CTeam& TeamBlue) const override;
};

}  // namespace PVPServer
