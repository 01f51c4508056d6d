// The size of the picture. Screen positions are its pixels, counted from the bottom left.
#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Screen {
public:
    static constexpr glm::ivec2 kDefaultSize{540, 960};

    static glm::ivec2 Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }

    /// The window's size, which is the picture's too unless a lower resolution is set.
    static glm::ivec2 NativeSize();
    static void SetNativeSize(glm::ivec2 size);
    /// Draws at this size and stretches the picture over the window. The picture keeps its share of
    /// the window's size when that changes, and is never larger than the window.
    static void SetResolution(glm::ivec2 size);
};

}  // namespace engine
