// What attacks and skills fire: each projectile is a set of parts with an aim, a shape and a
// damage.
#pragma once

#include "data/table/table_loader.h"
#include "net/common/vector3.h"

namespace BattleServer {

struct CProjectileUnit {
    enum class FIRE_TO { NONE, POSITION, UNIT, OWNER, TARGET };
    /// How the following part chooses its target.
    enum class TARGETING { NONE, SAME, NEXT, DEAD_NEXT };
    enum class CONT_ATK { DEFAULT, CONTINUE };
    /// With `NEXT`, `OBJECT` moves the attacker onto its target before it looks for the next.
    enum class LINK_TO { NONE, OBJECT };
    enum class COL_TYPE { NONE, SPHERE, BOX };
    enum class COL_STRETCH { FIX, STRETCH };

    // The hit tests give the enemy's distance from the sphere's centre or the box's centre line,
    // or -1 for a miss. `vecStartProjectile` is the point aimed at.
    float IsHitProjectile(const CVector3& vecMyPosition, const CVector3& vecStartProjectile,
                          const CVector3& vecEnemyTarget, float fEnemySize) const;
    float IsHitProjectileBox(const CVector3& _myPos, float _myRotY, const CVector3& _enemyPos,
                             const CVector3& vecStartProjectile) const;
    static float IsDist(const CVector3& vecPosition, const CVector3& vecTarget, float fValidDist,
                        float fEnemySize);

    std::string m_strName;
    int16_t m_sID = 0;
    int16_t m_sParentID = 0;
    FIRE_TO m_FireTo{};
    TARGETING m_Targeting{};
    CONT_ATK m_ContAtc{};
    LINK_TO m_LinkTo{};
    COL_TYPE m_ColType{};
    COL_STRETCH m_ColStretch{};
    CVector3 m_vecColPos;
    CVector3 m_vecColRot;
    /// x is a sphere's radius or a box's width, and z a box's length. With x 0 only the target is
    /// hit.
    CVector3 m_vecColScl;
    /// Percent of the attack, at the centre and at the rim.
    int m_nDmgFrom = 0;
    int m_nDmgTo = 0;
    /// Below 1 the part only marks its target.
    int16_t m_sHitCount = 0;
    /// Seconds.
    float m_fHitDelay = 0;
    /// A box's centre line, as seen from the attacker.
    CVector3 box_From;
    CVector3 box_To;
    float box_HalfWidth = 0;
};

struct CRefProjectile {
    /// Adds one part.
    void SetRawData(const PVPServer::TableRow& _buffer);

    /// An empty definition stands in for one that a card names and the table lacks.
    bool IsEmpty() const { return m_bEmpty; }
    void SetEmpty() { m_bEmpty = true; }

    int16_t GetFirstProjID() const { return 0; }
    /// The root part, or null.
    std::shared_ptr<CProjectileUnit> GetFirstProj() const {
        return m_dicProjectileUnit.Get(GetFirstProjID());
    }
    float GetFirstProjColSclX() const;

    bool m_bEmpty = false;
    std::string m_strName;
    core::OrderedMap<int16_t, std::shared_ptr<CProjectileUnit>> m_dicProjectileUnit;
};

}  // namespace BattleServer

namespace PVPServer {

/// Its file has a layout of its own: a header and then one projectile per CR LF line, with "@"
/// between the parts and "|" between the fields.
class CTableProjectile : public CTableLoader {
public:
    using Projectiles =
        core::OrderedMap<std::string, std::shared_ptr<BattleServer::CRefProjectile>>;

    void LoadFile(const std::string& strFileName);
    void Clear() { m_dicProjectile.Clear(); }

    std::shared_ptr<BattleServer::CRefProjectile> GetRefPrjectile(
        const std::string& strName) const {
        return m_dicProjectile.Get(strName);
    }
    const Projectiles& dicProjectile() const { return m_dicProjectile; }

private:
    void Parser_Card(std::string_view _buffer) override;
    void parse_record_row(const TableRow&, const std::string&) override {}
    void AddProjectile(const std::vector<std::string>& columns, std::string_view line);

    Projectiles m_dicProjectile;
};

}  // namespace PVPServer
