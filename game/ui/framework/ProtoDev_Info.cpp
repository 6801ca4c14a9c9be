#include "game/ui/framework/ProtoDev_Info.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

void ProtoDev_Info::awake() { instance = this; }
void ProtoDev_Info::update() {}
void ProtoDev_Info::onDestroy() {
    if (instance.get() == this) instance.reset();
}
void ProtoDev_Info::showProtoDev_Info(const std::string& text, float) {
    if (!text.empty()) shownText = text;
}
void ProtoDev_Info::CloseProtoDevInfo() {}
void ProtoDev_Info::CloseImmediately() {}

ENGINE_REGISTER(ProtoDev_Info) {
    t.base<engine::Behaviour>();
}
