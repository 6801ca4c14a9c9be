#include "engine/render/Texture2D.h"

#include <algorithm>
#include <filesystem>

#include "engine/content/Resources.h"
#include "engine/core/Convert.h"
#include "engine/core/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

Texture2D::Texture2D() : Texture2D(1, 1) {}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool) {
    // a side is 1 to the largest render texture side
    width_ = std::clamp(width, 1, RenderTexture::kMaxSize);
    height_ = std::clamp(height, 1, RenderTexture::kMaxSize);
    format_ = format == TextureFormat::RGB24 ? TextureFormat::RGB24 : TextureFormat::RGBA32;
    Color32 fill = format_ == TextureFormat::RGB24 ? Color32(0, 0, 0, 255) : Color32(0, 0, 0, 0);
    pixels_.assign(size_t(width_) * size_t(height_), fill);
}

Color Texture2D::getPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[size_t(y) * size_t(width_) + size_t(x)];
}

void Texture2D::setPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Color32 p(c);
    if (format_ == TextureFormat::RGB24) p.a = 255;
    pixels_[size_t(y) * size_t(width_) + size_t(x)] = p;
}

std::vector<Color32> Texture2D::getPixels32() const { return pixels_; }

void Texture2D::setPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::error("Texture2D '", name(), "': setPixels32 needs ", int(pixels_.size()), " pixels, got ",
                   int(pixels.size()));
        return;
    }
    pixels_ = pixels;
    if (format_ == TextureFormat::RGB24)
        for (auto& p : pixels_) p.a = 255;
}

void Texture2D::readPixels(const Rect& source, int destX, int destY) {
    RenderTexture* rt = RenderTexture::active();
    if (!rt) {
        Log::error("Texture2D.readPixels: no active render texture to read from");
        return;
    }
    if (!rt->isCreated() && !rt->create()) return;
    // only the part that lies inside both pictures is copied
    int64_t sx = toInt(source.x), sy = toInt(source.y), w = toInt(source.width), h = toInt(source.height);
    int64_t dx = destX, dy = destY;
    int64_t col0 = std::max({int64_t(0), -sx, -dx}), col1 = std::min({w, rt->width() - sx, width_ - dx});
    int64_t row0 = std::max({int64_t(0), -sy, -dy}), row1 = std::min({h, rt->height() - sy, height_ - dy});
    for (int64_t row = row0; row < row1; ++row) {
        for (int64_t col = col0; col < col1; ++col) {
            Color32 p = rt->pixels()[size_t((sy + row) * rt->width() + sx + col)];
            if (format_ == TextureFormat::RGB24) p.a = 255;
            pixels_[size_t((dy + row) * width_ + dx + col)] = p;
        }
    }
}

void Texture2D::apply(bool) { ++applyCount_; }

std::vector<uint8_t> Texture2D::encodeToPNG() const {
    int channels = format_ == TextureFormat::RGB24 ? 3 : 4;
    std::vector<uint8_t> rows;
    rows.reserve(pixels_.size() * size_t(channels));
    for (int y = height_ - 1; y >= 0; --y) {
        for (int x = 0; x < width_; ++x) {
            const Color32& p = pixels_[size_t(y) * size_t(width_) + size_t(x)];
            rows.push_back(p.r);
            rows.push_back(p.g);
            rows.push_back(p.b);
            if (channels == 4) rows.push_back(p.a);
        }
    }
    return PngFile::encode(width_, height_, channels, rows);
}

bool Texture2D::loadPng(const std::vector<uint8_t>& bytes, std::string* error) {
    PngFile::Image img;
    std::string why;
    if (!PngFile::decode(bytes, img, why)) {
        if (error) *error = why;
        return false;
    }
    width_ = img.width;
    height_ = img.height;
    format_ = TextureFormat::RGBA32;
    pixels_.resize(size_t(width_) * size_t(height_));
    for (int y = 0; y < height_; ++y) {
        const uint8_t* row = img.rgba.data() + size_t(height_ - 1 - y) * size_t(width_) * 4;
        for (int x = 0; x < width_; ++x)
            pixels_[size_t(y) * size_t(width_) + size_t(x)] =
                Color32(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
    }
    return true;
}

namespace {
std::shared_ptr<Asset> loadTexture(const std::string& file, const std::string&) {
    auto bytes = Resources::readFile(file);
    if (!bytes) return nullptr;
    auto tex = std::make_shared<Texture2D>();
    std::string why;
    if (!tex->loadPng(std::vector<uint8_t>(bytes->begin(), bytes->end()), &why)) {
        Log::error(file, ": not a readable PNG picture: ", why);
        return nullptr;
    }
    tex->setName(std::filesystem::path(file).stem().string());
    return tex;
}
// A field of the base type (any texture) reads a .png as the same shared Texture2D.
std::shared_ptr<Asset> loadAnyTexture(const std::string&, const std::string& path) {
    return Resources::load<Texture2D>(path);
}
const bool kRegistered =
    (Resources::registerLoader(typeid(Texture2D), {".png"}, loadTexture, "it is drawn plain white"),
     Resources::registerLoader(typeid(Texture), {".png"}, loadAnyTexture, "it is drawn plain white"), true);
} // namespace

} // namespace engine

ENGINE_REGISTER_AS(engine::Texture, "Texture") { t.base<engine::Asset>(); }
ENGINE_REGISTER_AS(engine::Texture2D, "Texture2D") { t.base<engine::Texture>(); }
