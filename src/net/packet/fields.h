// The types that the members of messages and records can have.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/error.h"
#include "core/numeric.h"
#include "net/packet/object_id.h"

namespace NetworkLib {

/// Throws the `core::ParseError` of a message that lacks something its reader needs.
[[noreturn]] void ThrowMissing(const char* what);

/// A record that a message, the player cache and the screens may all hold and edit. A peer can send
/// null for any record, so reaching through a null one throws instead of crashing.
template <typename T>
class Shared : public std::shared_ptr<T> {
public:
    using std::shared_ptr<T>::shared_ptr;
    Shared(std::shared_ptr<T> record) : std::shared_ptr<T>(std::move(record)) {}

    T& operator*() const {
        if (!*this) ThrowMissing("a record");
        return *this->get();
    }
    T* operator->() const { return &**this; }
};

template <typename T>
Shared<T> New() {
    return std::make_shared<T>();
}

class CNetObjTypeBase;

/// Lists share their records and hold everything else by value.
template <typename T>
using ListElement = std::conditional_t<std::is_base_of_v<CNetObjTypeBase, T>, Shared<T>, T>;

/// A list whose length a peer decides: indexing is checked, and a null list reads as an empty one.
template <typename T>
class List : public std::vector<ListElement<T>> {
public:
    using Element = ListElement<T>;
    using std::vector<Element>::vector;
    List() = default;
    List(std::vector<Element> elements) : std::vector<Element>(std::move(elements)) {}
    List(std::nullptr_t) : null_(true) {}

    /// Null and empty differ only in how they are written as JSON.
    bool IsNull() const { return null_ && this->empty(); }

    Element& operator[](std::integral auto index) { return this->data()[Checked(index)]; }
    const Element& operator[](std::integral auto index) const {
        return this->data()[Checked(index)];
    }
    Element Get(std::integral auto index, Element fallback = {}) const {
        return core::HasIndex(*this, index) ? (*this)[index] : fallback;
    }

    /// Appends a new record, for the caller to fill.
    T& AddNew() { return *this->emplace_back(New<T>()); }

private:
    size_t Checked(std::integral auto index) const {
        if (!core::HasIndex(*this, index)) ThrowMissing("a list entry");
        return static_cast<size_t>(index);
    }

    bool null_ = false;
};

// The field types of binary messages.
using PBool = bool;
using PByte = uint8_t;
using PSByte = int8_t;
using PShort = int16_t;
using PUShort = uint16_t;
using PInteger = int32_t;
using PUInteger = uint32_t;
using PLong = int64_t;
using PULong = uint64_t;
using PFloat = float;
using PString = std::string;
using PLongString = std::string;
using PObjectID = ObjectId;

struct PDateTime : core::DateTime {
    PDateTime() : DateTime(1900, 1, 1) {}
    PDateTime(core::DateTime time) : DateTime(time) {}
};

struct PGuid {
    /// In wire order, where the first three groups are little-endian.
    std::array<uint8_t, 16> guid{};
};

/// A list whose positions mean something, such as the two sides of a match. A null record in it is
/// an empty place, which reading with `NullRecords::Drop` keeps, so its readers test each record
/// they reach.
template <typename T>
struct Slots : List<T> {
    using List<T>::List;
    static constexpr bool kKeepsNullRecords = true;
};

/// A 16-bit count, then the elements. It starts null, and an empty one is read back as null.
template <typename T>
struct PArray : List<T> {
    using List<T>::List;
    PArray() : List<T>(nullptr) {}
};

/// The same for bytes, with a 32-bit count.
struct PByteArray : PArray<PByte> {
    using PArray::PArray;
};
struct PSByteArray : PArray<PSByte> {
    using PArray::PArray;
};

}  // namespace NetworkLib
