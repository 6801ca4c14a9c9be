/*
 * Turns a click on a UI element into a method call found by name through the type registry, and
 * sinks the element while it is held. Pointer down and up only set flags and positions; update
 * moves the element from them on the following frames. Both click overloads end in press, which
 * looks up the component and method, builds one argument per parameter from the authored texts and
 * ids, and then marks the frame's input as used. The target is resolved at start and tried again
 * on each press that gets that far, so an object that appears later is still found.
 */
#include "game/ui/framework/MouseDownMethodCall.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/base/AudioLoading.h"
#include "game/base/AudioResLoad.h"
#include "game/base/ResLoad.h"
#include "game/run/actors/InputHandler.h"
#include "game/ui/framework/CardPrefab.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/NotificationEventListener.h"

namespace {

constexpr float kClickVolume = 0.1f;
constexpr float kPressSpeed = 20.0f;      // lerp factor per second towards the held position
constexpr float kRestDistance = 0.01f;    // the motion ends this close to the rest position

// The whole text must be a number: "12" gives 12, while "12a", an empty text or a value too large
// for int gives 0.
int readInt(const std::string& s) {
    int value = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, value);
    return (ec == std::errc() && ptr == end) ? value : 0;
}

// Same rule as readInt, with fractions and exponents allowed: "1.5" gives 1.5, "1.5x" gives 0.
float readFloat(const std::string& s) {
    if (s.empty()) return 0;
    float value = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, value);
    return (ec == std::errc() && ptr == end) ? value : 0;
}

// Null when the element's transform is not a RectTransform; callers check for it.
engine::RectTransform* rectOf(engine::Component* c) { return dynamic_cast<engine::RectTransform*>(c->transform()); }

}  // namespace

void MouseDownMethodCall::onEnable() { animationComp = gameObject()->getComponent<engine::Animation>(); }

void MouseDownMethodCall::start() { resolveTarget(); }

void MouseDownMethodCall::resolveTarget() {
    // A target that is already set wins, which makes repeated calls harmless.
    if (target) return;
    if (ResLoad* res = ResLoad::instance.get()) target = res->gameObject();
    else if (engine::GameObject* main = engine::GameObject::findWithTag("Main")) target = main;
    // a scene without the main object still reaches its dispatcher, wherever it sits
    else if (EventHandler* dispatcher = EventHandler::instance.get()) target = dispatcher->gameObject();
}

void MouseDownMethodCall::registerNotificationEventListener(NotificationEventListener* listener) {
    notificationEventListener = listener;
}

void MouseDownMethodCall::onPointerDown(engine::PointerEventData&) {
    if (!isButton) {
        buttonIsPressed = true;  // the finger is down; nothing moves
        return;
    }
    // Taking a press in mid-motion would store the sunken position as the rest position, and the
    // element would creep lower with each tap.
    if (buttonPressed) return;  // a new press waits for the motion to end
    engine::RectTransform* rect = rectOf(this);
    if (!rect) return;
    buttonPressed = true;
    buttonIsPressed = true;
    defaultPosition = rect->anchoredPosition();
    // An element 150 high sinks by 10.
    pressedPosition = defaultPosition - engine::Vector2(0, rect->rect().height / 15.0f);
}

void MouseDownMethodCall::onPointerUp(engine::PointerEventData&) { buttonIsPressed = false; }

void MouseDownMethodCall::update() {
    if (!buttonPressed) return;
    engine::RectTransform* rect = rectOf(this);
    if (!rect) {
        // Without a rect there is nothing to move, so both flags are dropped and the next press
        // can start afresh.
        buttonPressed = buttonIsPressed = false;
        return;
    }
    if (buttonIsPressed) {
        // The clamp keeps the step from overshooting: a frame of 1/60 s covers a third of the
        // remaining distance, and frames of 0.05 s or longer go all the way.
        float f = std::min(1.0f, std::max(0.0f, kPressSpeed * engine::Time::deltaTime()));
        engine::Vector2 at = rect->anchoredPosition();
        rect->setAnchoredPosition(at + (pressedPosition - at) * f);
        return;
    }
    // released: back to rest at once; the motion ends on the first frame it is found there
    if ((rect->anchoredPosition() - defaultPosition).magnitude() < kRestDistance) buttonPressed = false;
    // The distance is tested before this line, so a sunken element returns in one frame and
    // buttonPressed clears in the next; until then new presses are refused.
    rect->setAnchoredPosition(defaultPosition);
}

void MouseDownMethodCall::onPointerClick(engine::PointerEventData& data) { press(&data); }

void MouseDownMethodCall::onPointerClick() { press(nullptr); }

