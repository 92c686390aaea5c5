// What a player needs of a WAV file: its sample format and where its samples lie. The reader
// walks the RIFF chunks, so a chunk it does not know (LIST, fact) is stepped over; it never
// reads past the file, whatever its lengths say.
#pragma once

#include "ui/ByteReader.h"

#include <cstdint>
#include <optional>

namespace vesmira {

inline constexpr std::uint16_t wavPcm = 1;  // the format tag of plain integer samples

struct WavSound {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
    Bytes samples;  // the data chunk's contents: frames of interleaved channels, as stored
};

// Nothing where the file is not RIFF/WAVE, a chunk runs past the end of the file, or the format
// or data chunk is missing or the format chunk is too short to hold its fields.
std::optional<WavSound> readWav(Bytes file);

}  // namespace vesmira
