/*
 * Reports the clash, naming a source only once when both entries share it, and ends the process on
 * the spot.
 */
#include "core/registration.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace core {

void RefuseSecondEntry(std::string_view what, std::string_view first_source,
                       std::string_view second_source) {
    const std::string where = first_source == second_source
                                  ? fmt::format("{}, twice", first_source)
                                  : fmt::format("{} and {}", first_source, second_source);
    fmt::print(stderr, "{}: {}, in {}: keep one of them\n", program_invocation_short_name, what,
               where);
    // `_Exit` runs no destructors or exit handlers and need not flush streams, so the line is
    // flushed first.
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace core
