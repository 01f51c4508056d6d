// The 32 layers by which cameras and touch routing choose objects. The game names its own.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
inline constexpr int kDefaultLayer = 0;
inline constexpr int kUiLayer = 5;

constexpr LayerMask MaskOf(int layer) {
    return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0;
}

void NameLayer(int layer, std::string_view name);
/// -1 for an unknown name. "Default" and "UI" are always known.
int LayerByName(std::string_view name);

}  // namespace engine
