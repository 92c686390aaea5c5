// The Windows executables checked as files: what a 32-bit Windows needs to load and show them.
#include "PeFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace vesmira::pe {
namespace {

// Filled in by the build; both builds share the win32 folder name and differ only in the win32 or
// win64 prefix.
const std::string exeDir = VESMIRA_WINDOWS_EXE_DIR;
const std::string exe32 = exeDir + "/win32/win32/Vesmira.exe";
const std::string exe64 = exeDir + "/win64/win32/Vesmira.exe";

// The standard PE resource type numbers: RT_ICON, RT_GROUP_ICON and RT_VERSION.
constexpr std::uint32_t iconType = 3, groupIconType = 14, versionType = 16;

// Resource tables may spell DLL names in any case, so imports are compared after lowering; the
// unsigned char parameter keeps std::tolower clear of negative char values.
std::string lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// One row per build: the machine and optional-header magic it must carry; PrintTo makes gtest show
// the name and path, not raw bytes.
struct Build {
    const char* name;
    std::string path;
    std::uint16_t machine;
    std::uint16_t magic;
    friend void PrintTo(const Build& build, std::ostream* out) { *out << build.name << " " << build.path; }
};

class BuiltExecutable : public testing::TestWithParam<Build> {};

TEST_P(BuiltExecutable, IsAGuiImageForItsMachine) {
    const PeFile file(GetParam().path);
    ASSERT_TRUE(file.valid()) << GetParam().path;
    EXPECT_EQ(file.machine(), GetParam().machine);
    EXPECT_EQ(file.optionalMagic(), GetParam().magic);
    EXPECT_EQ(file.subsystem(), 2) << "IMAGE_SUBSYSTEM_WINDOWS_GUI";
    EXPECT_TRUE(file.characteristics() & 0x0002) << "executable image";
    EXPECT_FALSE(file.characteristics() & 0x2000) << "not a DLL";
}

// Linked statically: no compiler run-time DLL, only what every Windows installation has.
TEST_P(BuiltExecutable, ImportsOnlySystemDlls) {
    const PeFile file(GetParam().path);
    ASSERT_TRUE(file.valid());
    const std::set<std::string> system{"kernel32.dll", "user32.dll",   "gdi32.dll",  "ole32.dll",
                                       "oleaut32.dll", "comctl32.dll", "winmm.dll",  "shlwapi.dll",
                                       "msvcrt.dll",   "advapi32.dll", "shell32.dll"};
    // An empty import list would pass the loop below vacuously, so it is refused first.
    ASSERT_FALSE(file.importedDlls().empty());
    for (const std::string& dll : file.importedDlls()) EXPECT_TRUE(system.contains(lower(dll))) << dll;
    // The allowed list caps what may be imported; this list is the floor that must appear.
    const std::set<std::string> needed{"kernel32.dll", "user32.dll", "gdi32.dll", "ole32.dll", "winmm.dll"};
    std::set<std::string> imported;
    for (const std::string& dll : file.importedDlls()) imported.insert(lower(dll));
    for (const std::string& dll : needed) EXPECT_TRUE(imported.contains(dll)) << dll;
}

// The name generator gives instance names like Windows/BuiltExecutable.ImportsOnlySystemDlls/i686;
// 0x014c with 0x10b is i386 with PE32, 0x8664 with 0x20b is AMD64 with PE32+.
INSTANTIATE_TEST_SUITE_P(Windows, BuiltExecutable,
                         testing::Values(Build{"i686", exe32, 0x014c, 0x10b}, Build{"x86_64", exe64, 0x8664, 0x20b}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Executable32, VersionBlockHasTheProductsFieldsInOneChineseStringTable) {
    const PeFile file(exe32);
    ASSERT_TRUE(file.valid());
    std::vector<const Resource*> versions;
    for (const Resource& found : file.resources()) {
        if (found.type == versionType) versions.push_back(&found);
    }
    // Exactly one RT_VERSION resource, so a second one in another language cannot hide behind the
    // checked one.
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions[0]->language, 0x0804u) << "tagged Chinese (Simplified, PRC) like its string table";
    const auto info = parseVersion(versions[0]->data);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->signature, 0xFEEF04BDu);
    EXPECT_EQ(info->fileVersionMS, 0x00010000u);
    EXPECT_EQ(info->fileVersionLS, 0u);
    EXPECT_EQ(info->productVersionMS, 0x00010000u);
    EXPECT_EQ(info->productVersionLS, 0u);
    EXPECT_TRUE(info->fileOS == 0x00040004u || info->fileOS == 0x00000004u) << std::hex << info->fileOS;
    EXPECT_EQ(info->fileType, 1u) << "VFT_APP";

