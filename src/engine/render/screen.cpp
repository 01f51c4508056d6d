/*
 * Keeps the window's size and the picture's share of it, and derives the picture's size from both
 * on each call.
 */
#include "engine/render/screen.h"

#include <glm/glm.hpp>

namespace engine {
namespace {

glm::ivec2 native_size = Screen::kDefaultSize;
glm::vec2 share(1.0f);

}  // namespace

glm::ivec2 Screen::Size() { return glm::max(glm::round(glm::vec2(native_size) * share), 1.0f); }

glm::ivec2 Screen::NativeSize() { return native_size; }

// At least 1 each way, since `SetResolution` divides by it.
void Screen::SetNativeSize(glm::ivec2 size) { native_size = glm::max(size, 1); }

void Screen::SetResolution(glm::ivec2 size) {
    // Asking for 540x960 in a 1080x1920 window gives 0.5; if the window becomes 720x1280, the
    // picture becomes 360x640.
    share = glm::min(glm::vec2(size) / glm::vec2(native_size), 1.0f);
}

}  // namespace engine