void MouseDownMethodCall::press(engine::PointerEventData* data) {
    // the badge goes even when the press itself is ignored
    if (NotificationEventListener* listener = notificationEventListener.get()) listener->removeEvent_byButtonPress();
    InputHandler* input = InputHandler::instance.get();
    // One input serves one press per frame: a second element clicked in the same frame stops here.
    // Without an InputHandler there is no such limit.
    if (input && input->inputUsedForFrame) return;

    // The click sound needs a Button on the same object and comes before the binding is checked,
    // so a button with nothing to call still clicks.
    if (gameObject()->getComponent<engine::Button>()) {
        AudioLoading* audio = AudioLoading::instance.get();
        AudioResLoad* clips = AudioResLoad::instance.get();
        if (audio && clips)
            audio->playAudioIn_Menu(transform()->position(),
                                    clips->returnAudioFile(AudioResLoad::SOUNDEFFCLIPS::menu_button_click), kClickVolume,
                                    false);
    }

    resolveTarget();
    engine::GameObject* to = target.get();
    if (!to || componentName.empty() || methodName.empty()) return;
    engine::Component* component = nullptr;
    const engine::MethodInfo* method = nullptr;
    const engine::TypeInfo* wanted = engine::TypeRegistry::instance().find(componentName);
    if (!wanted) return;
    // The first component that is of the wanted type or derives from it is taken. The method is
    // looked up on its actual type, and the search ends there even if that type has no such
    // method.
    for (const auto& c : to->components()) {
        const engine::TypeInfo* type = engine::TypeRegistry::instance().typeOf(*c);
        if (type && type->isA(wanted)) {
            component = c.get();
            method = type->findMethod(methodName);
            break;
        }
    }
    if (!component || !method) return;

    // one value per parameter, by the parameter's type
    engine::Transform* sender = replaceTarget ? replaceTarget->transform() : transform();
    // With arg1 "5", a method taking an int and a Loc::ID receives 5 and arg2. A parameter that no
    // case fills keeps the default value of its MethodArg.
    std::vector<engine::MethodArg> args;
    for (const engine::MethodParam& p : method->params) {
        engine::MethodArg a;
        a.kind = p.kind;
        switch (p.kind) {
            case engine::MethodArg::Kind::Int:
                // Loc::ID arrives as an Int kind too, so the exact type decides between the
                // command id and the number in arg1.
                if (p.type == typeid(Loc::ID)) a.intValue = int(arg2);
                else if (p.type == typeid(int)) a.intValue = readInt(arg1);
                break;
            case engine::MethodArg::Kind::Float: a.floatValue = readFloat(arg1); break;
            case engine::MethodArg::Kind::String: a.stringValue = arg1; break;
            case engine::MethodArg::Kind::Object:
                if (p.type == typeid(engine::Transform)) a.objectValue = sender;
                break;
            default: break;
        }
        args.push_back(std::move(a));
    }
    engine::callMethod(*component, *method, args);
    if (data) data->use();
    // The instance is fetched again because the called method may have changed it. Presses that
    // returned earlier leave the frame's input free for another element.
    if ((input = InputHandler::instance.get())) input->inputUsedForFrame = true;
}

void MouseDownMethodCall::OnClickEventAnimationPlayCall(bool play) {
    engine::GameObject* card = replaceTarget.get();
    if (!card) return;
    // The lock is read from the card's own button, not from this one.
    const MouseDownMethodCall* cardButton = card->getComponent<MouseDownMethodCall>();
    if (cardButton && cardButton->arg1 == "locked_char") return;
    engine::Animation* animation = animationComp.get();
    if (!animation) return;
    const CardPrefab* cardWidget = card->getComponent<CardPrefab>();
    const bool cardSelected = cardWidget && cardWidget->selected;
    // Showing ignores the selection. Hiding is skipped for a selected card, and a card without a
    // CardPrefab counts as not selected.
    if (play || !cardSelected) animation->playQueued(play ? "show_Button_info" : "hide_Button_info");
}

// The names are the keys for authored values and for calls by name, so they must match the stored
// texts. Listing OnClickEventAnimationPlayCall lets another button name it as its methodName. The
// press state is left out, being run-time only.
ENGINE_REGISTER(MouseDownMethodCall) {
    t.base<engine::Behaviour>();
    t.field("target", &MouseDownMethodCall::target);
    t.field("componentName", &MouseDownMethodCall::componentName);
    t.field("methodName", &MouseDownMethodCall::methodName);
    t.field("arg1", &MouseDownMethodCall::arg1);
    t.field("arg2", &MouseDownMethodCall::arg2);
    t.field("replaceTarget", &MouseDownMethodCall::replaceTarget);
    t.field("isButton", &MouseDownMethodCall::isButton);
    t.method("OnClickEventAnimationPlayCall", &MouseDownMethodCall::OnClickEventAnimationPlayCall);
}