    ASSERT_EQ(info->stringTables.size(), 1u);
    // The key is language then code page in hex: 0804 for Chinese (Simplified, PRC), 04b0 (1200)
    // for UTF-16.
    EXPECT_EQ(info->stringTables[0].first, "080404b0");
    // Copying into a map lets a missing key read as an empty string, so an absent field fails the
    // comparison instead of throwing.
    std::map<std::string, std::string> strings(info->stringTables[0].second.begin(),
                                               info->stringTables[0].second.end());
    EXPECT_EQ(strings["FileVersion"], "1.0.0.0");
    EXPECT_EQ(strings["ProductVersion"], "1.0.0.0");
    EXPECT_EQ(strings["ProductName"], "Vesmira");
    EXPECT_EQ(strings["Comments"], "Vesmira");
    EXPECT_EQ(strings["FileDescription"], "此软件是一款非常方便的Vesmira软件");
    EXPECT_FALSE(strings["CompanyName"].empty());
    EXPECT_FALSE(strings["LegalCopyright"].empty());
    // The same pair as one number, with the code page in the high word: 0x04B0 << 16 | 0x0804
    // gives 0x04B00804.
    EXPECT_EQ(info->translations, std::vector<std::uint32_t>{0x04B00804u});
}

// x86-64 Windows walks a stack by the unwind entries (to dispatch a structured exception through a
// window procedure, or to report a crash); a function without one stops the walk. The 32-bit build
// leaves its tables out, so this guards that the 64-bit one keeps them: what remains uncovered is
// leaf functions and padding.
TEST(Executable64, UnwindEntriesCoverNearlyAllItsCode) {
    const PeFile file(exe64);
    ASSERT_TRUE(file.valid());
    ASSERT_GT(file.codeBytes(), 0u);
    // Integer arithmetic: with 10000 bytes of code, at least 8000 must lie inside unwind entries.
    EXPECT_GE(file.unwindCoveredBytes(), file.codeBytes() * 8 / 10)
        << file.unwindCoveredBytes() << " of " << file.codeBytes() << " bytes of code";
}

std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b.at(at) | b.at(at + 1) << 8);
}
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // Two little-endian halves joined, the one at at + 2 above; at() throws on a short buffer
    // rather than reading past it.
    return le16(b, at) | static_cast<std::uint32_t>(le16(b, at + 2)) << 16;
}

// The program icon is the one 48x48 image of 32 bits per pixel, byte for byte as in ProgramIcon.ico.
TEST(Executable32, IconIsTheProgramIconAt48x48With32BitsPerPixel) {
    const PeFile file(exe32);
    ASSERT_TRUE(file.valid());
    const Resource* group = nullptr;
    for (const Resource& found : file.resources()) {
        // If there are several group icons, the last one found is checked.
        if (found.type == groupIconType) group = &found;
    }
    ASSERT_NE(group, nullptr);
    const auto& dir = group->data;
    // A group directory is a 6-byte header (reserved, type at 2, count at 4) and 14-byte entries;
    // 20 bytes hold the header and the one entry read here: width at 6, height at 7, bit count at
    // 12, resource id at 18.
    ASSERT_GE(dir.size(), 20u);
    EXPECT_EQ(le16(dir, 2), 1) << "icon group";
    ASSERT_EQ(le16(dir, 4), 1) << "one image";
    EXPECT_EQ(dir[6], 48);
    EXPECT_EQ(dir[7], 48);
    EXPECT_EQ(le16(dir, 12), 32) << "bits per pixel";
    const Resource* image = file.resource(iconType, le16(dir, 18));
    ASSERT_NE(image, nullptr);
    ASSERT_GE(image->data.size(), 40u);
    EXPECT_EQ(le32(image->data, 4), 48u) << "bitmap width";
    // An icon bitmap's header counts the colour rows and the AND-mask rows together, so 48 rows of
    // image give 96.
    EXPECT_EQ(le32(image->data, 8), 96u) << "bitmap height: colour and mask";
    EXPECT_EQ(le16(image->data, 14), 32) << "bitmap bits per pixel";

    std::ifstream in(std::string(VESMIRA_SOURCE_DIR) + "/assets/icons/ProgramIcon.ico", std::ios::binary);
    const std::vector<std::uint8_t> ico(std::istreambuf_iterator<char>(in), {});
    // The ICO file's 6-byte header and its first 16-byte entry: image size at 14, image offset at
    // 18.
    ASSERT_GE(ico.size(), 22u);
    const std::uint32_t size = le32(ico, 14), offset = le32(ico, 18);
    ASSERT_LE(offset + size, ico.size());
    // The stored image must match the file's first image byte for byte, header included, so any
    // re-encoding by the resource compiler fails here.
    EXPECT_TRUE(std::equal(ico.begin() + offset, ico.begin() + offset + size, image->data.begin(), image->data.end()));
}

}  // namespace
}  // namespace vesmira::pe
