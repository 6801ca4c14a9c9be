/*
 * Passes a PNG file or plain text to the share sheet and reports the hand-over to the panels
 * through Highscores. The picture path runs as a routine, because it may wait several frames for
 * the file; the text path finishes within the call. Both raise the NativeImageShare pause
 * exception before anything else.
 */
#include "game/services/NativeShare.h"

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/Sdk.h"
#include "game/base/AppState.h"
#include "game/progression/GamePlayData.h"
#include "game/services/Highscores.h"
#include "game/services/SocialMediaManager.h"

using Reason = Gval::IgnoreApplicationPauseReason;

std::string NativeShare::ScreenShotPath() { return engine::Application::persistentDataPath() + "/skidlarkscreenshots"; }

std::string NativeShare::ScreenShotName() { return ScreenShotPath() + "/skidlarkscreenshot.png"; }

// Encodes anew on each call; without a run or a texture the result is empty, which callers must
// expect.
std::vector<std::uint8_t> NativeShare::snapshotPng() {
    const GamePlayData* run = AppState::run();
    return run && run->picture_tex ? run->picture_tex->encodeToPNG() : std::vector<std::uint8_t>{};
}

void NativeShare::ShareScreenshotWithText(const std::string& text) { startRoutine(shareScreenshot(text)); }

// The text is taken by value because the routine can outlive the caller's string.
engine::Routine NativeShare::shareScreenshot(std::string text) {
    SocialMediaManager::setIgnoreApplicationPause(true, Reason::NativeImageShare);
    const std::string file = ScreenShotName();
    // The old file has to go first: the wait below tests only for existence and would accept a
    // stale picture.
    if (engine::Files::exists(file)) engine::Files::deleteFile(file);  // a failure leaves the old one to be replaced
    if (const std::vector<std::uint8_t> png = snapshotPng(); !png.empty()) {
        if (!engine::Files::isDirectory(ScreenShotPath())) engine::Files::createDirectory(ScreenShotPath());
        const auto written = engine::Files::writeAllBytes(file, png);
        // A failed write is only logged; whether the file exists decides below if anything is
        // shared.
        if (!written.ok()) engine::Log::warning("NativeShare: ", written.error);
    }
    timer = 0;
    // Counts frame time, so at 0.05 s a frame it gives up after about 400 frames. A file that is
    // already there skips the loop.
    while (!engine::Files::exists(file) && timer < 20) {
        timer += engine::Time::deltaTime();
        co_await engine::nextFrame();
    }
    if (!engine::Files::exists(file)) {
        // Nothing was handed over, so the pause exception raised at the start is withdrawn here.
        SocialMediaManager::setIgnoreApplicationPause(false, Reason::NativeImageShare);
        co_return;
    }
    engine::ShareRequest request;
    request.filePath = file;
    request.mimeType = "image/png";
    request.text = text;
    engine::Sdk::share().share(request, [](const engine::ShareReply&) {});
    // Sent straight after the hand-over, without waiting for the sheet's reply.
    Highscores::ActionNativeShareResultHandler(true);
}

void NativeShare::ShareText(const std::string& shareText, const std::string& subject) {
    SocialMediaManager::setIgnoreApplicationPause(true, Reason::NativeImageShare);
    engine::ShareRequest request;
    request.text = shareText;
    request.subject = subject;
    request.mimeType = "text/plain";
    engine::Sdk::share().share(request, [](const engine::ShareReply&) {});
    Highscores::ActionNativeShareResultHandler(true);
}

ENGINE_REGISTER(NativeShare) {
    t.base<engine::Behaviour>();
}
