/*
 * Ties an interface label to a text id and passes style reads and writes on to that label. The
 * accessors and refresh all reach it through label(), which keeps the component once found, so an
 * element without a label reads defaults and ignores writes. refresh compares the loaded language
 * with currentLang to skip needless work. Alignment goes through two static converters between the
 * engine's nine anchors and bit codes.
 */
#include "game/base/LocalizationUIElement.h"

#include "engine/core/Convert.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Tools.h"

engine::Text* LocalizationUIElement::label() {
    // A failed look-up is not remembered, so a label added later is found by the next call.
    if (!uiLabel) uiLabel = getComponent<engine::Text>();
    return uiLabel.get();
}

void LocalizationUIElement::refresh(bool force) {
    if (!Loc::instance) return;
    const int active = Loc::instance->loadedLang;
    if (active == currentLang && !force) return;
    currentLang = active;
    // This path bypasses setText, so a translated text gets no digit grouping and textString stays
    // as it was.
    const std::string shown = id != Loc::ID::loc_none ? Loc::getString(id) : text();
    if (engine::Text* t = label()) t->setText(shown);
}

std::string LocalizationUIElement::text() {
    engine::Text* t = label();
    return t ? t->text() : std::string();
}

void LocalizationUIElement::setText(const std::string& value) {
    // Stored even when there is no label to show it.
    textString = isANumber ? Tools::addNumberSpacing(value) : value;
    engine::Text* t = label();
    if (t && t->text() != textString) t->setText(textString);
}

float LocalizationUIElement::fontSize() {
    engine::Text* t = label();
    return t ? float(t->fontSize()) : 0.0f;
}

void LocalizationUIElement::setFontSize(float size) {
    if (engine::Text* t = label()) t->setFontSize(engine::toInt(size));
}

engine::Color LocalizationUIElement::color() {
    engine::Text* t = label();
    return t ? t->color() : engine::Color(1, 1, 1, 1);
}

void LocalizationUIElement::setColor(const engine::Color& c) {
    engine::Text* t = label();
    if (t && t->color() != c) t->setColor(c);
}

std::shared_ptr<engine::Material> LocalizationUIElement::material() {
    engine::Text* t = label();
    return t ? t->material() : nullptr;
}

void LocalizationUIElement::setMaterial(const std::shared_ptr<engine::Material>& m) {
    engine::Text* t = label();
    if (t && t->material() != m) t->setMaterial(m);
}

int LocalizationUIElement::alignment() {
    engine::Text* t = label();
    return t ? alignmentCode(t->alignment()) : kAlignmentNone;
}

void LocalizationUIElement::setAlignment(int value) {
    if (engine::Text* t = label()) t->setAlignment(anchorOfCode(value));
}

void LocalizationUIElement::getAligment(engine::GameObject* obj) {
    engine::Text* t = obj ? obj->getComponent<engine::Text>() : nullptr;
    if (!t) return;
    aligmentAnchor = t->alignment();
    aligmentOptions = alignmentCode(t->alignment());
}

// Anchors count row by row, three to a row: 5 is column 2, row 1, hence 0x4 | 0x200 = 0x204.
int LocalizationUIElement::alignmentCode(engine::TextAnchor anchor) {
    static constexpr int kColumns[3] = {kAlignLeft, kAlignCenter, kAlignRight};
    static constexpr int kRows[3] = {kAlignTop, kAlignMiddle, kAlignBottom};
    int v = int(anchor);
    // An anchor outside 0 to 8 would index past the tables, so it counts as 0 and gives 0x101.
    if (v < 0 || v > 8) v = 0;
    return kColumns[v % 3] | kRows[v / 3];
}

engine::TextAnchor LocalizationUIElement::anchorOfCode(int code) {
    // the other bits (justified, flush, base line, mid line, cap line) take the nearest of the nine
    const int column = (code & kAlignRight) ? 2 : (code & (kAlignCenter | 0x20)) ? 1 : 0;
    // Top wins over bottom, as right wins over centre above; with no matching bit the result is
    // left and middle. 0x204 gives 1 * 3 + 2 = 5, and kAlignmentNone (0x1001) gives 3.
    const int row = (code & (kAlignTop | 0x2000)) ? 0 : (code & (kAlignBottom | 0x800)) ? 2 : 1;
    return engine::TextAnchor(row * 3 + column);
}

ENGINE_REGISTER(LocalizationUIElement) {
    t.base<engine::Behaviour>();
    t.field("id", &LocalizationUIElement::id);
    t.field("isANumber", &LocalizationUIElement::isANumber);
    // refresh is overloaded, so the cast is needed to pick the form without arguments.
    t.method("refresh", static_cast<void (LocalizationUIElement::*)()>(&LocalizationUIElement::refresh));
    t.method("SetText", &LocalizationUIElement::SetText);
}
