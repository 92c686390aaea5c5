// Little-endian fields of a file held in memory, read by their offsets. A read that would pass
// the end of the bytes gives zero (or an empty span) and leaves the reader failed, so that a
// parser reads its fields as a straight sequence and asks once whether they were all there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vesmira {

using Bytes = std::span<const std::byte>;

class ByteReader {
public:
    explicit ByteReader(Bytes bytes) : bytes_(bytes) {}

    std::uint8_t byte(std::uint64_t at);
    std::uint16_t word(std::uint64_t at);
    std::uint32_t dword(std::uint64_t at);
    // Whether the bytes at `at` spell `tag` ("RIFF"); a tag past the end fails the reader.
    bool tag(std::uint64_t at, std::string_view tag);
    // The `length` bytes from `at`; lengths come from the file, so the sum is checked, not trusted.
    Bytes span(std::uint64_t at, std::uint64_t length);

    bool failed() const { return failed_; }

private:
    bool holds(std::uint64_t at, std::uint64_t length);

    Bytes bytes_;
    bool failed_ = false;
};

}  // namespace vesmira
