// What cards break down into, and what the lab makes.
#pragma once

#include "data/table/table_loader.h"

namespace BattleServer {

/// The parts that one card of a grade gives.
struct CRefItemDecomposition {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nPartsGrade = 0;
    int m_nRefItemID = 0;
    int16_t m_sCount = 0;
};

struct CRefItemCompound {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nRefItemID = 0;
    int m_nCount = 0;
    int m_nRefUnitID = 0;
};

/// A recipe: what it makes, and from what.
struct CRefManufacture {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nRefID = 0;
    uint8_t m_bType = 0;
    int m_nRefManuID = 0;
    int16_t m_sCount = 0;
    int m_nNeedItemID = 0;
    int16_t m_sNeedItemCount = 0;
};

struct CRefManufactureAppearProb {
    void SetRawData(const PVPServer::TableRow& _values);

    uint8_t m_bType = 0;
    int m_nMaxAmount = 0;
    int m_nMinAmount = 0;
};

using CRefItemManufacture = CRefManufacture;

}  // namespace BattleServer

namespace PVPServer {

class CTableItemDecomposition
    : public RowTable<BattleServer::CRefItemDecomposition,
                      &BattleServer::CRefItemDecomposition::m_nPartsGrade> {
public:
    CTableItemDecomposition() : RowTable("Decomposition", "true == dicDecomposition.ContainsKey") {}
    const Rows& dicItemDecomposition() const { return rows_; }
};

// Only a server loads the following.

class CTableItemCompound : public RowTable<BattleServer::CRefItemCompound,
                                           &BattleServer::CRefItemCompound::m_nRefItemID> {
public:
    CTableItemCompound()
        : RowTable("ItemCompound", "true == dicItemCompound.ContainsKey( refData.m_nRefItemID )") {}
    const Rows& dicItemCompound() const { return rows_; }
    /// Unlike the other tables it keeps the rows it has.
    void LoadFile(const std::string& strFileName) {
        CTableLoader::LoadFile(strFileName, "ItemCompound");
    }
};

class CTableManufacture : public RowTable<BattleServer::CRefManufacture> {
public:
    CTableManufacture() : RowTable("Manufacture", "true == dicManufacture.ContainsKey") {}
    const Rows& dicManufacture() const { return rows_; }
};

class CTableItemManufacture : public RowTable<BattleServer::CRefItemManufacture> {
public:
    CTableItemManufacture() : RowTable("Manufacture", "true == dicItemManufacture.ContainsKey") {}
    const Rows& dicItemManufacture() const { return rows_; }
    /// Unlike the other tables it keeps the rows it has.
    void LoadFile(const std::string& strFileName) {
        CTableLoader::LoadFile(strFileName, "Manufacture");
    }
};

class CTableManufactureAppearProb
    : public RowTable<BattleServer::CRefManufactureAppearProb,
                      &BattleServer::CRefManufactureAppearProb::m_bType> {
public:
    CTableManufactureAppearProb()
        : RowTable("AppearProbability", "true == dicManufactureAppearProb.ContainsKey") {}
    const Rows& dicManufactureAppearProb() const { return rows_; }
};

}  // namespace PVPServer
