// GBK conversion for tests, through the C library's iconv: the catalog holds UTF-8 and must show
// the same characters that the GBK originals hold.
#pragma once

#include <iconv.h>

#include <string>
#include <string_view>
#include <vector>

namespace vesmira {

// Converts between encodings; empty where any character cannot be converted.
inline std::string convertText(std::string_view text, const char* from, const char* to) {
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) return {};
    std::string input(text);
    std::string output(input.size() * 4 + 4, '\0');
    char* in = input.data();
    char* out = output.data();
    std::size_t inLeft = input.size();
    std::size_t outLeft = output.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1) || inLeft != 0) return {};
    output.resize(output.size() - outLeft);
    return output;
}

inline std::vector<unsigned char> toGbk(std::string_view utf8) {
    const std::string gbk = convertText(utf8, "UTF-8", "GBK");
    return {gbk.begin(), gbk.end()};
}

inline std::string fromGbk(const std::vector<unsigned char>& gbk) {
    return convertText(std::string_view(reinterpret_cast<const char*>(gbk.data()), gbk.size()), "GBK", "UTF-8");
}

}  // namespace vesmira
