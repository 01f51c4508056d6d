// Fills the text table straight from content/texts, for tests that load no table pack.
#pragma once

#include "core/build_info.h"
#include "core/parse.h"
#include "data/client/text_container.h"
#include "engine/assets/assets.h"

enum TextColumn { kEnglish, kKorean };

inline void LoadTexts(TextColumn language) {
    static engine::FolderSource texts({core::SourceFolder() / "content" / "texts"});
    for (const std::string& file : texts.Files()) {
        if (!file.ends_with(".yaml")) continue;
        for (const core::Node& text : texts.ReadYaml(file).Entries()) {
            if (const auto id = core::TryParse<int>(text.key))
                CiTextContainer::Add(*id, text.items.at(language).Text());
        }
    }
}
