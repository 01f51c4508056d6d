// A battle map's Queen positions and the areas where cards may be placed.
#pragma once

#include <array>
#include <map>

#include "core/random.h"
#include "data/table/table_loader.h"
#include "net/common/vector3.h"
#include "net/define/battle_enums.h"

namespace BattleServer {

class CRefMap {
public:
    /// The areas with a fixed meaning. Cards name the others.
    enum class ID {
        None = 0,
        Bound = 1,
        Play = 2,
        HQ_My = 5,
        HQ_Enemy = 6,
        Spawn = 10,
        ID_100 = 100,
        ID_101,
        ID_102,
        ID_103,
        ID_104,
        ID_105,
        ID_106,
        ID_107,
        ID_108,
        ID_109,
        ID_110
    };

    /// One shape of an area. Its edge is inside. A getter leaves its argument alone when the shape
    /// has no such measure.
    class CAreaTypeBase {
    public:
        virtual ~CAreaTypeBase() = default;

        virtual bool IsIn(const CVector3&) const { return true; }
        virtual void GetPosition(float&) const {}
        virtual void GetPosition(CVector3&) const {}
        virtual void GetHalfSize(float&) const {}
        virtual void GetHalfSize(CVector3&) const {}
        virtual void GetSize(float&) const {}
        virtual void GetSize(CVector3&) const {}
    };
    class CAreaType_Line;
    class CAreaType_Rect;
    class CAreaType_Circle;

    /// Throws `core::ParseError`, and keeps what came before the bad line.
    void GiveMeBytes(core::ByteSpan bytes);
    /// A file that cannot be read is logged and leaves the map empty.
    void ReadDetailMapFile(const std::string& strRefID, const std::string& strFileName);

    /// Zero for anything but blue and red.
    CVector3 GetHQPos(NetDefine::TEAM _team) const;
    CVector3 GetEnemyHQPos(NetDefine::TEAM _team) const;

    // These are false, and leave their results alone, when the map lacks the area.
    bool GetPlayGroundSize(CVector3& _center, CVector3& _halfSize) const;
    /// The spawn line, packed: x is its left end, y its right end and z its depth.
    bool GetDefaultSpawnPos(NetDefine::TEAM _team, CVector3& _pos) const;
    /// A point at whole offsets from the centre of one of the area's shapes.
    bool GetRandomSpawnPos(core::Random& _randomizer, NetDefine::TEAM _team, uint8_t _id,
                           CVector3& _pos) const;
    bool IsIn(NetDefine::TEAM _team, uint8_t _areaID, const CVector3& _pos) const;

    std::string m_strStageName;

private:
    using Shape = std::shared_ptr<const CAreaTypeBase>;

    void AddArea(std::string_view line);
    std::span<const Shape> Shapes(NetDefine::TEAM team, ID area) const;

    /// Blue, then red.
    std::array<CVector3, 2> m_HQPosition;
    /// Under `BOTH` are the areas that the teams share.
    std::map<std::pair<NetDefine::TEAM, ID>, std::vector<Shape>> m_AreaData;
};

}  // namespace BattleServer

namespace PVPServer {

class CTableMap {
public:
    using Maps = core::OrderedMap<std::string, std::shared_ptr<BattleServer::CRefMap>>;

    /// Every ".ccs" file under the folder, named as the file is up to its first dot.
    void LoadFile(const std::string& strMapDataDir);
    /// Throws `core::KeyError` when the name is taken.
    void Insert(const std::shared_ptr<BattleServer::CRefMap>& refMap) {
        m_dicMap.Add(refMap->m_strStageName, refMap);
    }
    void Clear() { m_dicMap.Clear(); }

    std::shared_ptr<BattleServer::CRefMap> GetRefMap(const std::string& strRefID) const {
        return m_dicMap.Get(strRefID);
    }
    int GetCount() const { return m_dicMap.Count(); }
    const Maps& dicMap() const { return m_dicMap; }

private:
    Maps m_dicMap;
};

}  // namespace PVPServer
