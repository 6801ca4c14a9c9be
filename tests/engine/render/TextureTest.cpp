/*
 * Covers pictures going both ways: rendered pixels read back from the active render texture and
 * encoded to PNG, and PNG files loaded through the resource cache as textures and sprites. The
 * read-back tests set a global active target, copy a rectangle from it and clear the target again,
 * then decode the written file with libpng. The content tests share a fixture that writes picture
 * files to a temporary folder and starts the engine on it; they check caching, unloading, logged
 * errors and borders read from a JSON file beside the picture.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <png.h>

#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Harness.h"

using namespace engine;
using testsupport::Harness;
using testsupport::TempContent;

namespace {

// Decodes a PNG file with libpng itself, so the check does not trust our own decoder.
struct Decoded {
    bool ok = false;
    int width = 0, height = 0, channels = 0;
    std::vector<uint8_t> pixels;  // top row first, as stored
};

Decoded decodeWithLibpng(const std::string& file) {
    Decoded d;
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string bytes = ss.str();
    png_image img;
    // libpng's simplified reader needs a zeroed structure with its version set before the first
    // call.
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) return d;
    // Taken before the next line overwrites the format, so it tells how many channels the file
    // itself has. The buffer size further down depends on the new format, so that has to be set
    // before the resize.
    d.channels = PNG_IMAGE_PIXEL_CHANNELS(img.format);
    img.format = d.channels == 3 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    d.pixels.resize(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, d.pixels.data(), 0, nullptr)) return d;
    d.ok = true;
    d.width = int(img.width);
    d.height = int(img.height);
    return d;
}

// Copies by range, so zero bytes inside the PNG survive; a C string would end at the first one.
std::string toText(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

} // namespace

TEST(RenderTextureReadBack, ACameraFillsItsTargetAndTheReadBackWritesAValidPng) {
    Harness h;
    auto rt = std::make_shared<RenderTexture>(64, 32, 16);
    Camera* cam = GameObject::create("snap")->addComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color(1.0f, 0.5f, 0.25f, 1.0f);
    cam->targetTexture = rt;
    // Nothing here calls create() on the target; the frame that draws the camera has to do it.
    h.step(1);
    ASSERT_TRUE(rt->isCreated());

    // the middle square of the target, as the snapshot takes it
    RenderTexture::setActive(rt.get());
    Texture2D pic(32, 32, TextureFormat::RGB24);
    pic.readPixels(Rect(16, 0, 32, 32), 0, 0);
    pic.apply();
    // The active target was given as a raw pointer, so it is cleared before rt goes away.
    RenderTexture::setActive(nullptr);
    // 0.5 * 255 = 127.5 is stored as 128, and 0.25 * 255 = 63.75 as 64.
    EXPECT_EQ(pic.getPixel(5, 5), Color(Color32(255, 128, 64, 255)));

    std::string file = h.dataDir() + "/shot.png";
    ASSERT_TRUE(PngFile::writeBytes(file, pic.encodeToPNG()));
    Decoded d = decodeWithLibpng(file);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.width, 32);
    EXPECT_EQ(d.height, 32);
    EXPECT_EQ(d.channels, 3);
    for (size_t i = 0; i < d.pixels.size(); i += 3) {
        ASSERT_EQ(d.pixels[i], 255) << i;
        ASSERT_EQ(d.pixels[i + 1], 128) << i;
        ASSERT_EQ(d.pixels[i + 2], 64) << i;
    }
}

TEST(RenderTextureReadBack, PartsOutsideEitherPictureAreSkippedAndRowsKeepTheirOrder) {
    Harness h;
    auto rt = std::make_shared<RenderTexture>(4, 4);
    ASSERT_TRUE(rt->create());
    // bottom row red, everything else blue
    for (int i = 0; i < 16; ++i) rt->pixels()[size_t(i)] = i < 4 ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255);
    RenderTexture::setActive(rt.get());
    Texture2D pic(4, 4, TextureFormat::RGB24);
    // A source column x lands at x + 3, so of columns -2 to 5 just column 0 fits: the ones below 0
    // are not in the target, and column 1 would land at 4, past the picture. Source rows 0 and 1
    // land in rows 1 and 2.
    pic.readPixels(Rect(-2, 0, 8, 2), 1, 1);  // source runs past both sides
    RenderTexture::setActive(nullptr);
    EXPECT_EQ(Color32(pic.getPixel(0, 0)), Color32(0, 0, 0, 255));  // untouched
    EXPECT_EQ(Color32(pic.getPixel(3, 1)), Color32(255, 0, 0, 255));  // source x 0, row 0
    EXPECT_EQ(Color32(pic.getPixel(1, 1)), Color32(0, 0, 0, 255));    // source x -2: skipped
    EXPECT_EQ(Color32(pic.getPixel(3, 2)), Color32(0, 0, 255, 255));

    // PNG rows run top first: the decoded last row is the picture's row 0
    std::string file = h.dataDir() + "/rows.png";
    ASSERT_TRUE(PngFile::writeBytes(file, pic.encodeToPNG()));
    Decoded d = decodeWithLibpng(file);
    ASSERT_TRUE(d.ok);
    // Picture row 0 is decoded row 3, so its pixel 3 starts at byte (3 * 4 + 3) * 3 = 45. Nothing
    // was copied there and its red is 0, while row 1 has red 255 at byte 33.
    size_t bottomRowPixel3 = size_t((3 * 4 + 3) * 3);
    EXPECT_EQ(d.pixels[bottomRowPixel3], 0);
    size_t row1Pixel3 = size_t((2 * 4 + 3) * 3);
    EXPECT_EQ(d.pixels[row1Pixel3], 255);

    pic.readPixels(Rect(0, 0, 4, 4), 0, 0);  // nothing active
    EXPECT_EQ(h.countLogs(LogLevel::Error, "no active render texture"), 1);
}

TEST(RenderTextureReadBack, ImpossibleSizesFailToCreateWithAnError) {
    Harness h;
    RenderTexture big(RenderTexture::kMaxSize + 1, 10);
    EXPECT_FALSE(big.create());
    RenderTexture empty(0, 10);
    EXPECT_FALSE(empty.create());
    EXPECT_EQ(h.countLogs(LogLevel::Error, "cannot create a render texture"), 2);
}

// content is declared before the harness, so the harness is destroyed first, while its content
// still exists.
struct PngContentTest : ::testing::Test {
    TempContent content;
    std::unique_ptr<Harness> h;
    void SetUp() override {
        Texture2D src(2, 3);
        src.setPixel(0, 0, Color(1, 0, 0, 1));     // bottom left
        src.setPixel(1, 2, Color(0, 1, 0, 0.5f));  // top right, half transparent
        content.write("GeneralImages/Pic.png", toText(src.encodeToPNG()));
        content.write("GeneralImages/Broken.png", "\x89PNG\r\n\x1a\nnot really");
        Harness::Options o;
        o.contentRoot = content.root();
        h = std::make_unique<Harness>(o);
    }
};

TEST_F(PngContentTest, APngLoadsAsATextureAndAsASpriteSharingIt) {
    auto tex = Resources::load<Texture2D>("GeneralImages/Pic");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 2);
    EXPECT_EQ(tex->height(), 3);
    EXPECT_EQ(tex->format(), TextureFormat::RGBA32);
    EXPECT_EQ(tex->name(), "Pic");
    EXPECT_EQ(Color32(tex->getPixel(0, 0)), Color32(255, 0, 0, 255));
    EXPECT_EQ(Color32(tex->getPixel(1, 2)), Color32(0, 255, 0, 128));
    EXPECT_EQ(Color32(tex->getPixel(1, 0)), Color32(0, 0, 0, 0));

    auto sprite = Resources::load<Sprite>("GeneralImages/Pic");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture(), tex);
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 2, 3));
    // The loaded sprite's pivot is the middle of the 2 x 3 picture, in pixels.
    EXPECT_EQ(sprite->pivot(), Vector2(1, 1.5f));
    EXPECT_EQ(Resources::load<Sprite>("GeneralImages/Pic"), sprite);

    auto part = Sprite::create(tex, Rect(0, 1, 2, 2), Vector2(0, 0));
    ASSERT_TRUE(part);
    // 2 pixels make 0.02 units, so a sprite made without a scale has 100 pixels per unit.
    EXPECT_EQ(part->bounds().size(), Vector3(0.02f, 0.02f, 0));
    // x runs from 1 to 3 on a texture 2 wide.
    EXPECT_EQ(Sprite::create(tex, Rect(1, 1, 2, 2)), nullptr);  // outside the texture
    EXPECT_EQ(h->countLogs(LogLevel::Error, "outside the texture"), 1);
}

// A sprite holds its texture, which the cache also keeps under its own key: one unload releases
// both, whichever the cache visits first.
TEST_F(PngContentTest, UnloadingReleasesSpritesAndTheTexturesOnlyTheyHeld) {
    const size_t liveBefore = Object::liveCount();
    std::vector<std::weak_ptr<Texture2D>> textures;
    for (int i = 0; i < 12; ++i) {
        const std::string path = "GeneralImages/Many" + std::to_string(i);
        content.write(path + ".png", toText(Texture2D(1, 1).encodeToPNG()));
        auto sprite = Resources::load<Sprite>(path);
        ASSERT_TRUE(sprite);
        // Weak pointers, so the test itself keeps no texture alive; the local sprite handle ends
        // with each pass.
        textures.push_back(sprite->texture());
    }
    auto op = Resources::unloadUnusedAssets();
    // The harness steps on so that the unload operation can finish before its result is examined.
    h->step(2);
    ASSERT_TRUE(op->isDone());
    for (size_t i = 0; i < textures.size(); ++i) EXPECT_TRUE(textures[i].expired()) << i;
    EXPECT_EQ(Object::liveCount(), liveBefore);
}

TEST_F(PngContentTest, ABrokenPngLogsItsFileOnceAndLoadsAsNone) {
    EXPECT_EQ(Resources::load<Texture2D>("GeneralImages/Broken"), nullptr);
    // The failure is remembered for both types: this load and the next return null without logging
    // again.
    EXPECT_EQ(Resources::load<Sprite>("GeneralImages/Broken"), nullptr);
    EXPECT_EQ(Resources::load<Texture2D>("GeneralImages/Broken"), nullptr);
    EXPECT_EQ(h->countLogs(LogLevel::Error, "Broken.png"), 1);
    EXPECT_EQ(Resources::load<Texture2D>("GeneralImages/Missing"), nullptr);
    // A missing file adds no error of its own, so the total is still the one from Broken.
    EXPECT_EQ(h->countLogs(LogLevel::Error), 1);
}

TEST_F(PngContentTest, APicturesBorderIsReadFromBesideItAndABadOneIsSaidAndDropped) {
    struct Case {
        const char* name;
        const char* side;  // the text beside the picture; null: none
        Vector4 border;
        const char* error;  // what the one error line says; null: no error
    };
    // The picture is 2 x 3. Framed takes 1 + 1 = 2 across and 1 + 2 = 3 up, which just fits; Wide
    // takes 2 + 1 = 3 across and does not. Short gives two numbers where four are needed.
    const Case cases[] = {
        {"Plain", nullptr, Vector4(0, 0, 0, 0), nullptr},
        {"Framed", R"({"border": [1, 1, 1, 2]})", Vector4(1, 1, 1, 2), nullptr},
        {"Short", R"({"border": [1, 2]})", Vector4(0, 0, 0, 0), "Short.png.json: field border: expected"},
        {"Wide", R"({"border": [2, 0, 1, 0]})", Vector4(0, 0, 0, 0), "Wide.png.json: field border: does not fit"},
    };
    auto png = content.root() + "/GeneralImages/Pic.png";
    std::string bytes = *Resources::readFile(png);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h->clearLogs();
        // The same picture under a new name each time, so a case reads its own border and does not
        // get a cached sprite.
        content.write(std::string("GeneralImages/") + c.name + ".png", bytes);
        if (c.side) content.write(std::string("GeneralImages/") + c.name + ".png.json", c.side);
        auto sprite = Resources::load<Sprite>(std::string("GeneralImages/") + c.name);
        ASSERT_TRUE(sprite);  // the picture loads whatever its border says
        EXPECT_EQ(sprite->border(), c.border);
        EXPECT_EQ(h->countLogs(LogLevel::Error), c.error ? 1 : 0);
        if (c.error) {
            EXPECT_TRUE(h->logged(c.error));
        }
    }
}
