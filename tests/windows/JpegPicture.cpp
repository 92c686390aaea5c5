/*
 * Decodes a named JPEG from the source tree's picture assets into a Picture of RGB pixels with
 * libjpeg, one scanline at a time, and caches each result by name for the rest of the process, so
 * later calls for the same name read no file.
 */
#include "JpegPicture.h"

#include <jpeglib.h>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace vesmira::wine {

Picture loadPicture(const std::string& name) {
    static std::map<std::string, Picture> loaded;
    if (auto found = loaded.find(name); found != loaded.end()) return found->second;
    const std::string path = std::string(VESMIRA_SOURCE_DIR) + "/assets/pictures/" + name + ".jpg";
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) throw std::runtime_error("cannot open " + path);
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    // RGB output gives three bytes per pixel, which the row buffer's size and the x * 3 indexing
    // below rely on.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    Picture picture{static_cast<int>(info.output_width), static_cast<int>(info.output_height), {}};
    std::vector<unsigned char> row(info.output_width * 3);
    while (info.output_scanline < info.output_height) {
        unsigned char* rows[] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        // Row-major order puts (x, y) at y * width + x, the index Picture::at reads.
        for (std::size_t x = 0; x < info.output_width; ++x)
            picture.pixels.push_back({row[x * 3], row[x * 3 + 1], row[x * 3 + 2]});
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return loaded[name] = picture;
}

}  // namespace vesmira::wine
