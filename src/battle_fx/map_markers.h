// The markers in a battle map's scene: its fog colour, the head-quarters and the areas. Each can
// also write its cells of the map file that the simulation reads.
#pragma once

#include "core/named_enum.h"
#include "engine/engine.h"

namespace MapMarker {

/// An area of no team belongs to both.
NAMED_ENUM(Team, int, None = -1, B = 0, R = 1);
NAMED_ENUM(PositionType, int, None, HQ);
NAMED_ENUM(AreaID, int, None, Bound, Play, HQ_My = 5, HQ_Enemy, Spawn = 10, ID_100 = 100, ID_101,
           ID_102, ID_103, ID_104, ID_105, ID_106, ID_107, ID_108, ID_109, ID_110);
NAMED_ENUM(AreaType, int, None, Line, Rect, Circle, Sight);

}  // namespace MapMarker

class TiTrigger : public engine::Component {
public:
    virtual void Show() { object().SetActive(true); }
    virtual void Hide() { object().SetActive(false); }
    /// Negative, 0 or positive. A marker of another kind always comes first.
    virtual int CompareTo(const TiTrigger*) const { return 0; }
    virtual std::string GetHeader() const { return {}; }
    virtual std::string GetServerData() const { return {}; }
};

class TiHeader : public TiTrigger {
public:
    engine::Color fogColor{0, 0, 0, 1};

    static void Describe(engine::Schema<TiHeader>& schema);
};

class TiPosition : public TiTrigger {
public:
    using Type = MapMarker::PositionType;
    using Team = MapMarker::Team;

    Type PosType = Type::None;
    Team PosTeam = Team::None;

    int CompareTo(const TiTrigger* rhs) const override;
    std::string GetHeader() const override;
    std::string GetServerData() const override;

    static void Describe(engine::Schema<TiPosition>& schema);
};

/// Its centre is the object's position, and its size the object's local scale, in x and z.
class TiArea : public TiTrigger {
public:
    using ID = MapMarker::AreaID;
    using Type = MapMarker::AreaType;
    using Team = MapMarker::Team;

    ID AreaID = ID::None;
    Type AreaType = Type::None;
    Team AreaTeam = Team::None;

    int CompareTo(const TiTrigger* rhs) const override;
    static std::string GetStaticHeader() { return "__ID|Type|Team|Pos|Size|"; }
    std::string GetServerData() const override;

    static void Describe(engine::Schema<TiArea>& schema);

private:
    /// Puts a sight area under the fog, and any other over it.
    void OnEnable() override;
};
