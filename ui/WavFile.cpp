#include "ui/WavFile.h"

#include <algorithm>

namespace vesmira {
namespace {
constexpr std::uint64_t riffHeaderSize = 12;  // "RIFF", the size of what follows, "WAVE"
constexpr std::uint64_t chunkHeaderSize = 8;  // the chunk's tag and the size of its contents
constexpr std::uint32_t formatFieldsSize = 16;
}  // namespace

std::optional<WavSound> readWav(Bytes file) {
    ByteReader riff(file);
    if (!riff.tag(0, "RIFF") || !riff.tag(8, "WAVE")) return std::nullopt;
    // The RIFF size bounds the chunks where it is shorter than the file: what follows is not ours.
    const std::uint64_t end = std::min<std::uint64_t>(file.size(), chunkHeaderSize + riff.dword(4));

    WavSound sound;
    bool hasFormat = false;
    bool hasData = false;
    for (std::uint64_t at = riffHeaderSize; at + chunkHeaderSize <= end;) {
        const std::uint32_t size = riff.dword(at + 4);
        if (at + chunkHeaderSize + size > end) return std::nullopt;
        const Bytes contents = riff.span(at + chunkHeaderSize, size);
        if (riff.tag(at, "fmt ")) {
            if (size < formatFieldsSize) return std::nullopt;
            ByteReader format(contents);
            sound.formatTag = format.word(0);
            sound.channels = format.word(2);
            sound.sampleRate = format.dword(4);
            sound.bitsPerSample = format.word(14);
            hasFormat = true;
        } else if (riff.tag(at, "data")) {
            sound.samples = contents;
            hasData = true;
        }
        at += chunkHeaderSize + size + (size & 1);  // a chunk of odd size is followed by a pad byte
    }
    if (!hasFormat || !hasData) return std::nullopt;
    return sound;
}

}  // namespace vesmira
