#include "ui/args.h"

#include "core/error.h"
#include "core/numeric.h"

void Arg::ThrowWrongType() const {
    throw core::Error(IsNull() ? "a window's argument is missing"
                               : "a window's argument has the wrong type");
}

const Arg& Args::operator[](int index) const {
    static const Arg missing;
    return core::HasIndex(values_, index) ? values_[index] : missing;
}
