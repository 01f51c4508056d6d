/*
 * Finds the rows of a cube type and their range of grades; a type without rows gives one shared
 * empty list.
 */
#include "data/client/cubes.h"

const CiCubeContainer::List& CiCubeContainer::Get(DiCube::CubeType type) {
    static const List emptyList;
    const auto found = container.find(type);
    return found == container.end() ? emptyList : found->second;
}

bool CiCubeContainer::GetCubeGrade(DiCube::CubeType type, uint8_t& min, uint8_t& max) {
    min = UINT8_MAX;
    max = 0;
    for (const auto& row : Get(type)) {
        min = std::min(min, row->grade);
        max = std::max(max, row->grade);
    }
    // Grades 2 and 4 pass as 2 and 4; without rows, 255 and 0 remain and fail.
    return min != UINT8_MAX && max != 0;
}

void CiCubeContainer::Clear() {
    // The keys stay and only the lists are emptied, so references from `Get` remain valid.
    for (auto& [type, rows] : container) rows.clear();
}
