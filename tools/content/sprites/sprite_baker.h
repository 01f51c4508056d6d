// Turns the recipes under content/sprites/ into pictures. docs/content.md lists their keys.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "toolkit/drawing/bitmap.h"

namespace content {

struct BakedSprites {
    std::map<std::string, toolkit::SpriteImage> sprites;
    /// Each starts with "file:line: ". A faulty recipe does not stop the others.
    std::vector<std::string> problems;
};

/// Reads every .yaml file under `folder`. A sprite's name is unique among all of them.
BakedSprites BakeSprites(const std::filesystem::path& folder);

}  // namespace content
