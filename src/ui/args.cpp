/*
 * Stores window arguments in a variant, through setters that the converting constructor in the
 * header selects by type. Reading past the end of the list yields a null argument, which is what
 * lets trailing arguments be left out.
 */
#include "ui/args.h"

#include "core/error.h"
#include "core/numeric.h"

Arg::Arg() = default;
Arg::Arg(const Arg&) = default;
Arg& Arg::operator=(const Arg&) = default;
Arg::~Arg() = default;

bool Arg::IsNull() const { return std::holds_alternative<std::monostate>(value_); }

void Arg::SetInteger(int64_t value) { value_ = value; }
void Arg::SetReal(double value) { value_ = value; }
void Arg::SetText(std::string_view value) { value_ = std::string(value); }
void Arg::SetComponent(const AnyComponent& value) { value_ = value; }
void Arg::SetRecord(std::any value) { value_.emplace<std::any>(std::move(value)); }

// A null argument gets here only when read as a type without a null form, such as a number or a
// text.
void Arg::ThrowWrongType() const {
    throw core::Error(IsNull() ? "a window's argument is missing"
                               : "a window's argument has the wrong type");
}

Args::Args(std::initializer_list<Arg> values) : values_(values) {}

const Arg& Args::operator[](int index) const {
    // Static, because a reference to it is returned.
    static const Arg missing;
    return core::HasIndex(values_, index) ? values_[index] : missing;
}
