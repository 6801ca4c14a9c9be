#pragma once
// The root behaviour of every menu and HUD panel. The panel manager (GUIPanels) creates a panel
// from its template, calls init and show, sends it refresh words through updateUI and closes it
// through close: the "hide" animation plays and AnimatorEventCall finishes the closing.

#include <string>

#include "engine/core/Vector3.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}
class MouseDownMethodCall;

class GUIPanelBase : public engine::Behaviour {
public:
    // ---- authored per template ----
    Gval::GUIPANEL panelType = Gval::GUIPANEL::None;  // must equal the id the template is stored under
    bool dialogPanel = false;           // opens over the other panels instead of closing them
    engine::Vector3 startPos;           // local position of a canvas rectangle root, else world position
    bool addPanelCloser = false;        // a transparent full-screen closer goes behind the panel
    bool rayCastAlwaysEnabled = false;  // keeps its input under a dialog and while it closes
    engine::Ref<MouseDownMethodCall> closeButton;  // its arg1 becomes the panel id as decimal text

    // ---- set by the manager ----
    engine::Ref<engine::Transform> linkedItem;  // the object the panel was opened for (after init)
    bool isClosing = false;
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::Animator> anim;         // none: the panel goes at once when it closes
    // the closer behind the panel, removed when the panel starts closing
    engine::Ref<engine::GameObject> panelCloser;

    // The six panel operations, in slot order.
    virtual void init() {}
    virtual void show() {}
    virtual void updateUI(const std::string& arg) { (void)arg; }
    // The back key went down while this panel is the top one in the menu; true when the panel
    // used it (the menu then asks nothing more), false to let the menu ask whether to quit.
    virtual bool backKeyPressed() { return false; }

    // Starts closing (the manager calls it): input off, detached from the holder, closing(), then
    // "hide" or, without an animator, destroyed at once. A second call does nothing.
    void close();
    // Finishes closing: animatorEventFinished(), then the object is destroyed.
    void AnimatorEventCall();

    // The creation step the manager runs: cache the root and the animator, place at startPos,
    // init(), and the close button's argument.
    void createPanel();
    // Places the root at startPos (local position for a canvas rectangle, else world position).
    void placeAtStartPos();
    // Switches the panel's graphic raycaster on or off.
    void setRaycasterEnabled(bool enabled);

    void onDestroy() override;

protected:
    virtual void closing() {}
    virtual void destroyed() {}
    virtual void animatorEventFinished() {}

private:
    // Closes the panel when its "hide" has not finished it in time.
    engine::Routine hideTimeLimit(float seconds);
    bool finished_ = false;
};
