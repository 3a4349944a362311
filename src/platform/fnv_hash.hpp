#pragma once
// FNV-1a over the bytes of plain values (no padding in them) and strings:
// signatures that tell whether something drawn changed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

struct Fnv {
    std::uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void add(const T& v) {
        static_assert(std::has_unique_object_representations_v<T> || std::is_floating_point_v<T> ||
                          std::is_same_v<T, bool>,
                      "only values without padding");
        bytes(&v, sizeof v);
    }
    void add(const std::string& s) {
        add(s.size());
        bytes(s.data(), s.size());
    }
};

}  // namespace engine
