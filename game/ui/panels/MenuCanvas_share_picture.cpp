/*
 * Shows the picture kept with the current run and offers native sharing when there is one. show
 * reads the run data each time the panel opens, while updateUI waits for a share result to arrive
 * as a text argument.
 */
#include "game/ui/panels/MenuCanvas_share_picture.h"

#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/base/AppState.h"
#include "game/progression/GamePlayData.h"
#include "game/ui/framework/MenuController.h"

// This argument is not one of the share results, so the call passes through updateUI without a
// tooltip.
void MenuCanvas_share_picture::init() { updateUI("com_upd_call"); }

void MenuCanvas_share_picture::show() {
    if (engine::GameObject* fb = fb_share.get()) fb->setActive(false);
    const GamePlayData* run = AppState::run();
    auto picture = run ? run->picture_tex : nullptr;
    // Without a run or without a picture there is nothing to share: the button is hidden and the
    // image keeps the texture it had.
    if (engine::GameObject* native = native_share.get()) native->setActive(picture != nullptr);
    if (picture)
        if (engine::RawImage* image = Image_picture.get()) image->setTexture(picture);
}

void MenuCanvas_share_picture::updateUI(const std::string& arg) {
    // the share services say "fb_share" and "native_share"; older callers the longer names
    if (arg != "fb_image_shared" && arg != "native_image_shared" && arg != "fb_share" && arg != "native_share") return;
    if (MenuController* hub = MenuController::instance.get()) hub->ShowToolTip(std::string("THANK YOU FOR SHARING!"));
}

ENGINE_REGISTER(MenuCanvas_share_picture) {
    t.base<GUIPanelBase>();
    t.field("grid_selection", &MenuCanvas_share_picture::grid_selection);
    t.field("Image_picture", &MenuCanvas_share_picture::Image_picture);
    t.field("fb_share", &MenuCanvas_share_picture::fb_share);
    t.field("native_share", &MenuCanvas_share_picture::native_share);
    t.field("tapBlocker", &MenuCanvas_share_picture::tapBlocker);
}
