/*
 * Every read first passes holds, which checks the range and sets the failed flag, and once set it
 * stays set. Wider reads build on byte, low byte first.
 */
#include "ui/ByteReader.h"

namespace vesmira {

// Example: for 10 bytes, at 8 with length 4 gives 8 <= 10 but 4 <= 2 fails.
bool ByteReader::holds(std::uint64_t at, std::uint64_t length) {
    // Written so that no sum can wrap: an offset and a length near 2^64 fail like any other.
    const bool inside = at <= bytes_.size() && length <= bytes_.size() - at;
    if (!inside) failed_ = true;
    return inside;
}

std::uint8_t ByteReader::byte(std::uint64_t at) {
    return holds(at, 1) ? std::to_integer<std::uint8_t>(bytes_[static_cast<std::size_t>(at)]) : 0;
}

std::uint16_t ByteReader::word(std::uint64_t at) {
    if (!holds(at, 2)) return 0;
    // Bytes 0x34 then 0x12 give 0x1234.
    return static_cast<std::uint16_t>(byte(at) | byte(at + 1) << 8);
}

std::uint32_t ByteReader::dword(std::uint64_t at) {
    if (!holds(at, 4)) return 0;
    return std::uint32_t{word(at)} | std::uint32_t{word(at + 2)} << 16;
}

bool ByteReader::tag(std::uint64_t at, std::string_view tag) {
    // An empty tag matches at any offset up to the end.
    if (!holds(at, tag.size())) return false;
    for (std::size_t i = 0; i < tag.size(); ++i) {
        if (byte(at + i) != static_cast<std::uint8_t>(tag[i])) return false;
    }
    return true;
}

Bytes ByteReader::span(std::uint64_t at, std::uint64_t length) {
    if (!holds(at, length)) return {};
    return bytes_.subspan(static_cast<std::size_t>(at), static_cast<std::size_t>(length));
}

}  // namespace vesmira
