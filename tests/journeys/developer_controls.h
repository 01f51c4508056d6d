// Where the developer controls lie. A developer service state shows them over the screens, and a
// journey runs a live one, where they are hidden, so a journey measures them where they would show.
#pragma once

#include <string>
#include <vector>

/// One line for each visible control of the game that a developer control lies over, or would lie
/// over in a developer service state: both by their names and the files and lines that lay them
/// out.
std::vector<std::string> ControlsUnderDeveloperControls();
