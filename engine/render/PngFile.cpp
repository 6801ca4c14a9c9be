/*
 * Converts between PNG bytes in memory and plain 8-bit rows through libpng's simplified API, and
 * writes byte buffers to disk. The steps are separate: encode() returns bytes that a caller can
 * pass to writeBytes().
 */
#include "engine/render/PngFile.h"

#include <cstring>
#include <fstream>

#include <png.h>

#include "engine/core/Log.h"

namespace engine {

bool PngFile::decode(const std::vector<uint8_t>& bytes, Image& out, std::string& error) {
    png_image image;
    // libpng requires the struct to be zeroed and its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (bytes.empty()) {
        error = "empty file";
        return false;
    }
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = image.message[0] ? image.message : "not a PNG file";
        png_image_free(&image);
        return false;
    }
    // Asking for RGBA makes libpng convert grey, palette and RGB pictures while reading. It must
    // be set before PNG_IMAGE_SIZE, which works out the buffer size from it.
    image.format = PNG_FORMAT_RGBA;
    // Checked before the pixels are allocated, which limits the buffer to 16384 × 16384 × 4 bytes,
    // or 1 GiB.
    if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384) {
        error = "unsupported picture size";
        png_image_free(&image);
        return false;
    }
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        error = image.message[0] ? image.message : "broken PNG data";
        png_image_free(&image);
        return false;
    }
    // The picture is filled in only after a full decode, so a failure leaves out unchanged.
    out.width = int(image.width);
    out.height = int(image.height);
    out.rgba = std::move(pixels);
    return true;
}

std::vector<uint8_t> PngFile::encode(int width, int height, int channels, const std::vector<uint8_t>& rows) {
    // The rows must be tightly packed and match exactly: a 2 × 2 RGB picture needs 12 bytes.
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4) ||
        rows.size() != size_t(width) * size_t(height) * size_t(channels))
        return {};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // The first pass has no buffer and only reports the size needed; the second writes into a
    // buffer of that size.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rows.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rows.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    out.resize(size);
    return out;
}

bool PngFile::writeBytes(const std::string& file, const std::vector<uint8_t>& bytes) {
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    if (f) f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!f) {
        Log::error(file, ": cannot write the file");
        return false;
    }
    return true;
}

} // namespace engine
