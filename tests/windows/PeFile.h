// A small reader of Windows executables for the tests: headers, imported DLLs and resources.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vesmira::pe {

struct Resource {
    std::uint32_t type = 0;
    std::uint32_t name = 0;  // numeric names only; 0 for a named entry
    std::uint32_t language = 0;
    std::vector<std::uint8_t> data;
};

class PeFile {
public:
    // Reads the file; valid() tells whether it is a PE image that this reader understands.
    explicit PeFile(const std::string& path);

    bool valid() const { return valid_; }
    std::uint16_t machine() const { return machine_; }
    std::uint16_t optionalMagic() const { return magic_; }  // 0x10b PE32, 0x20b PE32+
    std::uint16_t subsystem() const { return subsystem_; }
    std::uint16_t characteristics() const { return characteristics_; }
    const std::vector<std::string>& importedDlls() const { return imports_; }
    const std::vector<Resource>& resources() const { return resources_; }
    const Resource* resource(std::uint32_t type, std::uint32_t name) const;
    // The bytes of the executable sections, and of those the bytes that an x86-64 unwind entry
    // (the exception directory's RUNTIME_FUNCTION ranges) covers; 0 for a 32-bit image.
    std::uint32_t codeBytes() const { return codeBytes_; }
    std::uint32_t unwindCoveredBytes() const { return unwindCoveredBytes_; }

private:
    std::optional<std::size_t> offsetOf(std::uint32_t rva) const;
    std::uint32_t u32(std::size_t at) const;
    std::uint16_t u16(std::size_t at) const;
    void readImports(std::uint32_t rva);
    void readResources(std::uint32_t rva);
    void readUnwindEntries(std::uint32_t rva, std::uint32_t size);

    struct Section {
        std::uint32_t rva, size, fileOffset, fileSize, characteristics;
    };
    std::vector<std::uint8_t> bytes_;
    std::vector<Section> sections_;
    bool valid_ = false;
    std::uint16_t machine_ = 0, magic_ = 0, subsystem_ = 0, characteristics_ = 0;
    std::vector<std::string> imports_;
    std::vector<Resource> resources_;
    std::uint32_t codeBytes_ = 0, unwindCoveredBytes_ = 0;
};

// The version block's parts: the fixed part's fields and each string table's values.
struct VersionInfo {
    std::uint32_t signature = 0;
    std::uint32_t fileVersionMS = 0, fileVersionLS = 0, productVersionMS = 0, productVersionLS = 0;
    std::uint32_t fileOS = 0, fileType = 0;
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> stringTables;  // UTF-8
    std::vector<std::uint32_t> translations;  // language in the low word, code page in the high word
};
std::optional<VersionInfo> parseVersion(const std::vector<std::uint8_t>& block);

}  // namespace vesmira::pe
