// Readers for the embedded resources, for the tests: JPEG markers, WAV chunks and the ICO/CUR
// directory with its BMP image are parsed here byte by byte; only JPEG pixels come from libjpeg.
// A reader never trusts a length field: a short or malformed file gives `error`, not a crash.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vesmira::assetcheck {

using Bytes = std::span<const std::byte>;

// The embedded file of that name ("pictures/TitleBarPicture.jpg"); empty where there is none.
Bytes embeddedFile(std::string_view name);

struct JpegHeader {
    std::string error;                // empty when the markers up to the scan were well formed
    std::vector<std::uint8_t> markers;  // every marker code from SOI to SOS, in order
    std::uint8_t frameMarker = 0;     // 0xC0 baseline, 0xC2 progressive, ...
    int frameCount = 0;               // how many frame (SOFn) markers there were
    int precision = 0;
    int width = 0;
    int height = 0;
    int components = 0;
    std::vector<std::uint8_t> sampling;  // each component's sampling byte, 0x11 for 1x1
    bool endsWithEoi = false;
};
JpegHeader readJpegHeader(Bytes file);

struct Rgb {
    int r = 0, g = 0, b = 0;
    int luma() const { return (299 * r + 587 * g + 114 * b) / 1000; }
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
    Rgb at(int x, int y) const;
};
std::optional<Image> decodeJpeg(Bytes file);

struct WavFile {
    std::string error;
    std::uint32_t riffSize = 0;
    std::uint32_t formatChunkSize = 0;
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::size_t dataOffset = 0;
    std::uint32_t dataSize = 0;
    std::vector<std::int16_t> samples;  // interleaved, as stored
};
WavFile readWav(Bytes file);

struct Bgra {
    std::uint8_t b = 0, g = 0, r = 0, a = 0;
};

// An ICO or CUR file holding one BMP-style image.
struct IconFile {
    std::string error;
    std::uint16_t type = 0;   // 1 icon, 2 cursor
    std::uint16_t count = 0;
    int width = 0;            // from the directory entry
    int height = 0;
    std::uint16_t planesOrHotSpotX = 0;  // an icon's planes; a cursor's hot spot x
    std::uint16_t bitCountOrHotSpotY = 0;
    std::uint32_t imageSize = 0;
    std::uint32_t imageOffset = 0;
    bool isPng = false;
    std::uint32_t headerSize = 0;  // BITMAPINFOHEADER
    int bitmapWidth = 0;
    int bitmapHeight = 0;          // colour and mask together: twice the image's height
    std::uint16_t bitmapPlanes = 0;
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::vector<Bgra> pixels;   // top row first
    std::vector<bool> maskSet;  // top row first; set = transparent where the mask applies
    Bgra pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    bool masked(int x, int y) const { return maskSet[static_cast<std::size_t>(y * width + x)]; }
};
IconFile readIconFile(Bytes file);

}  // namespace vesmira::assetcheck
