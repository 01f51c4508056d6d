// The PVP leagues, from the lowest to the highest, with their season rewards.
#pragma once

#include "data/client/container.h"

struct DiLeague : CiContainerElement {
    DiLeague() : CiContainerElement(Type::League) {}
    void SetRawData(const RecordFields& values) override;
    void AddSeasonData(const RecordFields& values);

    int needPoint = 0, maxPoint = 0, demoteScore = 0;
    int resetItemID = 0;
    std::vector<int> gameRewards;
    /// Parallel lists of three, or empty without a season row.
    std::vector<int> seasonType, seasonRewards, seasonQuantity;
};

/// Lookups give null, 0 or an empty text while no league is loaded.
class CiLeagueContainer {
public:
    static void Add(const RecordFields& values) { Add(ReadRecord<DiLeague>(values)); }
    /// A league with its id is removed first.
    static void Add(std::shared_ptr<DiLeague> value);
    /// A season row; one for an unknown league is ignored.
    static void Merge(const RecordFields& values);
    static void Clear() { container.clear(); }

    static std::shared_ptr<DiLeague> Get(int refID);
    /// Points below the first league's still give the first.
    static std::shared_ptr<DiLeague> GetLeagueByPoint(int point);
    static int GetLeagueIDByPoint(int point);
    /// The highest total that stays in the league of these points; empty in the last league.
    static std::string GetStringNextLeaguePoint(int point);
    static int GetLeagueCount() { return core::Count(container); }

private:
    static size_t IndexByPoint(int point);

    static inline std::vector<std::shared_ptr<DiLeague>> container;
};
