#pragma once
// PNG reading and writing (libpng) for textures and screen captures.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class PngFile {
public:
    // An 8-bit RGBA picture, top row first.
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;
    };

    // Decodes any PNG libpng reads into 8-bit RGBA. False, with the reason in error, otherwise.
    static bool decode(const std::vector<uint8_t>& bytes, Image& out, std::string& error);
    // Encodes 8-bit rows (top row first) with 3 (RGB) or 4 (RGBA) channels; empty on failure.
    static std::vector<uint8_t> encode(int width, int height, int channels, const std::vector<uint8_t>& rows);
    // Writes bytes to a file; false (with an error line naming the file) when it cannot.
    static bool writeBytes(const std::string& file, const std::vector<uint8_t>& bytes);
};

} // namespace engine
