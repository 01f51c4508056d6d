/*
 * Reads a battle map from text and answers where the Queens stand, where cards may spawn and
 * whether a point lies in an area. GiveMeBytes splits the text into lines, and AddArea turns each
 * area line into a shape filed under its team and id. The queries then fetch the shapes through
 * Shapes and ask them by virtual call, where a measure that a shape lacks leaves the caller's
 * value as it was. CTableMap loads a folder of such maps and keys them by file name.
 */
#include "data/stage/map.h"

#include <algorithm>
#include <cmath>

#include "core/files.h"
#include "core/text.h"
#include "core/work_budget.h"
#include "data/table/table_text.h"
#include "net/common/ex_check.h"

namespace BattleServer {

using NetDefine::TEAM;
using PVPServer::TableCell;

namespace {

/// Lines 0 and 2 are labels.
constexpr size_t kQueensLine = 1;
constexpr size_t kFirstAreaLine = 3;
/// What an area costs beyond its line, in the units of `core::WorkBudget`: its fields and the
/// shape that it keeps.
constexpr uint64_t kAreaWork = 256;

std::vector<std::string> SplitLines(std::string_view text) {
    // Pairs of "\r\n" have to go first, or each would become two line ends and put a blank line
    // after every real one.
    std::vector<std::string> lines =
        core::Split(core::Replace(core::Replace(text, "\r\n", "\n"), "\r", "\n"), "\n");
    // Drops only the blank that a final line end leaves. A blank line further up stays, and counts
    // as a line.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

/// "x,z" as a point on the ground.
CVector3 GroundPoint(const TableCell& cell) { return {cell.Part(0, ','), 0, cell.Part(1, ',')}; }

}  // namespace

/// Runs along x through x = 0 at the depth `pos`, and holds every point whose x it covers.
class CRefMap::CAreaType_Line final : public CAreaTypeBase {
public:
    CAreaType_Line(float depth, float half_length) : pos(depth), halfSize(half_length) {}

    // Depth plays no part: a line of half size 10 holds x = -10 at whatever z.
    bool IsIn(const CVector3& _pos) const override { return std::abs(_pos.x) <= halfSize; }
    void GetPosition(float& out) const override { out = pos; }
    void GetPosition(CVector3& out) const override { out = {0, 0, pos}; }
    void GetHalfSize(float& out) const override { out = halfSize; }
    void GetHalfSize(CVector3& out) const override { out = {halfSize, 0, 0}; }
    void GetSize(float& out) const override { out = 2 * halfSize; }

private:
    float pos, halfSize;
};

class CRefMap::CAreaType_Rect final : public CAreaTypeBase {
public:
    // The corners are worked out once, as IsIn needs nothing else. Height is ignored there, and a
    // negative half size would put bottom above top, so that no point is inside.
    CAreaType_Rect(const CVector3& centre, const CVector3& half)
        : pos(centre), halfSize(half), bottom(centre - half), top(centre + half) {}

    bool IsIn(const CVector3& _pos) const override {
        return bottom.x <= _pos.x && _pos.x <= top.x && bottom.z <= _pos.z && _pos.z <= top.z;
    }
    void GetPosition(CVector3& out) const override { out = pos; }
    void GetHalfSize(CVector3& out) const override { out = halfSize; }
    void GetSize(CVector3& out) const override { out = halfSize * 2; }

private:
    CVector3 pos, halfSize, bottom, top;
};

/// It has no half size, so everything spawns at its centre. Its size is its radius.
class CRefMap::CAreaType_Circle final : public CAreaTypeBase {
public:
    CAreaType_Circle(const CVector3& centre, float radius) : pos(centre), halfSize(radius) {}

