// The info toast: how long a text stays, its fade images, closing at once, and its template.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/LocalizationUIElement.h"
#include "game/ui/framework/ProtoDev_Info.h"
#include "tests/support/Harness.h"

namespace {

// The harness is a plain member with default options, so each test gets its own and the toast
// starts from a clean state.
class ProtoDevInfoTest : public ::testing::Test {
protected:
    // The toast two levels below its root, with one fade image.
    ProtoDev_Info* makeToast() {
        // Two parents are built because the toast shows and hides its topmost object, not the one
        // it sits on.
        engine::GameObject* root = engine::GameObject::create("ToastCanvas");
        engine::GameObject* holder = engine::GameObject::create("Holder");
        holder->transform()->setParent(root->transform(), false);
        engine::GameObject* obj = engine::GameObject::create("Toast");
        obj->transform()->setParent(holder->transform(), false);
        fade = obj->addComponent<engine::Image>();
        fade->setColor(engine::Color(0.2f, 0.3f, 0.4f, 1));
        auto* toast = obj->addComponent<ProtoDev_Info>();
        toast->FadeImages = {fade};
        return toast;
    }
    // Frames until the toast's root is hidden.
    int framesShown(ProtoDev_Info* toast) {
        // The cap of 2000 frames, about 33 s, makes a toast that never hides fail its comparison
        // and not hang the run.
        int frames = 0;
        while (toast->isShowing() && frames < 2000) {
            h.step();
            ++frames;
        }
        return frames;
    }
    testsupport::Harness h;
    engine::Image* fade = nullptr;
};

// Each row is checked twice: as the computed time, and as the time a real toast stays up.
TEST_F(ProtoDevInfoTest, TextsStayLongerTheLongerTheyAre) {
    ProtoDev_Info* toast = makeToast();
    EXPECT_FALSE(toast->isShowing());  // hidden until the first toast
    struct Row {
        size_t length;
        float extra;
        float seconds;
    };
    // The rows for 0 and 5 letters both give 2 s, and an extra of -9 goes no lower than that; an
    // extra of 2 on 20 letters gives 4.7 s.
    const Row rows[] = {{40, 0, 4.4f}, {200, 0, 11}, {0, 0, 2}, {5, 0, 2}, {20, 2, 4.7f}, {20, -9, 2}};
    for (const Row& r : rows) {
        EXPECT_NEAR(ProtoDev_Info::displayTimeFor(r.length, r.extra), r.seconds, 1e-4f) << r.length;
        toast->showProtoDev_Info(std::string(r.length, 'a'), r.extra);
        EXPECT_TRUE(toast->isShowing());
        // Frames are turned into seconds at 60 a second, with two frames of slack because hiding
        // falls on a whole frame.
        EXPECT_NEAR(framesShown(toast) / 60.0f, r.seconds, 2 / 60.0f) << r.length;
    }
    // counted in UTF-16 units: forty two-byte letters are forty
    std::string accented;
    // Each letter takes two bytes, 80 in all. Counting bytes would keep the toast up longer than
    // the 4.4 s that forty letters get.
    for (int i = 0; i < 40; ++i) accented += "\xC3\xA9";
    toast->showProtoDev_Info(accented);
    EXPECT_NEAR(framesShown(toast) / 60.0f, 4.4f, 2 / 60.0f);
}

TEST_F(ProtoDevInfoTest, FadeImagesLightUpAfterTheDelayAndClearForTheHide) {
    ProtoDev_Info* toast = makeToast();
    // Forty letters stay 4.4 s, or 264 frames; the steps below are placed along that span.
    toast->showProtoDev_Info(std::string(40, 'a'));
    EXPECT_EQ(fade->color().a, 0);
    // Red was 0.2 when the image was made, so showing the toast replaces the colour as well as the
    // alpha.
    EXPECT_EQ(fade->color().r, 1);
    h.step(10);  // inside the 0.25 s delay
    EXPECT_EQ(fade->color().a, 0);
    h.step(30);
    EXPECT_GT(fade->color().a, 0.9f);
    // 220 frames, about 3.67 s, have now passed, leaving some 0.73 s of the 4.4. The images are
    // already clear while the toast itself is still up.
    h.step(180);  // the last second: the hide has started
    EXPECT_FALSE(toast->hideAnimation);
    EXPECT_EQ(fade->color().a, 0);
    EXPECT_TRUE(toast->isShowing());
}

TEST_F(ProtoDevInfoTest, ClosingAtOnceOrThroughTheAnimation) {
    ProtoDev_Info* toast = makeToast();
    toast->showProtoDev_Info("A LONG ENOUGH TEXT");
    toast->CloseImmediately();
    // No frame is stepped first: this way of closing must take effect within the call.
    EXPECT_FALSE(toast->isShowing());
    // Shown again straight away, to prove that closing at once leaves nothing behind that blocks
    // the next text.
    toast->showProtoDev_Info("AGAIN");
    EXPECT_TRUE(toast->isShowing());
    EXPECT_EQ(toast->shownText, "AGAIN");
    toast->CloseProtoDevInfo();
    // The other way of closing is given one frame, far less than the 2 s that even the shortest
    // text would stay.
    h.step();
    EXPECT_FALSE(toast->isShowing());
}

// Stands outside the fixture because it needs the toast from the menu's template, with its
// references already bound, and not one put together by hand.
TEST(ProtoDevInfoTemplate, TheMenuToastShowsItsText) {
    testsupport::Harness h;
    auto tmpl = engine::Resources::load<engine::GameObject>("Prefabs/Menu/MenuCanvas_ProtoDevInfo_nodestroy");
    // If the template fails to load, the last log line is printed as the likely reason.
    ASSERT_TRUE(tmpl) << (h.logs().empty() ? "" : h.logs().back().text);
    engine::GameObject* canvas = engine::instantiate(tmpl, engine::Vector3(), engine::Quaternion::identity(), nullptr);
    ASSERT_TRUE(ProtoDev_Info::instance);
    ProtoDev_Info* toast = ProtoDev_Info::instance.get();
    // The toast must have found the canvas as its topmost object, since that is what it switches
    // on and off.
    EXPECT_EQ(toast->myGameObjectRootParent.get(), canvas);
    // Making the toast is enough to hide it, but the static instance must be set all the same, so
    // that callers can reach it for the first text.
    EXPECT_FALSE(canvas->activeSelf());
    ASSERT_EQ(toast->FadeImages.size(), 1u);
    ASSERT_TRUE(toast->textElement);
    toast->showProtoDev_Info("STOCK EMPTY!");
    EXPECT_TRUE(canvas->activeSelf());
    auto* text = toast->textElement->gameObject()->getComponent<engine::Text>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "STOCK EMPTY!");
}

}  // namespace
