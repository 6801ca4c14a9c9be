/*
 * Passes an animation event on to the panel by looking up the panel's method by name at run time,
 * so this code depends only on the panel's base class.
 */
#include "game/ui/framework/CallToSetDynamites.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/ui/framework/GUIPanelBase.h"

void CallToSetDynamites::AnimationEventCallSetDynamites() {
    // the panel's own operation, reached through the method registry by its name
    if (GUIPanelBase* panel = MenuCanvas_rewardScript.get())
        if (const engine::TypeInfo* type = engine::TypeRegistry::instance().typeOf(*panel))
            if (const engine::MethodInfo* m = type->findMethod("AnimationCcallToSetDynamites")) engine::callMethod(*panel, *m, engine::MethodArg{});
}

ENGINE_REGISTER(CallToSetDynamites) {
    t.base<engine::Behaviour>();
    t.field("MenuCanvas_rewardScript", &CallToSetDynamites::MenuCanvas_rewardScript);
    // Registered by name so that the animation event can find it.
    t.method("AnimationEventCallSetDynamites", &CallToSetDynamites::AnimationEventCallSetDynamites);
}
