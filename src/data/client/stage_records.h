// The client's records of chapters, stages and their rewards.
#pragma once

#include "data/client/container.h"

struct DiChapter : CiContainerElement {
    DiChapter() : CiContainerElement(Type::Chapter) {}
    void SetRawData(const RecordFields& values) override {
        values.Read(1, refID, sheetID, aiName, starCollect, chapterType);
    }

    /// The sheet of its stages.
    std::string sheetID;
    std::string aiName;
    uint8_t chapterType = 1;
    /// The ids of its `DiStarReward`s.
    std::array<int, 3> starCollect{};
};

struct DiStage : CiContainerElement {
    DiStage() : CiContainerElement(Type::Stage) {}
    /// The chapters have to be in their container already.
    void SetRawData(const RecordFields& values) override;

    int nameID = 0;
    uint8_t clearType = 0;
    /// Seconds.
    uint16_t clearValue = 300;
    std::array<uint16_t, 3> starTypes{};
    std::vector<std::string> starValues;
    std::string aiID, mapName;
    uint16_t cost = 0;
    int rewardID = 0;
    /// Text ids.
    int nameIdx = 0, explainIdx = 0, summaryIdx = 0, tipIdx = 0;
    std::vector<int> requireCards;
    uint8_t stageType = 1;
    /// The cards of its script, which the pack loader fills in.
    std::vector<int> enemyList;
    std::shared_ptr<DiChapter> parent;
};

struct DiReward : CiContainerElement {
    DiReward() : CiContainerElement(Type::Reward) {}
    void SetRawData(const RecordFields& values) override {
        values.Read(1, refID, gold, unitID);
        values.Read(5, maxDropCount);
    }

    int gold = 0, unitID = 0;
    uint8_t maxDropCount = 0;
};

struct DiStarReward : CiContainerElement {
    DiStarReward() : CiContainerElement(Type::StarReward) {}
    void SetRawData(const RecordFields& values) override {
        values.Read(1, refID, chapterID, needCount, rewardType, rewardRefID, rewardQuantity);
    }

    int chapterID = 0;
    uint8_t needCount = 0;
    /// 1 a card, 2 an item, 3 goods.
    uint8_t rewardType = 0;
    int rewardRefID = 0, rewardQuantity = 0;
};
