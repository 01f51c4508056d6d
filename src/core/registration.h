// What a registry that fills itself while a program starts does with a second entry of one name.
#pragma once

#include <string_view>

namespace core {

/// Registries of components, reply handlers and scenarios are filled before `main`, where nothing
/// can catch an error, so a second entry of one name cannot throw: this names both sources in one
/// line on the standard error and ends the program with a failing status, as any error at start
/// does. `what` says what was registered twice ("two components are named LH_News").
[[noreturn]] void RefuseSecondEntry(std::string_view what, std::string_view first_source,
                                    std::string_view second_source);

}  // namespace core
