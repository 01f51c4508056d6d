/*
 * Packs rectangles from left to right on shelves stacked upwards from y = 0, and does not take
 * space back.
 */
#include "toolkit/drawing/shelf_packer.h"

namespace toolkit {
namespace {

/// Shelf heights are multiples of this, so that near sizes share a shelf.
constexpr int kHeightStep = 8;

}  // namespace

// Uses the first shelf with room that is at most a quarter too high: a height of 37 rounds to 40
// and accepts shelves of 40 or 48. Otherwise it opens a new shelf above the last.
std::optional<glm::ivec2> ShelfPacker::Place(glm::ivec2 size) {
    const int height = (size.y + kHeightStep - 1) / kHeightStep * kHeightStep;
    for (Shelf& shelf : shelves_) {
        const bool is_snug = shelf.height >= height && shelf.height <= height + height / 4;
        if (!is_snug || shelf.used_width + size.x > page_size_) continue;
        shelf.used_width += size.x;
        return glm::ivec2(shelf.used_width - size.x, shelf.y);
    }
    const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (size.x > page_size_ || y + height > page_size_) return std::nullopt;
    shelves_.push_back({y, height, size.x});
    return glm::ivec2(0, y);
}

}  // namespace toolkit
