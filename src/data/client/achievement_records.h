// The client's records of achievements and missions.
#pragma once

#include "data/client/container.h"

// Reads achievements and mission group rewards from the client's positional records. Each
// constructor tags its record with a type, and `SetRawData` fills the fields with a single `Read`
// that starts at position 1 and takes one column for each argument. The order of the arguments is
// therefore the order of the columns, whatever the order of the declarations.
struct DiAchieve : CiContainerElement {
    DiAchieve() : CiContainerElement(Type::Achieve) {}
    void SetRawData(const RecordFields& values) override {
        values.Read(1, refID, NameIndex, ContentsIndex, PopupIndex, AchieveType, AchieveGrade,
                    NextAchieve, PreCond, MissionType, ClearCond, missionCnt, RewardType, RefItemID,
                    ItemCnt, ResetType, ResetCond, ExpireTime);
    }

    /// Text ids.
    int NameIndex = 0, ContentsIndex = 0, PopupIndex = 0;
    uint8_t AchieveType = 0, AchieveGrade = 0;
    int NextAchieve = 0, PreCond = 0;
    uint8_t MissionType = 0;
    int ClearCond = 0, missionCnt = 0;
    uint8_t RewardType = 0;
    int RefItemID = 0, ItemCnt = 0;
    uint8_t ResetType = 0, ResetCond = 0, ExpireTime = 0;
};

/// The reward for completing a group of missions.
struct DiAchieveComplete : CiContainerElement {
    DiAchieveComplete() : CiContainerElement(Type::AchieveComplete) {}
    void SetRawData(const RecordFields& values) override {
        // `PreClearID` takes its whole list from the one column at position 4, so `missionCnt` is
        // read from position 5.
        values.Read(1, refID, AchieveType, MissionType, PreClearID, missionCnt, RewardType,
                    RefItemID, ItemCnt, ResetType, ResetCond);
    }

    uint8_t AchieveType = 0, MissionType = 0;
    std::vector<int> PreClearID;
    int ClearCond = 0, missionCnt = 0;
    uint8_t RewardType = 0;
    int RefItemID = 0, ItemCnt = 0;
    uint8_t ResetType = 0, ResetCond = 0;
};
