// The desktop's way of steering: a mouse drag in the window arrives as a finger's swipe and
// changes lane; an arrow key makes the same swipe.

#include <cmath>

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/input/WindowInput.h"
#include "engine/render/Screen.h"
#include "tests/game/run/actors/VehicleFixture.h"

namespace {

using Mode = Gval::MovementMode;

class WindowSteeringTest : public runtest::VehicleFixture {
protected:
    void SetUp() override {
        drive(Gval::THEME::WOODS, 12345, true);
        h->step(20);  // past the moment after the start in which the vehicle takes no command
    }
    // The window's events for a window the size of the screen, as SDL delivers them (y down).
    void send(SDL_Event e) {
        input.handle(e, engine::Screen::width(), engine::Screen::height(), engine::Screen::width(), engine::Screen::height());
    }
    void mouseButton(bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        send(e);
    }
    void mouseMove(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        send(e);
    }
    engine::WindowInput input;
};

TEST_F(WindowSteeringTest, AMouseDragChangesLane) {
    const int cx = engine::Screen::width() / 2, cy = engine::Screen::height() / 2;
    mouseButton(true, cx, cy);
    h->step();
    mouseMove(cx - 60, cy);
    h->step();
    mouseButton(false, cx - 60, cy);
    h->step();
    EXPECT_FLOAT_EQ(vehicle->targetOffset.x, -10) << "the drag to the left is the left lane";
    ASSERT_TRUE(h->stepUntil([&] { return std::abs(x() + 10) < 1e-3f; }, 200));

    // a drag upwards (the window's y grows downwards) jumps
    mouseButton(true, cx, cy);
    h->step();
    mouseMove(cx, cy - 60);
    h->step();
    EXPECT_TRUE(vehicle->moveFlagCheck(Mode::Jump));
    mouseButton(false, cx, cy - 60);
    h->step();
}

TEST_F(WindowSteeringTest, AnArrowKeyChangesLane) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_RIGHT;
    send(e);
    h->step(4);
    EXPECT_FLOAT_EQ(vehicle->targetOffset.x, 10);
}

}  // namespace
