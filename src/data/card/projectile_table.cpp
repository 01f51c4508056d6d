/*
 * Turns the projectile text into definitions, each a set of parts keyed by id. `Parser_Card` takes
 * the column names from the first line and hands each later line to `AddProjectile`, which cuts it
 * into parts and has `SetRawData` read them by column name. The part with id 0 names the whole
 * projectile, and cards are linked by that name. An error in one line ends the load, with the
 * lines before it already stored.
 */
#include "data/card/projectile_table.h"

#include "core/text.h"
#include "net/common/ex_check.h"

namespace BattleServer {
namespace {

using PVPServer::TableCell;

/// The value is the position of the cell's letter in `letters`. Another text logs `assertion`.
template <typename Enum>
void ReadLetter(Enum& value, const TableCell& cell, std::string_view letters,
                std::string_view assertion = "else") {
    const std::string text = cell.Text();
    // With the letters "-pu", the cell "u" is at position 2 and gives `FIRE_TO::UNIT`, so the
    // letters must follow the order of the enum. The length is checked because `find` would accept
    // an empty text at position 0 and "pu" at position 1. Without a match the value keeps its
    // default.
    const size_t position = text.size() == 1 ? letters.find(text) : letters.npos;
    CommonSvr::CExCheck::AssertXA(position != letters.npos, assertion);
    if (position != letters.npos) value = static_cast<Enum>(position);
}

CVector3 ReadVector(const TableCell& cell) {
    return {cell.Part(0, ','), cell.Part(1, ','), cell.Part(2, ',')};
}

// The ends are turned about the box's own centre and then moved by its position. With scale x 2
// and z 6, position z 3 and no rotation, the half width is 1 and the centre line runs from z 0 to
// z 6.
void LayOutBox(CProjectileUnit& box) {
    const float half_length = box.m_vecColScl.z * 0.5f;
    box.box_HalfWidth = box.m_vecColScl.x * 0.5f;
    box.box_From = box.m_vecColPos + CVector3::RotateY({0, 0, -half_length}, box.m_vecColRot.y);
    box.box_To = box.m_vecColPos + CVector3::RotateY({0, 0, half_length}, box.m_vecColRot.y);
}

}  // namespace

void CRefProjectile::SetRawData(const PVPServer::TableRow& _buffer) {
    CProjectileUnit part;
    part.m_strName = _buffer["_ProjName"].Text();
    part.m_sID = _buffer["ID"];
    part.m_sParentID = _buffer["Parent"];
    ReadLetter(part.m_FireTo, _buffer["FireTo"], "-pu");
    ReadLetter(part.m_Targeting, _buffer["Targeting"], "-snd", "esle");
    ReadLetter(part.m_ContAtc, _buffer["ContAtk"], "01", "ContAtc else");
    ReadLetter(part.m_LinkTo, _buffer["LinkTo"], "-o");
    ReadLetter(part.m_ColType, _buffer["ColType"], "-sb");
    ReadLetter(part.m_ColStretch, _buffer["ColStretch"], "fs");
    part.m_vecColPos = ReadVector(_buffer["ColPos"]);
    part.m_vecColRot = ReadVector(_buffer["ColRot"]);
    part.m_vecColScl = ReadVector(_buffer["ColScl"]);
    part.m_nDmgFrom = _buffer["DmgFrom"];
    part.m_nDmgTo = _buffer["DmgTo"];
    part.m_sHitCount = _buffer["HitCount"];
    part.m_fHitDelay = _buffer["HitDelay"];
    // The layout is worked out from position, rotation and scale, so it comes after they are read.
    // Other shapes leave the box fields at zero.
    if (part.m_ColType == CProjectileUnit::COL_TYPE::BOX) LayOutBox(part);
    if (!m_dicProjectileUnit.TryAdd(part.m_sID, std::make_shared<CProjectileUnit>(part))) {
        _buffer["ID"].Fail("occurs twice");
    }
}

float CRefProjectile::GetFirstProjColSclX() const {
    return m_dicProjectileUnit.empty() ? 0 : m_dicProjectileUnit.begin()->second->m_vecColScl.x;
}

}  // namespace BattleServer

namespace PVPServer {

void CTableProjectile::LoadFile(const std::string& strFileName) {
    Clear();
    CTableLoader::LoadFile(strFileName, "");
}

void CTableProjectile::Parser_Card(std::string_view _buffer) {
    const std::vector<std::string> lines = core::Split(_buffer, "\r\n", true);
    // Without this, `front` would be called on an empty list.
    if (lines.empty()) return;
    const std::vector<std::string> columns = core::Split(lines.front(), "|");
    for (size_t number = 1; number < lines.size(); ++number) {
        try {
            AddProjectile(columns, lines[number]);
        } catch (const core::Error& error) {
            throw core::ParseError(fmt::format("projectile {}: {}", number, error.what()));
        }
    }
}

void CTableProjectile::AddProjectile(const std::vector<std::string>& columns,
                                     std::string_view line) {
    auto projectile = std::make_shared<BattleServer::CRefProjectile>();
    for (const std::string& record : core::Split(line, "@")) {
        const std::vector<std::string> fields = core::Split(record, "|");
        if (fields.size() > columns.size()) throw core::ParseError("a part has too many fields");
        // A record with fewer fields than the header, such as an empty piece between separators,
        // is passed over without an error.
        if (fields.size() == columns.size()) projectile->SetRawData(TableRow(columns, fields));
    }
    // The root is checked first because the name, and with it the key in the table, comes from it.
    const auto root = projectile->GetFirstProj();
    if (!root) throw core::ParseError("it has no part with the id 0");
    projectile->m_strName = root->m_strName;
    m_dicProjectile.Add(projectile->m_strName, projectile);
}

}  // namespace PVPServer
