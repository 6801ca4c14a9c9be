/*
 * Shows the text of an id, or a text given by code, on the label of the same object. A refresh
 * compares the language it last showed with the loaded one, so an unforced call ends early when
 * nothing changed.
 */
#include "game/frame/LocalizationUIElement.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/frame/Tools.h"

engine::Text* LocalizationUIElement::label() {
    if (!uiText_) uiText_ = getComponent<engine::Text>();
    return uiText_.get();
}

void LocalizationUIElement::refresh(bool force) {
    if (!Loc::instance) return;
    const int active = Loc::instance->loadedLang;
    if (active == currentLang && !force) return;
    // Recorded even when no label is found, so a later unforced refresh in the same language does
    // nothing.
    currentLang = active;
    const std::string shown = id != Loc::ID::loc_none ? Loc::getString(id) : text();
    if (engine::Text* t = label()) t->setText(shown);
}

std::string LocalizationUIElement::text() {
    engine::Text* t = label();
    return t ? t->text() : std::string();
}

void LocalizationUIElement::setText(const std::string& value) {
    textString = isANumber ? Tools::addNumberSpacing(value) : value;
    engine::Text* t = label();
    if (t && t->text() != textString) t->setText(textString);
}

ENGINE_REGISTER(LocalizationUIElement) {
    t.base<engine::Behaviour>();
    t.field("id", &LocalizationUIElement::id);
    t.field("isANumber", &LocalizationUIElement::isANumber);
    t.method("refresh", static_cast<void (LocalizationUIElement::*)()>(&LocalizationUIElement::refresh));
}