    bool IsIn(const CVector3& _pos) const override {
        return CVector3::Distance(pos, _pos) <= halfSize;
    }
    void GetPosition(CVector3& out) const override { out = pos; }
    void GetSize(float& out) const override { out = halfSize; }

private:
    CVector3 pos;
    float halfSize;
};

void CRefMap::GiveMeBytes(core::ByteSpan bytes) {
    // One text is read again for each name that finds it.
    core::ChargeWork(bytes.size());
    const std::vector<std::string> lines = SplitLines(PVPServer::DecodeTableText(bytes));
    if (lines.size() < kFirstAreaLine) throw core::ParseError("a map needs three lines or more");
    for (size_t team = 0; team < m_HQPosition.size(); ++team) {
        // The line holds one "x,y,z" point for each team, in the order of the array.
        const TableCell point = TableCell("HQ", lines[kQueensLine]).Part(team);
        m_HQPosition[team] = {point.Part(0, ','), point.Part(1, ','), point.Part(2, ',')};
    }
    for (const std::string& line : std::span(lines).subspan(kFirstAreaLine)) {
        core::ChargeWork(kAreaWork);
        AddArea(line);
    }
}

// id|kind|team|position|size. The map tool also writes kinds that mean nothing to a battle.
void CRefMap::AddArea(std::string_view line) {
    const TableCell fields("area", line);
    const auto id = static_cast<ID>(fields.Part(0).As<uint8_t>());
    const std::string kind = fields.Part(1).Text();
    const auto team = static_cast<TEAM>(fields.Part(2).As<int16_t>());

    // The entry is made before the kind is known, so an unknown kind can leave an empty list. The
    // queries treat that like a missing area, because Shapes gives an empty span for both.
    std::vector<Shape>& shapes = m_AreaData[{team, id}];
    if (kind == "l") {
        // The file gives full lengths for lines and rectangles, so 20 is kept as a half size of
        // 10. A circle's number is already its radius and is not halved.
        shapes.push_back(std::make_shared<CAreaType_Line>(fields.Part(3).As<float>(),
                                                          fields.Part(4).As<float>() * 0.5f));
    } else if (kind == "r") {
        shapes.push_back(std::make_shared<CAreaType_Rect>(GroundPoint(fields.Part(3)),
                                                          GroundPoint(fields.Part(4)) * 0.5f));
    } else if (kind == "c") {
        shapes.push_back(std::make_shared<CAreaType_Circle>(GroundPoint(fields.Part(3)),
                                                            fields.Part(4).As<float>()));
    }
}

void CRefMap::ReadDetailMapFile(const std::string& strRefID, const std::string& strFileName) {
    m_strStageName = strRefID;
    if (const auto bytes = core::ReadFile(strFileName)) {
        GiveMeBytes(*bytes);
    } else {
        CommonSvr::CExCheck::AssertXA(false,
                                      core::Format("LoadFile {0}", "cannot read " + strFileName));
    }
}

// The span looks into m_AreaData, so adding a shape to the same area may leave it dangling.
std::span<const CRefMap::Shape> CRefMap::Shapes(TEAM team, ID area) const {
    const auto found = m_AreaData.find({team, area});
    if (found == m_AreaData.end()) return {};
    return found->second;
}

CVector3 CRefMap::GetHQPos(TEAM _team) const {
    return core::HasIndex(m_HQPosition, ToInt(_team)) ? m_HQPosition[ToInt(_team)] : CVector3();
}

CVector3 CRefMap::GetEnemyHQPos(TEAM _team) const {
    // Swaps 0 and 1. Another team gives an index outside the array, such as -1 for 2, and so a
    // zero position.
    return GetHQPos(static_cast<TEAM>(1 - ToInt(_team)));
}

bool CRefMap::GetPlayGroundSize(CVector3& _center, CVector3& _halfSize) const {
    const auto shapes = Shapes(TEAM::BOTH, ID::Play);
    if (shapes.empty()) return false;
    // Only the first shape counts. A circle sets the centre but leaves _halfSize as the caller had
    // it.
    shapes.front()->GetPosition(_center);
    shapes.front()->GetHalfSize(_halfSize);
    return true;
}

bool CRefMap::GetDefaultSpawnPos(TEAM _team, CVector3& _pos) const {
    const auto shapes = Shapes(_team, ID::Spawn);
    if (shapes.empty()) return false;
    // Only a line answers the getters that take a float. One at depth -40 with half size 15 gives
    // x = -15, y = 15 and z = -40.
    shapes.front()->GetPosition(_pos.z);
    shapes.front()->GetHalfSize(_pos.y);
    _pos.x = -_pos.y;
    return true;
}

bool CRefMap::GetRandomSpawnPos(core::Random& _randomizer, TEAM _team, uint8_t _id,
                                CVector3& _pos) const {
    const auto area = static_cast<ID>(_id);
    // The Queen positions need no area and use up no random number. The shared areas are looked up
    // under their own team value, whatever team the caller passed.
    switch (area) {
        case ID::HQ_Enemy: _pos = GetEnemyHQPos(_team); return true;
        case ID::HQ_My: _pos = GetHQPos(_team); return true;
        case ID::None: _team = TEAM::NONE; break;
        case ID::Bound:
        case ID::Play: _team = TEAM::BOTH; break;
        default: break;
    }
    const auto shapes = Shapes(_team, area);
    if (shapes.empty()) return false;
    const Shape& shape = shapes[_randomizer.Next(core::Count(shapes))];
    CVector3 centre, half_size;
    shape->GetPosition(centre);
    shape->GetHalfSize(half_size);
    const auto offset = [&](float half) {
        // Offsets are whole numbers, so a half size of 7.5 reaches no further than 7 from the
        // centre.
        const int reach = core::Truncate(half);
        return static_cast<float>(_randomizer.Next(-reach, reach));
    };
    // Braces evaluate from left to right, so x is drawn before z. Swapping the draws would change
    // the points that a given seed yields.
    _pos = centre + CVector3{offset(half_size.x), 0, offset(half_size.z)};
    return true;
}

// The team is used as given, unlike in GetRandomSpawnPos, so a shared area is found only when the
// caller passes BOTH.
bool CRefMap::IsIn(TEAM _team, uint8_t _areaID, const CVector3& _pos) const {
    return std::ranges::any_of(Shapes(_team, static_cast<ID>(_areaID)),
                               [&](const Shape& shape) { return shape->IsIn(_pos); });
}

}  // namespace BattleServer

namespace PVPServer {

void CTableMap::LoadFile(const std::string& strMapDataDir) {
    Clear();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(strMapDataDir)) {
        if (entry.path().extension() != ".ccs") continue;
        const std::string file = entry.path().filename();
        auto map = std::make_shared<BattleServer::CRefMap>();
        // The name ends at the first dot, so "a.b.ccs" becomes "a". Folders are not part of it, so
        // two files with the same name in different folders collide in Insert.
        map->ReadDetailMapFile(file.substr(0, file.find('.')), entry.path());
        Insert(map);
    }
}

}  // namespace PVPServer
