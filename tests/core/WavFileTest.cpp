// The WAV reader: the embedded sounds, files with chunks it steps over, and broken headers.
#include "tests/core/FileBytes.h"
#include "ui/Resources.h"
#include "ui/WavFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vesmira {
namespace {

// One chunk as riffFile writes it: a four-byte tag, a size field, then the contents.
struct Chunk {
    std::string_view tag;
    FileBytes contents;
    std::optional<std::uint32_t> statedSize = std::nullopt;  // where the header lies about the contents
};

// Builds the 16-byte PCM format chunk body, deriving block alignment and byte rate. For example, 1
// channel at 16 bits gives blockAlign 2 and a byte rate of 8000 * 2 = 16000.
FileBytes formatFields(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    FileBytes fields;
    const std::uint16_t blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
    appendLittleEndian(fields, wavPcm, 2);
    appendLittleEndian(fields, channels, 2);
    appendLittleEndian(fields, rate, 4);
    appendLittleEndian(fields, rate * blockAlign, 4);
    appendLittleEndian(fields, blockAlign, 2);
    appendLittleEndian(fields, bits, 2);
    return fields;
}

const FileBytes samples{std::byte{1}, std::byte{2}, std::byte{3}, std::byte{4}, std::byte{5}, std::byte{6}};

FileBytes riffFile(const std::vector<Chunk>& chunks) {
    FileBytes file;
    append(file, "RIFF");
    // The RIFF size is written as zero and patched once the file's length is known. It is the
    // whole length less the eight bytes of the tag and of this field.
    appendLittleEndian(file, 0, 4);
    append(file, "WAVE");
    for (const Chunk& chunk : chunks) {
        append(file, chunk.tag);
        appendLittleEndian(file, chunk.statedSize.value_or(static_cast<std::uint32_t>(chunk.contents.size())), 4);
        file.insert(file.end(), chunk.contents.begin(), chunk.contents.end());
        // An odd-length chunk is followed by a pad byte that its size field does not count.
        if (chunk.contents.size() % 2 == 1) file.push_back(std::byte{0});
    }
    const std::size_t riffSize = file.size() - 8;
    return patched(std::move(file), 4, riffSize, 4);
}

// 12 bytes of RIFF header, 8 + 16 for the format chunk and 8 + 6 for the data: 50 bytes, with the
// samples at offset 44.
FileBytes plainWav() { return riffFile({{"fmt ", formatFields(1, 8000, 16)}, {"data", samples}}); }

TEST(WavFile, readsTheEmbeddedSoundsFormatAndSamplesUpToTheFilesEnd) {
    const struct {
        const char* name;
        SoundData file;
        std::size_t sampleBytes;
    } sounds[] = {{"ClickSound", clickSound(), 13824}, {"CloseSound", closeSound(), 41472}};
    for (const auto& sound : sounds) {
        SCOPED_TRACE(sound.name);
        const std::optional<WavSound> wav = readWav(sound.file);
        ASSERT_TRUE(wav);
        EXPECT_EQ(wav->formatTag, wavPcm);
        EXPECT_EQ(wav->channels, 2);
        EXPECT_EQ(wav->sampleRate, 44100u);
        EXPECT_EQ(wav->bitsPerSample, 16);
        // Both sounds use the plain layout: 12 header bytes, 24 for the format chunk and 8 for the
        // data chunk's header.
        EXPECT_EQ(offsetIn(sound.file, wav->samples), 44u);
        EXPECT_EQ(wav->samples.size(), sound.sampleBytes);
    }
}

// A LIST chunk of odd length (and its pad byte) before the format, and the data before the format:
// the reader finds both chunks wherever they lie.
TEST(WavFile, stepsOverChunksItDoesNotKnowAndTheirPadByte) {
    const FileBytes odd{std::byte{'a'}, std::byte{'b'}, std::byte{'c'}};
    const struct {
        const char* name;
        FileBytes file;
        std::size_t samplesAt;
    } cases[] = {
        {"LIST first", riffFile({{"LIST", odd}, {"fmt ", formatFields(2, 22050, 8)}, {"data", samples}}), 56},
        {"data first", riffFile({{"data", samples}, {"fmt ", formatFields(2, 22050, 8)}}), 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<WavSound> wav = readWav(c.file);
        ASSERT_TRUE(wav);
        EXPECT_EQ(wav->channels, 2);
        EXPECT_EQ(wav->sampleRate, 22050u);
        EXPECT_EQ(wav->bitsPerSample, 8);
        EXPECT_EQ(offsetIn(c.file, wav->samples), c.samplesAt);
        EXPECT_EQ(FileBytes(wav->samples.begin(), wav->samples.end()), samples);
    }
}

TEST(WavFile, refusesBrokenHeadersAndLengthsThatRunPastTheFile) {
    // 'X' replaces the last letter of "RIFF" and 'A' the first of "WAVE". A 14-byte format body is
    // two bytes short of the 16 formatFields writes. Sizes of 0xFFFFFFF0 and 0xFFFFFFFF would wrap
    // if added to an offset unchecked. A stated 7 runs one byte past the six samples. A RIFF size
    // of 40 ends the file at byte 48, inside samples that span 44 to 50.
    const NamedFile cases[] = {
        {"empty", {}},
        {"RIFF tag alone", firstBytes(plainWav(), 4)},
        {"not RIFF", patched(plainWav(), 3, 'X', 1)},
        {"not WAVE", patched(plainWav(), 8, 'A', 1)},
        {"no format chunk", riffFile({{"data", samples}})},
        {"no data chunk", riffFile({{"fmt ", formatFields(1, 8000, 16)}})},
        {"format chunk too short", riffFile({{"fmt ", FileBytes(14)}, {"data", samples}})},
        {"format size past the end", riffFile({{"data", samples}, {"fmt ", formatFields(1, 8000, 16), 0xFFFFFFF0u}})},
        {"data size past the end", riffFile({{"fmt ", formatFields(1, 8000, 16)}, {"data", samples, 7}})},
        {"data size of 4 GiB", riffFile({{"fmt ", formatFields(1, 8000, 16)}, {"data", samples, 0xFFFFFFFFu}})},
        {"RIFF size ends inside the data", patched(plainWav(), 4, plainWav().size() - 10, 4)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(readWav(c.file)) << c.name;
    }
}

// The data chunk comes last, so every shorter copy of the file is missing some of it.
TEST(WavFile, refusesEveryTruncatedCopyWithoutReadingPastIt) {
    // The message names the prefix length that readWav accepted.
    forEveryPrefix(plainWav(), [](Bytes prefix, std::size_t length) { EXPECT_FALSE(readWav(prefix)) << length; });
}

}  // namespace
}  // namespace vesmira
