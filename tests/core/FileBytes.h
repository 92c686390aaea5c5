// Small files built byte by byte for the readers' tests, and the check that a reader given any
// shorter copy of a file reads nothing past that copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vesmira {

using FileBytes = std::vector<std::byte>;

inline void append(FileBytes& file, std::string_view text) {
    for (char c : text) file.push_back(static_cast<std::byte>(c));
}
inline void appendLittleEndian(FileBytes& file, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.push_back(static_cast<std::byte>(value >> (8 * i) & 0xFF));
}
inline void putLittleEndian(FileBytes& file, std::size_t at, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        file[at + static_cast<std::size_t>(i)] = static_cast<std::byte>(value >> (8 * i) & 0xFF);
}

// Each prefix of `file` in a buffer of exactly its length, so that the address sanitizer sees a
// read one byte past it.
template <class Check>
void forEveryPrefix(std::span<const std::byte> file, Check check) {
    for (std::size_t length = 0; length < file.size(); ++length) {
        const FileBytes prefix(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
        check(std::span<const std::byte>(prefix), length);
    }
}

}  // namespace vesmira
