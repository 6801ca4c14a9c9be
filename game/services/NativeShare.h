#pragma once
// Hands the run's snapshot picture, or a text, to the phone's share sheet. One instance, kept
// across scene changes.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "game/base/PersistentSingleton.h"

class NativeShare : public PersistentSingleton<NativeShare> {
public:
    float timer = 0;  // seconds the picture file has been awaited

    // Writes the snapshot picture to ScreenShotName (replacing an older one), waits up to 20 s of
    // game time for the file and shares it with the text.
    void ShareScreenshotWithText(const std::string& text);
    void ShareText(const std::string& shareText, const std::string& subject);
    // The picture folder inside the data folder, and the picture file in it.
    static std::string ScreenShotPath();
    static std::string ScreenShotName();
    // The last run's snapshot picture as PNG bytes; empty when the run took none.
    static std::vector<std::uint8_t> snapshotPng();

private:
    engine::Routine shareScreenshot(std::string text);
};
