// What each kind of cube can contain.
#pragma once

#include "data/client/container.h"

/// One possible card of a cube; `refID` is the card.
struct DiCube : CiContainerElement {
    enum class CubeType {
        Bronze_1 = 1,
        Bronze_2,
        Bronze_3,
        Silver_1,
        Silver_2,
        Silver_3,
        Gold_1,
        Gold_2,
        Gold_3,
        Free,
        PVP_Bronze_1,
        PVP_Silver_1,
        PVP_Gold_1
    };

    DiCube() : CiContainerElement(Type::Cube) {}
    void SetRawData(const RecordFields& values) override {
        values.Read(1, cubeType, refID, probability, grade);
    }

    CubeType cubeType = CubeType::Bronze_1;
    uint16_t probability = 0;
    uint8_t grade = 0;
};

class CiCubeContainer {
public:
    using List = std::vector<std::shared_ptr<DiCube>>;

    static void Add(const RecordFields& values) { Add(ReadRecord<DiCube>(values)); }
    static void Add(std::shared_ptr<DiCube> value) { container[value->cubeType].push_back(value); }
    /// The live list, which a later load refills.
    static const List& Get(DiCube::CubeType type);
    static const List& GetLeagueCube() { return Get(DiCube::CubeType::PVP_Bronze_1); }
    /// The lowest and highest grade in it; false when it has no graded card.
    static bool GetCubeGrade(DiCube::CubeType type, uint8_t& min, uint8_t& max);
    static void Clear();

private:
    static inline std::map<DiCube::CubeType, List> container;
};
