// Finds room for rectangles on a square page, in rows of similar height.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace toolkit {

class ShelfPacker {
public:
    explicit ShelfPacker(int page_size) : page_size_(page_size) {}

    /// The corner of a free area of that size, or nothing when the page has no room for it.
    std::optional<glm::ivec2> Place(glm::ivec2 size);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used_width = 0;
    };

    int page_size_;
    std::vector<Shelf> shelves_;
};

}  // namespace toolkit
