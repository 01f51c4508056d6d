// The game's own layers. Layouts name them as `layer: UI_System`.
#pragma once

namespace QD {

inline constexpr int kSystemUiLayer = 10;
inline constexpr int kTutorialUiLayer = 11;
inline constexpr int kUnitLayer = 8;
inline constexpr int kProjectileLayer = 9;
inline constexpr int kWarFogLayer = 30;

}  // namespace QD
