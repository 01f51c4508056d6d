// The errors that outside data can cause. Loaders and dispatchers catch them.
#pragma once

#include <stdexcept>

namespace core {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A text or file that does not have the expected form.
struct ParseError : Error {
    using Error::Error;
};

/// A key added twice to a map, or looked up in vain where it has to exist.
struct KeyError : Error {
    using Error::Error;
};

}  // namespace core
