// The picture's size for each level of the resolution option.
#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "app/options.h"
#include "core/numeric.h"

/// Nothing for an unknown level.
inline std::optional<glm::ivec2> ResolutionFor(QD::QualityLevel level, glm::ivec2 native) {
    const auto divided_by = [size = glm::vec2(native)](float divisor) {
        const float width = std::floor(size.x / divisor);
        return glm::ivec2(core::FloorToInt(width), core::FloorToInt(size.y / size.x * width));
    };
    switch (level) {
        case QD::QualityLevel::Low: return divided_by(2.4f);
        case QD::QualityLevel::Medium: return divided_by(1.5f);
        case QD::QualityLevel::High: return native;
        default: return std::nullopt;
    }
}
