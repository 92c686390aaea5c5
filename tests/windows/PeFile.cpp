/*
 * Parses a Windows PE image held whole in memory. The constructor checks the signatures and
 * headers, reads the section table, and only then follows the import, resource and exception
 * directories, because offsetOf maps their RVAs to file offsets through those sections. All field
 * reads go through u16 and u32, which give 0 past the buffer's end. parseVersion separately walks
 * a version resource's node tree.
 */
#include "PeFile.h"

#include <fstream>
#include <iterator>

namespace vesmira::pe {
namespace {

// Joins a high surrogate with the next unit into one code point, then writes one to four bytes by
// range; U+4E2D becomes E4 B8 AD.
std::string utf16ToUtf8(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | c >> 18);
            out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

PeFile::PeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), {});
    if (bytes_.size() < 0x200 || bytes_[0] != 'M' || bytes_[1] != 'Z') return;
    // The field at 0x3C holds the PE signature's file offset; the COFF header follows at +4 and
    // the optional header at +24.
    const std::size_t pe = u32(0x3C);
    if (pe + 24 > bytes_.size() || u32(pe) != 0x00004550) return;
    machine_ = u16(pe + 4);
    const std::uint16_t sectionCount = u16(pe + 6);
    const std::uint16_t optionalSize = u16(pe + 20);
    characteristics_ = u16(pe + 22);
    const std::size_t optional = pe + 24;
    magic_ = u16(optional);
    if (magic_ != 0x10b && magic_ != 0x20b) return;
    subsystem_ = u16(optional + 68);
    // PE32+ puts the directories 16 bytes later because its four stack and heap sizes are 8 bytes
    // wide.
    const std::size_t directories = optional + (magic_ == 0x10b ? 96 : 112);
    const std::size_t sectionTable = optional + optionalSize;
    for (std::size_t i = 0; i < sectionCount; ++i) {
        const std::size_t at = sectionTable + i * 40;
        if (at + 40 > bytes_.size()) return;
        // Entries are 40 bytes: virtual size at +8, RVA at +12, raw size at +16, raw offset at
        // +20, flags at +36.
        sections_.push_back({u32(at + 12), u32(at + 8), u32(at + 20), u32(at + 16), u32(at + 36)});
        if (sections_.back().characteristics & 0x20) codeBytes_ += sections_.back().size;  // IMAGE_SCN_CNT_CODE
    }
    // This is set before the directories are read, so a broken directory still leaves the image
    // valid.
    valid_ = true;
    // Directories are 8-byte RVA and size pairs: imports second, resources third, exceptions
    // fourth; an RVA of 0 means none.
    if (const std::uint32_t importRva = u32(directories + 8)) readImports(importRva);
    if (const std::uint32_t resourceRva = u32(directories + 16)) readResources(resourceRva);
    if (const std::uint32_t exceptionRva = u32(directories + 24); exceptionRva && magic_ == 0x20b) {
        readUnwindEntries(exceptionRva, u32(directories + 28));
    }
}

// The first match in file order wins; the pointer lasts as long as this PeFile.
const Resource* PeFile::resource(std::uint32_t type, std::uint32_t name) const {
    for (const Resource& found : resources_) {
        if (found.type == type && found.name == name) return &found;
    }
    return nullptr;
}

std::optional<std::size_t> PeFile::offsetOf(std::uint32_t rva) const {
    for (const Section& section : sections_) {
        // With RVA 0x1000 at file offset 0x400, RVA 0x1234 maps to 0x634.
        if (rva >= section.rva && rva < section.rva + std::max(section.size, section.fileSize)) {
            const std::size_t offset = section.fileOffset + (rva - section.rva);
            if (offset < bytes_.size()) return offset;
        }
    }
    return std::nullopt;
}

std::uint16_t PeFile::u16(std::size_t at) const {
    // Little-endian; the result is 0 unless both bytes are inside the buffer.
    return at + 2 <= bytes_.size() ? static_cast<std::uint16_t>(bytes_[at] | bytes_[at + 1] << 8) : 0;
}
std::uint32_t PeFile::u32(std::size_t at) const { return u16(at) | static_cast<std::uint32_t>(u16(at + 2)) << 16; }

void PeFile::readImports(std::uint32_t rva) {
    auto at = offsetOf(rva);
    // Descriptors are 20 bytes, with the DLL name's RVA at +12; the zero name of the last
    // descriptor ends the loop.
    for (; at && *at + 20 <= bytes_.size(); *at += 20) {
        const std::uint32_t nameRva = u32(*at + 12);
        if (nameRva == 0) break;
        if (const auto name = offsetOf(nameRva)) imports_.emplace_back(reinterpret_cast<const char*>(&bytes_[*name]));
    }
}

// RUNTIME_FUNCTION entries: the start and end of a function's code, and its unwind data.
void PeFile::readUnwindEntries(std::uint32_t rva, std::uint32_t size) {
    const auto table = offsetOf(rva);
    if (!table) return;
    // Entries are 12 bytes, with the begin and end RVA first; the table's size and the file's
    // length both bound the walk.
    for (std::size_t at = *table; at + 12 <= *table + size && at + 12 <= bytes_.size(); at += 12) {
        const std::uint32_t begin = u32(at), end = u32(at + 4);
        if (end > begin) unwindCoveredBytes_ += end - begin;
    }
}

