/*
 * Takes one enlarged screenshot as a routine spread over several frames. init creates the render
 * texture and starts capture, which stops time, raises the quality, redirects the canvases and
 * cameras, reads the pixels back, undoes the changes and writes the PNG. The waits between the
 * steps let frames be drawn with the new settings, so the order of steps and waits matters. `rt`
 * and `switchedCanvases_` carry the state between init, capture and onDestroy.
 */
#include "game/base/ScreenCapture.h"

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Rect.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/base/Tools.h"

ENGINE_REGISTER(ScreenCapture) {
    t.base<engine::Behaviour>();
    t.method("init", &ScreenCapture::init);
}

std::string ScreenCapture::captureFolder() {
    return engine::Application::persistentDataPath() + "/ScreenCaptures";
}

// Digits before the dot and after it are gathered separately and everything else is dropped, which
// also keeps colons out of the file name. "12:34:56.070" gives "123456" and "07", so
// "ScreenCapture_123456_07.png". Leading zeros of the fraction stay; a fraction of 000 leaves
// nothing after the last underscore.
std::string ScreenCapture::fileNameFor(const std::string& localTime) {
    // "HH:mm:ss.fff"
    std::string digits;
    std::string fraction;
    bool inFraction = false;
    for (char c : localTime) {
        if (c == '.') {
            inFraction = true;
        } else if (c >= '0' && c <= '9') {
            (inFraction ? fraction : digits) += c;
        }
    }
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return "ScreenCapture_" + digits + "_" + fraction + ".png";
}

void ScreenCapture::init(int multiplier) {
    int width = multiplier * engine::Screen::width();
    int height = multiplier * engine::Screen::height();
    auto texture = std::make_shared<engine::RenderTexture>(width, height, 24, engine::RenderTextureFormat::ARGB32);
    texture->antiAliasing = kAntiAliasing;
    // On failure `rt` stays empty and no routine starts, so the scene is left untouched. A
    // multiplier of 2 on a 1920x1080 screen asks for 3840x2160.
    if (!texture->create()) {
        engine::Log::error("ScreenCapture: cannot create a ", width, "x", height,
                           " render texture; no capture taken");
        return;
    }
    texture->discardContents();
    rt = texture;
    startRoutine("capture", capture());
}

engine::Routine ScreenCapture::capture() {
    co_await engine::nextFrame();
    // Read before time is stopped, because this is the value put back at the end.
    const float oldTimeScale = engine::Time::timeScale();
    engine::Time::setTimeScale(0);

    co_await engine::nextFrame();
    // Set again after each wait, since other code may have changed the scale during the frame.
    engine::Time::setTimeScale(0);
    const engine::ShadowResolution oldShadows = engine::QualitySettings::shadowResolution();
    const int oldAntiAliasing = engine::QualitySettings::antiAliasing();
    engine::QualitySettings::setShadowResolution(engine::ShadowResolution::VeryHigh);
    engine::QualitySettings::setAntiAliasing(kAntiAliasing);
    for (engine::Light* light : engine::findObjectsOfType<engine::Light>()) {
        light->shadowCustomResolution = kLightShadowResolution;
    }
    switchedCanvases_.clear();
    // Overlay canvases are drawn straight to the screen, not by a camera, so they would be absent
    // from the texture. They are remembered as Refs because a canvas can be destroyed before the
    // switch back.
    for (engine::Canvas* canvas : engine::findObjectsOfType<engine::Canvas>()) {
        if (canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay) continue;
        canvas->setRenderMode(engine::RenderMode::WorldSpace);
        switchedCanvases_.emplace_back(canvas);
    }
    if (!switchedCanvases_.empty() && switchedCanvases_.front()) {
        engine::Canvas* overlay = switchedCanvases_.front().get();
        engine::Transform* canvasTransform = overlay->transform();
        auto* camera = gameObject()->addComponent<engine::Camera>();
        transform()->setPosition(canvasTransform->position() + engine::Vector3(0, 0, -10));
        camera->orthographic = true;
        camera->cullingMask = engine::LayerMask::getMask({"UI"});
        camera->targetTexture = rt;
        // Clearing nothing and drawing at depth 100 lays the interface over what cameras of lower
        // depth have already drawn.
        camera->clearFlags = engine::CameraClearFlags::Nothing;
        camera->depth = 100;
        float canvasHeight = overlay->rectTransform() ? overlay->rectTransform()->rect().height : 0.0f;
        // The orthographic size is half the visible height: a canvas 1080 high at scale 0.01 gives
        // 1080 * 0.01 * 0.5 = 5.4.
        camera->orthographicSize = canvasHeight * canvasTransform->lossyScale().y * 0.5f;
    }

    co_await engine::nextFrame();
    engine::Time::setTimeScale(0);
    // The wait that follows gives every camera a frame to draw into the texture before it is read.
    for (engine::Camera* camera : engine::Camera::allCameras()) camera->targetTexture = rt;

    co_await engine::nextFrame();
    engine::Time::setTimeScale(0);
    engine::Texture2D picture(rt->width(), rt->height(), engine::TextureFormat::RGB24, false);
    engine::RenderTexture* oldActive = engine::RenderTexture::active();
    // readPixels reads from the active render texture, so ours is made active for the call and the
    // previous one put back.
    engine::RenderTexture::setActive(rt.get());
    picture.readPixels(engine::Rect(0, 0, float(rt->width()), float(rt->height())), 0, 0);
    engine::RenderTexture::setActive(oldActive);
    rt->release();
    rt.reset();
    for (engine::Camera* camera : engine::Camera::allCameras()) camera->targetTexture = nullptr;
    for (const auto& canvas : switchedCanvases_) {
        if (canvas) canvas->setRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    }
    switchedCanvases_.clear();
    engine::QualitySettings::setShadowResolution(oldShadows);
    engine::QualitySettings::setAntiAliasing(oldAntiAliasing);
    for (engine::Light* light : engine::findObjectsOfType<engine::Light>()) light->shadowCustomResolution = 0;

    co_await engine::nextFrame();
    engine::Time::setTimeScale(oldTimeScale);
    // Encoding works on the pixels already copied into `picture`, so it no longer needs `rt`.
    std::vector<std::uint8_t> png = picture.encodeToPNG();
    const std::string folder = captureFolder();
    const std::string path = folder + "/" + fileNameFor(Tools::timeString());
    engine::FileStatus made = engine::Files::createDirectory(folder);
    // When the folder cannot be created, its status is passed on, so the error line below gives
    // that reason.
    engine::FileStatus written = made ? engine::Files::writeAllBytes(path, png) : made;
    if (written) {
        engine::Log::debug("Screen capture saved to ", path);
    } else {
        engine::Log::error("ScreenCapture: could not write ", path, ": ", written.error);
    }
    engine::destroy(gameObject());
}

// Covers an object destroyed before the read-back; after a full run `rt` is already empty.
void ScreenCapture::onDestroy() {
    if (rt) {
        rt->release();
        rt.reset();
    }
}
