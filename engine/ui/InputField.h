#pragma once
// An editable text. A click focuses it; typed text (from the platform's text input, through
// typeText and backspace) is checked against the content type and cut at characterLimit UTF-16
// units (0: no limit). Losing focus or submitting ends the edit (onEndEdit). The text component
// shows the text (masked with '*' for passwords); the placeholder shows while it is empty.

#include <string>

#include "engine/core/EnumNames.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    // IntegerNumber: digits and a leading '-'; DecimalNumber: also one '.'; Alphanumeric:
    // ASCII letters and digits; Name: letters, spaces and apostrophes, each word capitalised;
    // EmailAddress: letters, digits, one '@' and the characters allowed in addresses;
    // Standard and Password take anything.
    ENGINE_NESTED_ENUM(ContentType, int, Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress,
                       Password);

    const std::string& text() const { return text_; }
    // Applies the content type and limit; onValueChanged when the text changes.
    void setText(std::string t) { set(std::move(t), true); }
    void setTextWithoutNotify(std::string t) { set(std::move(t), false); }
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int n);
    ContentType contentType() const { return contentType_; }
    void setContentType(ContentType c);
    Text* textComponent() const;
    void setTextComponent(Text* t);
    Graphic* placeholder() const;

    bool isFocused() const { return focused_; }
    void activateInputField();
    void deactivateInputField();

    // Text typed while focused, appended at the end.
    void typeText(std::string_view utf8);
    // Removes the last character while focused.
    void backspace();

    UIEvent<std::string>& onValueChanged() { return onValueChanged_; }
    UIEvent<std::string>& onEndEdit() { return onEndEdit_; }

    void onPointerClick(PointerEventData& data) override;
    void onSubmit(BaseEventData& data) override;
    void onDeselect(BaseEventData& data) override;
    void onEnable() override;
    void onDisable() override;

private:
    friend struct InputFieldFields;
    void set(std::string t, bool sendCallback);
    // The text with every code point checked in order and the limit applied.
    std::string validated(std::string_view utf8) const;
    void updateLabel();

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    UIEvent<std::string> onValueChanged_;
    UIEvent<std::string> onEndEdit_;
    bool focused_ = false;
};

} // namespace engine
