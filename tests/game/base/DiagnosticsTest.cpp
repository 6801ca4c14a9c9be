/*
 * Runs the game's log formatter, tick counter, render-time and frame-rate collector, speed label
 * and screen capture under a Harness that steps frames with a chosen frame time and records the
 * log. The tests set shared state such as the log switches, the time scale or the collector's
 * instance, act, and then read public fields and logged lines. That state outlives a test, so the
 * fixture's teardown puts it back; the frame-rate table, which builds a Harness for each row, does
 * so itself. In the timing tests order matters: the start delay has to be stepped through before a
 * window can measure.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/base/Log.h"
#include "game/base/PerfCounter.h"
#include "game/base/RenderTimeCollector.h"
#include "game/base/RunningSpeed.h"
#include "game/base/ScreenCapture.h"
#include "tests/support/Harness.h"

using testsupport::Harness;

namespace {

// One row of the prefix table: the values written into Log before the call and the pattern its
// result must match. A pattern is needed because the timestamp differs from run to run.
struct LogSwitches {
    bool time;
    bool frame;
    int frameCount;
    std::string expected;  // a pattern
};

struct DiagnosticsTest : ::testing::Test {
    Harness h;
    // Runs after a failed ASSERT as well, so a test that stops halfway can't hand its log
    // switches, callback or stopped time to the next one.
    void TearDown() override {
        ::Log::ShowTimestamp = false;
        ::Log::ShowFrameNumber = false;
        ::Log::FrameCount = 0;
        ::Log::ExceptionsToLog = 0;
        ::Log::CallbackSetCustomMetadata = nullptr;
        engine::Time::setTimeScale(1);
        RenderTimeCollector::instance = nullptr;
    }
    // Keeps the error texts in the order they were logged, so a test can compare the whole
    // sequence, which a count of matches would not show.
    std::vector<std::string> errorLines() const {
        std::vector<std::string> out;
        for (const auto& line : h.logs()) {
            if (line.level == engine::LogLevel::Error) out.push_back(line.text);
        }
        return out;
    }
};

TEST_F(DiagnosticsTest, LogPrefixes) {
    const std::string t = R"(\d\d:\d\d:\d\d\.\d{3})";
    // With both switches off the message comes back bare, whatever the frame count is. The frame
    // number stands alone when it is the only prefix, and gets a space and an f when it follows a
    // timestamp.
    const std::vector<LogSwitches> cases = {
        {false, false, 7, "msg"},
        {false, true, 0, "0       msg"},
        {false, true, -12, "-12       msg"},
        {true, false, 3, t + "       msg"},
        {true, true, 42, t + " f42       msg"},
    };
    for (const auto& c : cases) {
        ::Log::ShowTimestamp = c.time;
        ::Log::ShowFrameNumber = c.frame;
        ::Log::FrameCount = c.frameCount;
        // regex_match has to cover the whole text, so one space too many or too few in the prefix
        // fails the row.
        std::string text = ::Log::ModifyMessage("msg");
        EXPECT_TRUE(std::regex_match(text, std::regex(c.expected))) << text << " vs " << c.expected;
    }
}

TEST_F(DiagnosticsTest, LogLevelsAndExceptionsBudget) {
    ::Log::ShowFrameNumber = true;
    ::Log::FrameCount = 5;
    ::Log::WriteDebug("d");
    ::Log::WriteDebug2("d2", nullptr);
    ::Log::WriteWarningNonEditor("w");
    // The count is 2 because the looked-for text is also the beginning of the d2 line, so both
    // debug writes match.
    EXPECT_EQ(h.countLogs(engine::LogLevel::Debug, "5       d"), 2);
    EXPECT_EQ(h.countLogs(engine::LogLevel::Warning, "5       w"), 1);

    h.clearLogs();
    // The callback refers to this local, which is gone once the body ends; the teardown clears the
    // callback before anything can call it again.
    int metadataCalls = 0;
    ::Log::CallbackSetCustomMetadata = [&] { ++metadataCalls; };
    ::Log::ExceptionsToLog = 2;
    ::Log::WriteError("e1");
    ::Log::WriteError("e2");
    ::Log::WriteError("e3");
    engine::Log::error("from the engine");  // the engine's console beside the game's formatter
    // The budget of 2 is used up by e1 and e2, so e3 is written as a plain error. The engine's own
    // line gets neither the frame prefix nor the exception prefix.
    EXPECT_EQ(errorLines(), (std::vector<std::string>{"Exception: 5       e1", "Exception: 5       e2",
                                                      "5       e3", "from the engine"}));
    // One call for each line written as an exception; the plain e3 and the engine's line add none.
    EXPECT_EQ(metadataCalls, 2);
    EXPECT_EQ(::Log::ExceptionsToLog, 0);

    ::Log::ExceptionsToLog = -3;  // at or below 0: plain lines, the count stays
    ::Log::WriteError("e4");
    EXPECT_EQ(::Log::ExceptionsToLog, -3);
    EXPECT_EQ(errorLines().back(), "5       e4");
    EXPECT_EQ(metadataCalls, 2);
}

TEST_F(DiagnosticsTest, PerfCounterReadings) {
    // There are 10,000 ticks to a millisecond. The integer conversion drops the rest, while the
    // float ones keep it: 15,000 ticks are 1.5 ms and 25,000,000 are 2.5 s.
    EXPECT_EQ(PerfCounter::ticksToMillis(19999), 1);  // 1.9999 ms
    EXPECT_EQ(PerfCounter::ticksToMillis(9999), 0);
    EXPECT_EQ(PerfCounter::ticksToMillis(10000), 1);
    EXPECT_EQ(PerfCounter::ticksToMillis(-19999), -1);  // toward zero
    EXPECT_EQ(PerfCounter::ticksToMillis(300000000000LL), 30000000LL);  // beyond 32 bits of ms
    EXPECT_FLOAT_EQ(PerfCounter::ticksToMillisf(15000), 1.5f);
    EXPECT_FLOAT_EQ(PerfCounter::ticksToSeconds(25000000), 2.5f);

    PerfCounter counter;  // created started
    EXPECT_GE(counter.millis(), 0);
    EXPECT_LT(counter.seconds(), 5.0f);
    // Moving the start back adds 5 ms to the reading without a sleep. The checks are bounds, not
    // exact values, since time may also pass between the calls.
    counter.ticksStart -= 50000;  // 5 ms earlier
    EXPECT_GE(counter.millis(), 5);
    EXPECT_GE(counter.millisf(), 5.0f);
    counter.reset();
    // The reset takes a new start, so the 5 ms added by hand are gone from the reading.
    EXPECT_LT(counter.millis(), 5);
}

// One row of the frame-rate table. framesInWindow is the count in the window still open when the
// stepping stops; fps is compared just in rows that expect a snapshot.
struct FpsCase {
    double frameTime;
    float timeScale;
    int frames;
    int snapshots;
    float fps;  // of the last snapshot
    int framesInWindow;
};

TEST(DiagnosticsFrameRate, Windows) {
    // 0.25 s frames: the 3 s delay runs out in frame 12, a window closes every 4 frames.
    const std::vector<FpsCase> cases = {
        {0.25, 1, 11, 0, 0, 0},   // still waiting
        {0.25, 1, 14, 0, 0, 3},   // first window open
        {0.25, 1, 15, 1, 4, 0},   // first window closed
        {0.125, 1, 31, 1, 8, 0},  // delay out in frame 24, eight frames a window
        {0.25, 0.5f, 23, 0, 0, 0},  // the delay counts scaled time: out in frame 24
        {0.25, 0.5f, 27, 1, 4, 0},  // the windows count unscaled time
        {0.25, 1, 11 + 4 * 61, 60, 4, 0},  // 61 windows: 60 kept
    };
    // The frame that uses up the delay already counts for the first window. At 0.25 s that is
    // frame 12, so 14 frames leave 3 in the window, and frame 15 closes it with 4 frames in 1 s,
    // which is 4 fps.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameTime << " x" << c.timeScale << " " << c.frames);
        // A new harness and a new camera for each row make the 3 s delay start again; a shared one
        // would carry its windows into the next row.
        Harness run;
        run.setFrameTime(c.frameTime);
        engine::Time::setTimeScale(c.timeScale);
        auto* rtc = engine::GameObject::create("Camera")->addComponent<RenderTimeCollector>();
        run.step(c.frames);
        EXPECT_EQ(RenderTimeCollector::instance.get(), rtc);
        EXPECT_EQ(int(rtc->listFps.size()), c.snapshots);
        EXPECT_EQ(rtc->framesFPS, c.framesInWindow);
        // The capacity is unchanged even after 61 closed windows, so adding snapshots never made
        // the list reallocate.
        EXPECT_EQ(rtc->listFps.capacity(), size_t(RenderTimeCollector::kListRoom));
        if (c.snapshots > 0) {
            EXPECT_FLOAT_EQ(rtc->fps, c.fps);
            EXPECT_FLOAT_EQ(rtc->getAvgFps(), c.fps);
        } else {
            // Without a closed window the average is -1, the answer calculateAvg gives for an
            // empty list, so it can't be taken for a rate of 0.
            EXPECT_EQ(rtc->getAvgFps(), -1.0f);
        }
        // the harness draws in no time: every measured render time is dropped
        EXPECT_EQ(rtc->getAvgRenderTime(), -1.0f);
        EXPECT_EQ(rtc->framesRenderTime, 0.0f);
        // A plain TEST has no fixture teardown, so the loop puts the shared state back itself.
        engine::Time::setTimeScale(1);
        RenderTimeCollector::instance = nullptr;
    }
}

TEST_F(DiagnosticsTest, RenderTimeWindows) {
    h.setFrameTime(0.25);
    auto* rtc = engine::GameObject::create("Camera")->addComponent<RenderTimeCollector>();
    // Calls the two camera hooks by hand and moves the clock between them, so the measured time is
    // exactly ms. The clock counts seconds, hence the division.
    auto render = [&](double ms) {
        rtc->onPreCull();
        engine::Time::state().realtime += ms / 1000.0;
        rtc->onPostRender();
    };
    // 11 frames of 0.25 s make 2.75 s, still inside the 3 s delay; the single step further down
    // completes it.
    h.step(11);
    render(5);  // before the delay ran out: not measured
    EXPECT_EQ(rtc->framesRenderTime, 0.0f);
    h.step(1);

    render(0.5);  // below 1 ms: dropped
    EXPECT_EQ(rtc->framesRenderTime, 0.0f);
    rtc->tryFilterBadResults = false;
    render(0.5);
    EXPECT_EQ(rtc->framesRenderTime, 1.0f);
    EXPECT_NEAR(rtc->renderTimeLowest, 0.5f, 1e-3f);
    // Passing false clears the running window but keeps the lowest time; passing true also puts
    // the lowest back to 20, the value it has again after a window closes.
    rtc->reset(false);
    EXPECT_EQ(rtc->framesRenderTime, 0.0f);
    EXPECT_NEAR(rtc->renderTimeLowest, 0.5f, 1e-3f);
    rtc->reset(true);
    EXPECT_EQ(rtc->renderTimeLowest, 20.0f);
    rtc->tryFilterBadResults = true;

    for (int i = 0; i < 59; ++i) render(4);
    EXPECT_NEAR(rtc->avgRenderTime, 4.0f, 1e-3f);
    EXPECT_NEAR(rtc->renderTimeLowest, 4.0f, 1e-3f);
    EXPECT_TRUE(rtc->listRenderTime.empty());
    render(10);  // the 60th frame closes the window
    ASSERT_EQ(rtc->listRenderTime.size(), 1u);
    // 59 frames of 4 ms and one of 10 ms add up to 246 ms, and 246 / 60 = 4.1.
    EXPECT_NEAR(rtc->listRenderTime[0], 4.1f, 1e-3f);
    EXPECT_EQ(rtc->framesRenderTime, 0.0f);
    EXPECT_EQ(rtc->totalRenderTime, 0.0f);
    EXPECT_EQ(rtc->renderTimeLowest, 20.0f);

    for (int i = 0; i < 60 * 60; ++i) render(2);  // 60 more windows: one more than there is room for
    EXPECT_EQ(rtc->listRenderTime.size(), 60u);
    // The 4.1 window is still part of the average, so a full list keeps its first 60 entries and
    // drops the newcomer: (4.1 + 118) / 60 is about 2.035.
    EXPECT_NEAR(rtc->getAvgRenderTime(), (4.1f + 59 * 2.0f) / 60.0f, 1e-3f);

    rtc->autoReset = false;  // windows stay open
    for (int i = 0; i < 70; ++i) render(3);
    // With autoReset on, the 60th frame would have closed a window and left 10 here.
    EXPECT_EQ(rtc->framesRenderTime, 70.0f);
}

TEST_F(DiagnosticsTest, AveragesAndFrameRateWindow) {
    // An empty list gives -1 in place of a division by zero. Negative entries are averaged like
    // others, so a lone -2 stays -2.
    EXPECT_EQ(RenderTimeCollector::calculateAvg({}), -1.0f);
    EXPECT_FLOAT_EQ(RenderTimeCollector::calculateAvg({30, 60, 45}), 45.0f);
    EXPECT_FLOAT_EQ(RenderTimeCollector::calculateAvg({-2}), -2.0f);

    auto* rtc = engine::GameObject::create("Camera")->addComponent<RenderTimeCollector>();
    // Filling the fields directly avoids stepping through the delay: 30 frames in 0.5 s are 60
    // fps.
    rtc->framesFPS = 30;
    rtc->secondsFPS = 0.5f;
    rtc->forceFPSCalc();
    EXPECT_FLOAT_EQ(rtc->fps, 60.0f);
    rtc->resetFPS();
    EXPECT_EQ(rtc->framesFPS, 0);
    EXPECT_EQ(rtc->secondsFPS, 0.0f);
    EXPECT_TRUE(rtc->listFps.empty());
}

TEST_F(DiagnosticsTest, RunningSpeedShowsOneDecimal) {
    auto* go = engine::GameObject::create("Speed");
    auto* text = go->addComponent<engine::Text>();
    auto* speed = go->addComponent<RunningSpeed>();
    speed->SetSpeed(1.0f);  // no text yet: nothing
    speed->mRunningSpeed = text;
    h.step(1);
    EXPECT_EQ(RunningSpeed::instance.get(), speed);
    speed->SetSpeed(12.34f);
    EXPECT_EQ(text->text(), "12.3");
    speed->SetSpeed(7.0f);
    EXPECT_EQ(text->text(), "7.0");
    // The fixture's teardown does not cover this instance, so the test clears it.
    RunningSpeed::instance = nullptr;
}

TEST_F(DiagnosticsTest, CaptureFileNames) {
    // The colons go, the dot becomes an underscore and trailing zeros of the milliseconds are cut:
    // 780 becomes 78, and 000 leaves nothing after the underscore.
    EXPECT_EQ(ScreenCapture::fileNameFor("12:34:56.780"), "ScreenCapture_123456_78.png");
    EXPECT_EQ(ScreenCapture::fileNameFor("00:00:01.123"), "ScreenCapture_000001_123.png");
    EXPECT_EQ(ScreenCapture::fileNameFor("23:59:59.000"), "ScreenCapture_235959_.png");
}

TEST_F(DiagnosticsTest, ScreenCaptureWritesPngIntoTheDataFolder) {
    auto* lightObject = engine::GameObject::create("Light");
    auto* light = lightObject->addComponent<engine::Light>();
    auto* canvas = engine::GameObject::create("Canvas")->addComponent<engine::Canvas>();
    // Noted before the capture starts, because the capture raises the quality settings and has to
    // bring back exactly these values.
    const engine::ShadowResolution shadows = engine::QualitySettings::shadowResolution();
    const int antiAliasing = engine::QualitySettings::antiAliasing();

    auto* go = engine::GameObject::create("Capture");
    auto* capture = go->addComponent<ScreenCapture>();
    // The capture destroys its own object when done; the Ref can report that, while the raw
    // pointer must not be used afterwards.
    engine::Ref<engine::GameObject> captureObject = go;
    capture->init(1);
    ASSERT_TRUE(capture->rt);
    EXPECT_EQ(capture->rt->width(), engine::Screen::width());
    // The capture is spread over frames: time stands still after the second, the third raises the
    // quality and moves the canvas into world space, and the later ones write the file and undo it
    // all.
    h.step(2);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    h.step(1);
    EXPECT_EQ(light->shadowCustomResolution, 8192);
    EXPECT_EQ(canvas->renderMode(), engine::RenderMode::WorldSpace);
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), 8);
    EXPECT_NE(go->getComponent<engine::Camera>(), nullptr);
    h.step(4);

    EXPECT_TRUE(captureObject.isNull());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(light->shadowCustomResolution, 0);
    EXPECT_EQ(canvas->renderMode(), engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(engine::QualitySettings::shadowResolution(), shadows);
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), antiAliasing);

    const std::string folder = h.dataDir() + "/ScreenCaptures";
    EXPECT_EQ(ScreenCapture::captureFolder(), folder);
    auto files = engine::Files::listFiles(folder);
    ASSERT_TRUE(files.ok()) << files.error;
    ASSERT_EQ(files.value.size(), 1u);
    const std::string& name = files.value[0];
    // Up to three digits, possibly none, since trailing zeros of the milliseconds are cut from the
    // name.
    EXPECT_TRUE(std::regex_search(name, std::regex(R"(ScreenCapture_\d{6}_\d{0,3}\.png$)"))) << name;
    EXPECT_TRUE(h.logged("Screen capture saved to "));
    // Accepts both a bare file name and a path from listFiles.
    std::string path = name.find('/') == std::string::npos ? folder + "/" + name : name;
    auto bytes = engine::Files::readAllBytes(path);
    ASSERT_TRUE(bytes.ok()) << bytes.error;
    engine::Texture2D picture;
    // Decoding the bytes shows that the file holds a real PNG; with a factor of 1 the picture is
    // as large as the screen.
    ASSERT_TRUE(picture.loadPng(bytes.value));
    EXPECT_EQ(picture.width(), engine::Screen::width());
    EXPECT_EQ(picture.height(), engine::Screen::height());
}

TEST_F(DiagnosticsTest, ScreenCaptureWithoutATextureChangesNothing) {
    auto* go = engine::GameObject::create("Capture");
    auto* capture = go->addComponent<ScreenCapture>();
    engine::Ref<engine::GameObject> captureObject = go;
    capture->init(0);
    EXPECT_FALSE(capture->rt);
    EXPECT_EQ(h.countLogs(engine::LogLevel::Error, "ScreenCapture: cannot create a 0x0 render texture"), 1);
    // Six frames go well past the third, by which a working capture has stopped time and raised
    // the quality. Here the object stays, time runs on and no folder appears.
    h.step(6);
    EXPECT_FALSE(captureObject.isNull());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine::Files::exists(ScreenCapture::captureFolder()));
}

}  // namespace
