/*
 * Decodes each catalog picture on its first request and copies the bitmap onto a device context,
 * either at its own size or stretched. Decoding wraps the embedded bytes in a memory stream and
 * lets OLE load an IPicture from it. Each Picture value has one slot, and tried_ marks it as
 * attempted, so a picture that fails stays null and is never decoded again. The decoded pictures
 * live until the cache is destroyed.
 */
#include "win32/Pictures.h"

#include "ui/Resources.h"

#include <shlwapi.h>

namespace vesmira::win32 {
namespace {

IPicture* decode(Bytes data) {
    IStream* stream = SHCreateMemStream(reinterpret_cast<const BYTE*>(data.data()), static_cast<UINT>(data.size()));
    if (!stream) return nullptr;
    IPicture* picture = nullptr;
    if (FAILED(OleLoadPicture(stream, static_cast<LONG>(data.size()), FALSE, IID_IPicture,
                              reinterpret_cast<void**>(&picture)))) {
        // A failed load leaves null, which bitmap reports as nothing to draw.
        picture = nullptr;
    }
    stream->Release();
    return picture;
}

// Copies from the bitmap through a memory DC; `draw` receives that DC.
template <class Draw>
void withBitmap(HDC dc, HBITMAP bitmap, Draw draw) {
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, bitmap);
    draw(source);
    // The DC's original object goes back before the DC is deleted, so the bitmap is not left
    // selected into it.
    SelectObject(source, old);
    DeleteDC(source);
}

}  // namespace

PictureCache::~PictureCache() {
    for (IPicture* picture : pictures_) {
        if (picture) picture->Release();
    }
}

HBITMAP PictureCache::bitmap(Picture picture) {
    if (picture == Picture::none) return nullptr;
    const auto slot = static_cast<std::size_t>(picture);
    if (!tried_[slot]) {
        tried_[slot] = true;
        pictures_[slot] = decode(pictureData(picture));
    }
    IPicture* decoded = pictures_[slot];
    OLE_HANDLE handle = 0;
    // The handle stays owned by the IPicture in the cache, so callers draw with it but never
    // delete it.
    if (!decoded || FAILED(decoded->get_Handle(&handle))) return nullptr;
    return reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle));
}

void PictureCache::drawOwnSize(HDC dc, Picture picture, int x, int y) {
    HBITMAP decoded = bitmap(picture);
    if (!decoded) return;
    const PictureInfo& info = pictureInfo(picture);
    withBitmap(dc, decoded, [&](HDC source) { BitBlt(dc, x, y, info.width, info.height, source, 0, 0, SRCCOPY); });
}

void PictureCache::drawStretched(HDC dc, Picture picture, const RECT& target) {
    HBITMAP decoded = bitmap(picture);
    if (!decoded) return;
    const PictureInfo& info = pictureInfo(picture);
    withBitmap(dc, decoded, [&](HDC source) {
        const int oldMode = SetStretchBltMode(dc, HALFTONE);
        POINT oldOrigin{};
        // Halftone stretching needs the brush origin reset after the mode is set; both are put
        // back afterwards so the caller's DC is left as it was.
        SetBrushOrgEx(dc, 0, 0, &oldOrigin);
        StretchBlt(dc, target.left, target.top, target.right - target.left, target.bottom - target.top, source, 0, 0,
                   info.width, info.height, SRCCOPY);
        SetBrushOrgEx(dc, oldOrigin.x, oldOrigin.y, nullptr);
        SetStretchBltMode(dc, oldMode);
    });
}

}  // namespace vesmira::win32
