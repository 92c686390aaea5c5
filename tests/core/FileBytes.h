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

// One row of a table of files, each a case of its own.
struct NamedFile {
    const char* name;
    FileBytes file;
};

inline void append(FileBytes& file, std::string_view text) {
    for (char c : text) file.push_back(static_cast<std::byte>(c));
}
inline void appendLittleEndian(FileBytes& file, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.push_back(static_cast<std::byte>(value >> (8 * i) & 0xFF));
}
// A copy of the file with a little-endian field at `at` written over.
inline FileBytes patched(FileBytes file, std::size_t at, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        file[at + static_cast<std::size_t>(i)] = static_cast<std::byte>(value >> (8 * i) & 0xFF);
    return file;
}
inline FileBytes firstBytes(const FileBytes& file, std::size_t length) {
    return FileBytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
}

// Where a part that a reader found begins in the file.
inline std::size_t offsetIn(std::span<const std::byte> file, std::span<const std::byte> part) {
    return static_cast<std::size_t>(part.data() - file.data());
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
