// Goods ids in four categories, each without repeats.
#pragma once

#include <algorithm>

#include "core/numeric.h"
#include "data/client/record_fields.h"

class CiGoodsContainer {
public:
    /// Category, id and a count; a row with another category or a count below 1 is ignored.
    static void Add(const RecordFields& field) {
        const int category = field.As<int>(1);
        if (!core::HasIndex(lists_, category) || field.As<int>(3) < 1) return;
        if (std::ranges::count(lists_[category], field.As<int>(2)) == 0)
            lists_[category].push_back(field.As<int>(2));
    }
    static void Clear() { lists_ = {}; }

    static const std::vector<int>& GetNormalList_1() { return lists_[normalList_1]; }
    static const std::vector<int>& GetNormalList_10() { return lists_[normalList_10]; }
    static const std::vector<int>& GetLuxuryist_1() { return lists_[luxuryList_1]; }
    static const std::vector<int>& GetLuxuryist_10() { return lists_[luxuryList_10]; }

private:
    enum Category { normalList_1, normalList_10, luxuryList_1, luxuryList_10, kCategories };
    static inline std::array<std::vector<int>, kCategories> lists_;
};
