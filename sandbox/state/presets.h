// How accounts begin: real players' by preset, and the scripted players who keep them company.
#pragma once

#include <filesystem>

#include "sandbox/state/account.h"

namespace sandbox {

/// `fresh` begins in the tutorial, `graduate` right after it, and `veteran` at level 50 with
/// every card.
NAMED_ENUM(Preset, int, fresh, graduate, veteran);

/// A preset's name in `once_file` applies to the next new account alone, which removes the file.
void SetDefaultPreset(Preset preset, const std::filesystem::path& once_file);
Preset TakeNextPreset();

Account& CreatePlayer(const std::string& publisher_id, Preset preset);

/// Does nothing when there are accounts already.
void SeedScriptedPlayers();

}  // namespace sandbox
