// The hash of tables whose keys come from outside (a server, the content host, a file), keyed once
// a process from the secure random source, so that no peer can pick keys that share a bucket.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace core {

/// SipHash-1-3 of `size` bytes under the process's key, which no peer sees and no test seeds. A
/// table keyed so walks no longer for keys that a server chose than for any others; what it
/// iterates in order of its buckets changes from run to run, so an unordered table that is
/// iterated where order matters does not use it (`OrderedMap` iterates in insertion order). Out of
/// line, so that the screens' unoptimised code calls the optimised one.
uint64_t SeededHashOf(const void* data, size_t size);
/// As `SeededHashOf` the eight bytes of `word` in little-endian order: the keys of most tables.
uint64_t SeededHashOfWord(uint64_t word);

/// For integers, enumerations and text. Other keys specialise it beside their type.
template <typename Key>
struct SeededHash {
    size_t operator()(const Key& key) const {
        if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>) {
            return SeededHashOfWord(static_cast<uint64_t>(key));
        } else {
            static_assert(std::is_convertible_v<const Key&, std::string_view>,
                          "a key of this type needs its own SeededHash");
            const std::string_view text = key;
            return SeededHashOf(text.data(), text.size());
        }
    }
};

}  // namespace core
