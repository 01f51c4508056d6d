// The client's records of what the lab makes, and from what.
#pragma once

#include "data/client/container.h"

// One recipe: what it yields and the item it uses up. The target type decides what kind of thing
// `targetID` refers to.
struct DiManufacture : CiContainerElement {
    DiManufacture() : CiContainerElement(Type::Manufacture) {}
    void SetRawData(const RecordFields& values) override {
        values.Read(1, refID, targetType, targetID, targetCount, needItemID, needItemCount);
    }

    // Types 1 to 3 are cards and 10 is an item; for others, such as 0 or 4, both tests are false.
    bool MakesCard() const { return targetType >= 1 && targetType <= kLastCardType; }
    bool MakesItem() const { return targetType == kItemType; }

    static constexpr uint8_t kLastCardType = 3, kItemType = 10;

    uint8_t targetType = 0;
    int targetID = 0;
    uint16_t targetCount = 0;
    int needItemID = 0;
    uint16_t needItemCount = 0;
};

// It shares its `type` value with `DiManufacture`, so that field does not tell them apart;
// `CiContainer` still keeps a separate registry for each class.
struct DiCompound : CiContainerElement {
    DiCompound() : CiContainerElement(Type::Manufacture) {}
    void SetRawData(const RecordFields& values) override {
        values.Read(1, refID, needCount, targetCardRefID);
    }

    uint32_t needCount = 0;
    int targetCardRefID = 0;
};
