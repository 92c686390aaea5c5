// Byte-level readers for the tests' view of the embedded resources.
#include "tests/assets/AssetReaders.h"

#include "assets/EmbeddedAssets.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace vesmira::assetcheck {
namespace {

// Reads one byte as an unsigned value and checks no bounds, so the offset must lie inside file.
std::uint8_t byteAt(Bytes file, std::size_t offset) { return std::to_integer<std::uint8_t>(file[offset]); }

// Little-endian, as WAV and ICO store their fields: bytes 0x34 0x12 give 0x1234.
std::uint16_t le16(Bytes file, std::size_t offset) {
    return static_cast<std::uint16_t>(byteAt(file, offset) | byteAt(file, offset + 1) << 8);
}
// Two little-endian halves, low half first: bytes 78 56 34 12 give 0x12345678.
std::uint32_t le32(Bytes file, std::size_t offset) {
    return static_cast<std::uint32_t>(le16(file, offset)) | static_cast<std::uint32_t>(le16(file, offset + 2)) << 16;
}
// Big-endian, as JPEG stores segment lengths and frame sizes: bytes 0x01 0x90 give 400.
std::uint16_t be16(Bytes file, std::size_t offset) {
    return static_cast<std::uint16_t>(byteAt(file, offset) << 8 | byteAt(file, offset + 1));
}
// A tag that would run past the end counts as a mismatch, not as an out-of-range read.
bool tagAt(Bytes file, std::size_t offset, std::string_view tag) {
    if (offset + tag.size() > file.size()) return false;
    for (std::size_t i = 0; i < tag.size(); ++i)
        if (byteAt(file, offset + i) != static_cast<std::uint8_t>(tag[i])) return false;
    return true;
}

// Start-of-frame codes 0xC0 to 0xCF, without the three in that range that are not frames: 0xC4
// holds Huffman tables, 0xC8 is reserved and 0xCC holds arithmetic-coding conditioning.
bool isFrameMarker(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

}  // namespace

// A linear search in which the first file of that name wins; a name that is not found gives an
// empty span, not an error.
Bytes embeddedFile(std::string_view name) {
    for (const auto& file : assets::embeddedFiles())
        if (file.name == name) return file.bytes;
    return {};
}

// Walks the segments from SOI to SOS and records each marker and the fields of each frame header.
// The first fault sets error and returns what was read so far.
JpegHeader readJpegHeader(Bytes file) {
    JpegHeader header;
    // The SOI marker must be there, with at least two more bytes after it for the walk to start.
    if (file.size() < 4 || byteAt(file, 0) != 0xFF || byteAt(file, 1) != 0xD8) {
        header.error = "no start-of-image marker";
        return header;
    }
    header.markers.push_back(0xD8);
    // EOI is checked at the file's last two bytes, since the walk below stops at the scan.
    header.endsWithEoi = byteAt(file, file.size() - 2) == 0xFF && byteAt(file, file.size() - 1) == 0xD9;
    std::size_t at = 2;
    while (true) {
        // Each segment needs its marker and two length bytes; any byte but 0xFF here means the
        // previous length was wrong or the file is cut.
        if (at + 4 > file.size() || byteAt(file, at) != 0xFF) {
            header.error = "marker expected at byte " + std::to_string(at);
            return header;
        }
        while (at + 1 < file.size() && byteAt(file, at + 1) == 0xFF) ++at;  // fill bytes
        const std::uint8_t marker = byteAt(file, at + 1);
        header.markers.push_back(marker);
        // The length counts its own two bytes but not the marker, so the next marker sits at at +
        // 2 + length; a length below 2 could not move the walk forward.
        const std::size_t length = be16(file, at + 2);
        if (length < 2 || at + 2 + length > file.size()) {
            header.error = "segment runs past the end of the file";
            return header;
        }
        if (isFrameMarker(marker)) {
            ++header.frameCount;
            if (length < 8) {
                header.error = "short frame header";
                return header;
            }
            header.frameMarker = marker;
            header.precision = byteAt(file, at + 4);
            header.height = be16(file, at + 5);
            header.width = be16(file, at + 7);
            header.components = byteAt(file, at + 9);
            // A frame header is 8 bytes (length 2, precision 1, height 2, width 2, component count
            // 1) plus 3 for each component, so three components make 17.
            if (length != 8 + 3 * static_cast<std::size_t>(header.components)) {
                header.error = "frame header length does not match its components";
                return header;
            }
            header.sampling.clear();
            // Each component's three bytes are id, sampling and table, so component c's sampling
            // byte sits at at + 11 + 3c, after the count at at + 9.
            for (int c = 0; c < header.components; ++c)
                header.sampling.push_back(byteAt(file, at + 11 + 3 * static_cast<std::size_t>(c)));
        }
        if (marker == 0xDA) return header;  // the entropy-coded scan follows
        at += 2 + length;
    }
}

// Pixels are packed RGB, row by row with no padding: in a 400-wide image, (1, 2) starts at byte (2
// * 400 + 1) * 3 = 2403. The indices are not checked.
Rgb Image::at(int x, int y) const {
    const auto i = static_cast<std::size_t>((y * width + x) * 3);
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

namespace {
// manager comes first, so the err pointer that libjpeg passes to its error routines also points to
// the whole struct and its jump buffer.
struct JpegErrorExit {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};
// Takes the place of libjpeg's default error exit, which ends the process, and jumps back into
// decodeJpeg instead.
void jumpOnError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrorExit*>(info->err)->jump, 1); }
// Drops libjpeg's warnings and messages instead of printing them.
void keepQuiet(j_common_ptr) {}
}  // namespace

