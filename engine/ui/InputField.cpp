/*
 * Keeps an edited string valid for its content type and shows it in a label. Text from the setters
 * and from typing passes through validated(), which rebuilds it one code point at a time; set()
 * then stores it, refreshes the label and raises the change event, in that order. Focus gates
 * typing and backspace, and follows the event system's selection, so deselecting, submitting or
 * disabling ends the edit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Utf16.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace engine {

struct InputFieldFields {
    static void reg(TypeBuilder<InputField>& t) {
        using F = InputField;
        t.base<Selectable>();
        t.field("text", &F::text_);
        t.field("characterLimit", &F::characterLimit_);
        t.field("contentType", &F::contentType_);
        t.field("textComponent", &F::textComponent_);
        t.field("placeholder", &F::placeholder_);
        t.field("onValueChanged", &F::onValueChanged_);
        t.field("onEndEdit", &F::onEndEdit_);
    }
};
ENGINE_REGISTER(InputField) { InputFieldFields::reg(t); }

namespace {
bool isAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
// Letters outside ASCII count as letters for names (accented names).
bool isNameLetter(char32_t c) { return isAsciiLetter(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c < 0x2000); }
// Case changes touch ASCII only; an accented letter passes through as typed.
char32_t upper(char32_t c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }
char32_t lower(char32_t c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

std::u32string toCodePoints(std::string_view utf8) {
    std::u16string u = toUtf16(utf8);
    std::u32string out;
    for (size_t i = 0; i < u.size(); ++i) {
        char32_t c = u[i];
        // Joins a surrogate pair into one code point: D83D DE00 gives 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600. An unpaired surrogate is kept as it is.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (u[i + 1] - 0xDC00);
            ++i;
        }
        out += c;
    }
    return out;
}

std::string fromCodePoints(const std::u32string& cps) {
    std::u16string u;
    for (char32_t c : cps) {
        if (c >= 0x10000) {
            // The reverse split: 0x1F600 less 0x10000 is 0xF600, whose upper bits give D83D and
            // lower ten bits DE00.
            c -= 0x10000;
            u += char16_t(0xD800 + (c >> 10));
            u += char16_t(0xDC00 + (c & 0x3FF));
        } else {
            u += char16_t(c);
        }
    }
    return fromUtf16(u);
}

// The character as it may be added after `prev`, or 0 when it is refused.
char32_t check(InputField::ContentType type, const std::u32string& prev, char32_t c) {
    using T = InputField::ContentType;
    // Each decision rests only on the characters already accepted, so any prefix of a valid text
    // is itself valid; backspace relies on this. For DecimalNumber, "-1.2.3" becomes "-1.23", as
    // the second point finds one in prev.
    switch (type) {
        case T::Standard:
        case T::Password: return c;
        case T::IntegerNumber:
            if (isDigit(c)) return c;
            if (c == '-' && prev.empty()) return c;
            return 0;
        case T::DecimalNumber:
            if (isDigit(c)) return c;
            if (c == '-' && prev.empty()) return c;
            if (c == '.' && prev.find(U'.') == std::u32string::npos) return c;
            return 0;
        case T::Alphanumeric: return isAsciiLetter(c) || isDigit(c) ? c : 0;
        case T::Name: {
            char32_t last = prev.empty() ? 0 : prev.back();
            // Case is corrected rather than refused: "mcDONALD" becomes "Mcdonald".
            if (isNameLetter(c)) return (last == 0 || last == ' ') ? upper(c) : lower(c);
            if (c == '\'') return (last != 0 && last != ' ' && last != '\'' && prev.find(U'\'') == std::u32string::npos) ? c : 0;
            if (c == ' ') return (last != 0 && last != ' ' && last != '\'') ? c : 0;
            return 0;
        }
        case T::EmailAddress: {
            if (isAsciiLetter(c) || isDigit(c)) return c;
            if (c == '@') return prev.find(U'@') == std::u32string::npos ? c : 0;
            static const std::u32string allowed = U"!#$%&'*+-/=?^_`{|}~";
            if (allowed.find(c) != std::u32string::npos) return c;
            // A point may neither come first nor follow another, so "a..b" becomes "a.b".
            if (c == '.') return (!prev.empty() && prev.back() != '.') ? c : 0;
            return 0;
        }
    }
    return 0;
}
} // namespace

std::string InputField::validated(std::string_view utf8) const {
    std::u32string out;
    size_t units = 0;
    for (char32_t c : toCodePoints(utf8)) {
        char32_t ok = check(contentType_, out, c);
        if (!ok) continue;
        // The limit counts UTF-16 units, so a code point above 0xFFFF costs two.
        size_t n = ok >= 0x10000 ? 2 : 1;
        // Stops at the first character that does not fit instead of trying later ones: with a
        // limit of 3, "ab", a two-unit emoji and "c" leave just "ab".
        if (characterLimit_ > 0 && units + n > size_t(characterLimit_)) break;
        out += ok;
        units += n;
    }
    return fromCodePoints(out);
}

void InputField::set(std::string t, bool sendCallback) {
    std::string v = validated(t);
    // Compares after validation, so input that is refused entirely raises no event.
    if (v == text_) return;
    text_ = std::move(v);
    updateLabel();
    if (sendCallback) onValueChanged_.invoke(text_);
}

void InputField::setCharacterLimit(int n) {
    characterLimit_ = n < 0 ? 0 : n;
    set(text_, true);
}
void InputField::setContentType(ContentType c) {
    contentType_ = c;
    set(text_, true);
    // set() returns early when the text survives unchanged, yet switching to or from Password
    // still changes what the label shows.
    updateLabel();
}
Text* InputField::textComponent() const { return textComponent_.get(); }
Graphic* InputField::placeholder() const { return placeholder_.get(); }

void InputField::setTextComponent(Text* t) {
    textComponent_ = t;
    updateLabel();
}

// The mask has one '*' per UTF-16 unit, so the real text never reaches the label of a password
// field.
void InputField::updateLabel() {
    if (Text* label = textComponent_.get())
        label->setText(contentType_ == ContentType::Password ? std::string(utf16Length(text_), '*') : text_);
    if (Graphic* p = placeholder_.get()) p->gameObject()->setActive(text_.empty());
}

void InputField::activateInputField() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    focused_ = true;
    // Focus goes with the selection: selecting something else ends the edit.
    EventSystem* es = EventSystem::current();
    if (es && es->currentSelectedGameObject() != gameObject()) select();
}

void InputField::deactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that causes another deactivation finds nothing to end
    // and onEndEdit is raised once per edit.
    focused_ = false;
    onEndEdit_.invoke(text_);
}

void InputField::typeText(std::string_view utf8) {
    if (!focused_) return;
    // The whole text is checked again, not just the new part, since the rules depend on what comes
    // before: "-3" typed after "12" gives "123".
    setText(text_ + std::string(utf8));
}

void InputField::backspace() {
    if (!focused_ || text_.empty()) return;
    // Works on code points so that a surrogate pair is removed whole, never leaving half of it
    // behind.
    std::u32string cps = toCodePoints(text_);
    cps.pop_back();
    std::string t = fromCodePoints(cps);
    text_ = t;
    updateLabel();
    onValueChanged_.invoke(text_);
}

void InputField::onPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    activateInputField();
}

void InputField::onSubmit(BaseEventData&) {
    if (focused_) deactivateInputField();
    else activateInputField();
}

void InputField::onDeselect(BaseEventData& data) {
    deactivateInputField();
    Selectable::onDeselect(data);
}

void InputField::onEnable() {
    // Loading writes text_ directly, so the content type and limit are applied here, without
    // raising onValueChanged.
    std::string v = validated(text_);
    text_ = v;
    updateLabel();
}

void InputField::onDisable() {
    deactivateInputField();
    Selectable::onDisable();
}

} // namespace engine
