#pragma once
// Binds a text of the interface to one text id and refreshes it when it starts, when it is
// enabled and when the language changes (Settings::langIndexChanged refreshes the active ones;
// an inactive one follows when it is next enabled). With loc_none the element keeps the text its
// label already shows. Texts set through setText are grouped in threes when isANumber is set.
//
// Text components: the engine's interface text, engine::Text, carries rich text and serves as
// both the rich-text label and the plain text of the interface, so one reference (uiLabel) holds
// it. The engine has no text placed in the world yet; worldLabel keeps its place and stays empty,
// so the world steps of the look-ups below fall through.

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/base/Loc.h"

class LocalizationUIElement : public engine::Behaviour {
public:
    // Alignment codes of the rich-text label: a horizontal bit ored with a vertical bit.
    static constexpr int kAlignLeft = 0x1, kAlignCenter = 0x2, kAlignRight = 0x4;
    static constexpr int kAlignTop = 0x100, kAlignMiddle = 0x200, kAlignBottom = 0x400;
    static constexpr int kAlignmentNone = 4097;  // what alignment() gives without a label

    Loc::ID id = Loc::ID::loc_none;  // authored
    int currentLang = 0;             // language id of the last refresh; 0 when created
    bool isANumber = false;          // authored: texts set through setText get digit grouping
    std::string textString;          // the last text set through setText

    engine::Ref<engine::Text> uiLabel;           // the interface label on the same object, found on use
    engine::Ref<engine::Component> worldLabel;   // a text placed in the world: none in the engine yet

    // Style set when created; nothing reads it.
    int textSize = 24;
    engine::Color fontColor = engine::Color(1, 1, 1, 1);
    bool autoSizing = true;
    int autoSizeMin = 10;
    int autoSizeMax = 32;
    float outlineWidth = 0;
    engine::Color outlineColor = engine::Color(1, 1, 1, 1);
    int renderQueue = -1;

    // Filled by getAligment; nothing reads them.
    engine::TextAnchor aligmentAnchor = engine::TextAnchor::UpperLeft;
    int aligmentOptions = 0;

    void start() override { refresh(false); }
    void onEnable() override { refresh(true); }

    // Shows the text of id in the active language (with loc_none the text shown now); without
    // force only when the language changed since the last refresh. Nothing without a table.
    void refresh(bool force);
    void refresh() { refresh(false); }

    // The label's text; empty without a label.
    std::string text();
    // Shows value (grouped when isANumber); the label is written only when its text differs.
    void setText(const std::string& value);
    void SetText(const std::string& value) { setText(value); }

    // The label's font size; 0 (and the setter does nothing) without a label. Sizes are whole.
    float fontSize();
    void setFontSize(float size);
    // The label's colour; white without one. Written only when it differs.
    engine::Color color();
    void setColor(const engine::Color& c);
    // The label's material; none without one. Written only when it differs.
    std::shared_ptr<engine::Material> material();
    void setMaterial(const std::shared_ptr<engine::Material>& m);
    // The label's alignment code (kAlign* bits); kAlignmentNone without a label.
    int alignment();
    // Aligns the label by a code; nothing without a label.
    void setAlignment(int value);

    // Copies the alignment of obj's text into aligmentAnchor and aligmentOptions.
    void getAligment(engine::GameObject* obj);

    static int alignmentCode(engine::TextAnchor anchor);
    static engine::TextAnchor anchorOfCode(int code);

private:
    engine::Text* label();
};