std::optional<Image> decodeJpeg(Bytes file) {
    if (file.empty()) return std::nullopt;
    jpeg_decompress_struct info{};
    JpegErrorExit error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jumpOnError;
    error.manager.output_message = keepQuiet;
    Image image;
    // setjmp returns 0 on the way in. Any libjpeg error later in this function comes back here
    // with 1, and the decoder is freed before the function returns no image.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.data()), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    // RGB output makes each pixel three bytes, which matches the buffer's size and Image::at.
    info.out_color_space = JCS_RGB;
    // The slow, exact transform, so tolerances measure the encoder and not the decoder.
    info.dct_method = JDCT_ISLOW;
    info.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&info);
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    image.rgb.resize(static_cast<std::size_t>(image.width * image.height * 3));
    while (info.output_scanline < info.output_height) {
        // One scanline per call, written straight into its own row at output_scanline * width * 3.
        unsigned char* row = image.rgb.data() + static_cast<std::size_t>(info.output_scanline) * image.width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

WavFile readWav(Bytes file) {
    WavFile wav;
    // 44 bytes is the least this reader takes: the 12-byte RIFF header, a format chunk with a
    // 16-byte body, and the data chunk's 8-byte header.
    if (file.size() < 44 || !tagAt(file, 0, "RIFF") || !tagAt(file, 8, "WAVE")) {
        wav.error = "not a RIFF/WAVE file";
        return wav;
    }
    // Kept for the tests to compare; it is not checked against the file's size here.
    wav.riffSize = le32(file, 4);
    if (!tagAt(file, 12, "fmt ")) {
        wav.error = "the format chunk does not come first";
        return wav;
    }
    wav.formatChunkSize = le32(file, 16);
    wav.formatTag = le16(file, 20);
    wav.channels = le16(file, 22);
    wav.sampleRate = le32(file, 24);
    wav.byteRate = le32(file, 28);
    wav.blockAlign = le16(file, 32);
    wav.bitsPerSample = le16(file, 34);
    // The format chunk's body starts at byte 20, and the data chunk must come right after the size
    // it declares: a 16-byte PCM body puts the data chunk at 36 and its samples at 44.
    const std::size_t next = 20 + static_cast<std::size_t>(wav.formatChunkSize);
    if (next + 8 > file.size() || !tagAt(file, next, "data")) {
        wav.error = "the data chunk does not follow the format chunk";
        return wav;
    }
    wav.dataSize = le32(file, next + 4);
    wav.dataOffset = next + 8;
    // The samples must lie inside the file; bytes after them are allowed.
    if (wav.dataOffset + wav.dataSize > file.size()) {
        wav.error = "the data chunk runs past the end of the file";
        return wav;
    }
    if (wav.bitsPerSample == 16)
        for (std::size_t at = wav.dataOffset; at + 1 < wav.dataOffset + wav.dataSize; at += 2)
            wav.samples.push_back(static_cast<std::int16_t>(le16(file, at)));
    // For any depth but 16 bits, samples stays empty; at 16 bits the at + 1 bound leaves out an
    // odd last data byte.
    return wav;
}

IconFile readIconFile(Bytes file) {
    IconFile icon;
    // The 6-byte directory header and one 16-byte entry must be there, and the reserved first
    // field must be 0. Only the first entry is read, whatever count says.
    if (file.size() < 6 + 16 || le16(file, 0) != 0) {
        icon.error = "no icon directory";
        return icon;
    }
    icon.type = le16(file, 2);
    icon.count = le16(file, 4);
    // In an ICO entry, a width or height byte of 0 stands for 256.
    icon.width = byteAt(file, 6) == 0 ? 256 : byteAt(file, 6);
    icon.height = byteAt(file, 7) == 0 ? 256 : byteAt(file, 7);
    icon.planesOrHotSpotX = le16(file, 10);
    icon.bitCountOrHotSpotY = le16(file, 12);
    icon.imageSize = le32(file, 14);
    icon.imageOffset = le32(file, 18);
    // The cast keeps offset plus size from wrapping in 32 bits, and the 40-byte minimum, the size
    // of a BITMAPINFOHEADER, keeps the header reads below inside the image.
    if (static_cast<std::size_t>(icon.imageOffset) + icon.imageSize > file.size() || icon.imageSize < 40) {
        icon.error = "the image runs past the end of the file";
        return icon;
    }
    const Bytes image = file.subspan(icon.imageOffset, icon.imageSize);
    // An image stored as PNG has none of the bitmap fields, so the reader returns with them left
    // at zero.
    icon.isPng = tagAt(image, 0, "\x89PNG");
    if (icon.isPng) return icon;
    icon.headerSize = le32(image, 0);
    icon.bitmapWidth = static_cast<std::int32_t>(le32(image, 4));
    icon.bitmapHeight = static_cast<std::int32_t>(le32(image, 8));
    icon.bitmapPlanes = le16(image, 12);
    icon.bitsPerPixel = le16(image, 14);
    icon.compression = le32(image, 16);
    // The bitmap's height covers the colour rows and then the mask rows, which is why it is twice
    // the directory's height.
    if (icon.bitsPerPixel != 32 || icon.bitmapWidth != icon.width || icon.bitmapHeight != 2 * icon.height) {
        icon.error = "not a 32-bit image of the directory's size with its mask";
        return icon;
    }
    const std::size_t w = static_cast<std::size_t>(icon.width), h = static_cast<std::size_t>(icon.height);
    // Mask rows hold one bit per pixel and are padded to whole 32-bit words: 48 pixels take 8
    // bytes, 32 pixels take 4.
    const std::size_t maskStride = (w + 31) / 32 * 4;
    // The colour data starts right after the header, at whatever size the header declares, and the
    // mask starts after w * h four-byte pixels.
    const std::size_t colourAt = icon.headerSize, maskAt = colourAt + w * h * 4;
    // The sizes must add up exactly: for a 48 by 48 icon, 40 + 9216 + 384 = 9640 bytes. A missing
    // mask fails, and so do extra bytes at the end.
    if (maskAt + maskStride * h != image.size()) {
        icon.error = "the image's size is not header, pixels and mask";
        return icon;
    }
    icon.pixels.resize(w * h);
    icon.maskSet.resize(w * h);
    for (std::size_t y = 0; y < h; ++y) {
        const std::size_t stored = h - 1 - y;  // BMP rows run bottom to top
        for (std::size_t x = 0; x < w; ++x) {
            // Each pixel's bytes run blue, green, red, alpha, the order of Bgra's fields.
            const std::size_t p = colourAt + (stored * w + x) * 4;
            icon.pixels[y * w + x] = {byteAt(image, p), byteAt(image, p + 1), byteAt(image, p + 2), byteAt(image, p + 3)};
            const std::uint8_t bits = byteAt(image, maskAt + stored * maskStride + x / 8);
            // The leftmost pixel of a mask byte is its highest bit: x = 0 reads bit 7 of the row's
            // first byte, x = 9 reads bit 6 of its second.
            icon.maskSet[y * w + x] = (bits >> (7 - x % 8) & 1) != 0;
        }
    }
    return icon;
}

}  // namespace vesmira::assetcheck