// Three levels: type, name, language; then the data entry.
void PeFile::readResources(std::uint32_t rva) {
    const auto base = offsetOf(rva);
    if (!base) return;
    auto entries = [&](std::size_t directory, auto&& each) {
        // Named and numbered entry counts sit at +12 and +14; 8-byte entries follow the 16-byte
        // header, and an id with its high bit set names a string, which is reported as 0.
        const std::size_t count = u16(directory + 12) + u16(directory + 14);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t entry = directory + 16 + i * 8;
            const std::uint32_t id = u32(entry);
            const std::uint32_t target = u32(entry + 4);
            each(id & 0x80000000u ? 0u : id, target);
        }
    };
    entries(*base, [&](std::uint32_t type, std::uint32_t typeTarget) {
        // A set high bit marks a subdirectory at that offset from the section's start; the type
        // and name levels keep only subdirectories, and the language level keeps only data
        // entries.
        if (!(typeTarget & 0x80000000u)) return;
        entries(*base + (typeTarget & 0x7FFFFFFF), [&](std::uint32_t name, std::uint32_t nameTarget) {
            if (!(nameTarget & 0x80000000u)) return;
            entries(*base + (nameTarget & 0x7FFFFFFF), [&](std::uint32_t language, std::uint32_t dataTarget) {
                if (dataTarget & 0x80000000u) return;
                const std::size_t dataEntry = *base + dataTarget;
                // The data entry holds an RVA, so it goes through offsetOf; the size follows at
                // +4.
                const auto data = offsetOf(u32(dataEntry));
                const std::uint32_t size = u32(dataEntry + 4);
                if (!data || *data + size > bytes_.size()) return;
                resources_.push_back({type, name, language,
                                      std::vector<std::uint8_t>(bytes_.begin() + static_cast<long>(*data),
                                                                bytes_.begin() + static_cast<long>(*data + size))});
            });
        });
    });
}

// A version block is a tree of nodes: length, value length, type, key (UTF-16), padding to four
// bytes, value, padding, children.
std::optional<VersionInfo> parseVersion(const std::vector<std::uint8_t>& block) {
    auto u16 = [&](std::size_t at) -> std::uint16_t {
        return at + 2 <= block.size() ? static_cast<std::uint16_t>(block[at] | block[at + 1] << 8) : 0;
    };
    auto u32 = [&](std::size_t at) { return u16(at) | static_cast<std::uint32_t>(u16(at + 2)) << 16; };
    // For example, 0x26 rounds up to 0x28.
    auto align = [](std::size_t at) { return (at + 3) & ~std::size_t{3}; };
    struct Node {
        std::size_t start, end, value;
        std::uint16_t valueLength, type;
        std::string key;
        std::size_t children;
    };
    auto node = [&](std::size_t at) {
        Node n{};
        n.start = at;
        n.end = at + u16(at);
        n.valueLength = u16(at + 2);
        n.type = u16(at + 4);
        std::u16string key;
        std::size_t p = at + 6;
        for (; p + 2 <= block.size() && u16(p) != 0; p += 2) key += static_cast<char16_t>(u16(p));
        n.key = utf16ToUtf8(key);
        n.value = align(p + 2);
        // Type 1 is text, whose length counts 16-bit units.
        const std::size_t valueBytes = n.type == 1 ? n.valueLength * 2u : n.valueLength;
        // For the root, the 15-character key's NUL ends at 38, the value starts at 40, and a
        // 52-byte value puts the children at 92.
        n.children = align(n.value + valueBytes);
        return n;
    };
    const Node root = node(0);
    // A root claiming under 52 value bytes, or running past the block, gives no result.
    if (root.key != "VS_VERSION_INFO" || root.valueLength < 52 || root.end > block.size()) return std::nullopt;
    VersionInfo info;
    info.signature = u32(root.value);
    info.fileVersionMS = u32(root.value + 8);
    info.fileVersionLS = u32(root.value + 12);
    info.productVersionMS = u32(root.value + 16);
    info.productVersionLS = u32(root.value + 20);
    info.fileOS = u32(root.value + 32);
    info.fileType = u32(root.value + 36);
    // A node whose length does not move past its start stops the loop it is in.
    for (std::size_t at = root.children; at + 6 < root.end;) {
        const Node part = node(at);
        if (part.end <= at) break;
        for (std::size_t childAt = part.children; childAt + 6 < part.end;) {
            const Node child = node(childAt);
            if (child.end <= childAt) break;
            // StringFileInfo's children are tables keyed by language and code page text, each
            // holding key and value pairs.
            if (part.key == "StringFileInfo") {
                std::vector<std::pair<std::string, std::string>> strings;
                for (std::size_t s = child.children; s + 6 < child.end;) {
                    const Node value = node(s);
                    if (value.end <= s) break;
                    std::u16string text;
                    for (std::size_t p = value.value; p + 2 <= value.end && u16(p) != 0; p += 2) {
                        text += static_cast<char16_t>(u16(p));
                    }
                    strings.emplace_back(value.key, utf16ToUtf8(text));
                    s = align(value.end);
                }
                info.stringTables.emplace_back(child.key, std::move(strings));
            } else if (part.key == "VarFileInfo" && child.key == "Translation") {
                // Translation's value is read as 4-byte entries up to its value length.
                for (std::size_t p = child.value; p + 4 <= child.value + child.valueLength; p += 4) {
                    info.translations.push_back(u32(p));
                }
            }
            childAt = align(child.end);
        }
        at = align(part.end);
    }
    return info;
}

}  // namespace vesmira::pe
