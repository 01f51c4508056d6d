// Fills the text table straight from content/texts, for tests that load no table pack.
#pragma once

#include "core/build_info.h"
#include "core/parse.h"
#include "core/work_budget.h"
#include "data/client/text_container.h"
#include "data/table_pack.h"
#include "engine/assets/assets.h"

enum TextColumn { kEnglish, kKorean };

/// Reads them in the budget in which the game reads the texts of its table pack.
inline void LoadTexts(TextColumn language) {
    static engine::FolderSource texts({core::SourceFolder() / "content" / "texts"});
    const core::WorkBudget work("the table pack", PVPServer::kTablePackWork);
    for (const std::string& file : texts.Files()) {
        if (!file.ends_with(".yaml")) continue;
        for (const core::Node& text : texts.ReadYaml(file).Entries()) {
            if (const auto id = core::TryParse<int>(text.key))
                CiTextContainer::Add(*id, text.items.at(language).Text());
        }
    }
}
