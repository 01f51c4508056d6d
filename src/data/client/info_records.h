// The client's records of how things are shown: icons, explanations, loading tips and skins.
#pragma once

#include "data/client/container.h"

/// A card's, item's or currency's icons. Its name is the text with its own id.
struct DiInfo : CiContainerElement {
    DiInfo() : CiContainerElement(Type::Info) {}
    void SetRawData(const RecordFields& values) override {
        values.Read(1, refID, explainID, iconName);
        if (values.size() > 4) values.Read(4, largeIconName);
        if (values.size() > 5) values.Read(5, smallIconName);
    }

    int explainID = 0;
    std::string iconName, largeIconName, smallIconName;
};

/// A clan emblem. It has a container of its own.
struct DiClan : DiInfo {};

struct DiLoading : CiContainerElement {
    DiLoading() : CiContainerElement(Type::Loading) {}
    void SetRawData(const RecordFields& values) override {
        values.Read(1, refID, imgName, tipTitleID, tipExplainID, statType1, statValue1, statType2,
                    statValue2, imgType);
    }

    std::string imgName;
    uint8_t imgType = 0;
    int tipTitleID = 0, tipExplainID = 0;
    int statType1 = 0, statType2 = 0;
    std::string statValue1, statValue2;
};

struct DiSkin : CiContainerElement {
    DiSkin() : CiContainerElement(Type::Skin) {}
    void SetRawData(const RecordFields& values) override {
        values.Read(1, refID, applyType, unitResource, projResource);
    }

    uint8_t applyType = 0;
    std::string unitResource, projResource;
};
