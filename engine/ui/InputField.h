#pragma once
// A one-line text entry. A click focuses it (the UISystem keeps one focused field); the front
// end's typed text and keys then edit it (UISystem::TypeText, Return, Backspace). The edit ends
// on Return, on a press anywhere else, or by DeactivateInputField, which invokes `onEndEdit`
// with the text. Every change of the text invokes `onValueChanged`. Losing focus because the
// field was deactivated or destroyed ends the edit without `onEndEdit`.
//
// `textComponent` mirrors the text; `placeholder` is shown only while the text is empty.
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

class InputField : public Selectable {
    ZED_COMPONENT(InputField)
public:
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    /// Maximum number of characters (code points); 0 means no limit.
    int characterLimit = 0;
    InputContentType contentType = InputContentType::Standard;
    UIEvent<std::string> onValueChanged;
    UIEvent<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    /// Cut to the character limit; notifies only on a change.
    void setText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool isFocused() const;
    void ActivateInputField();
    /// Ends the edit of a focused field, invoking onEndEdit.
    void DeactivateInputField();
    /// Typed text: characters the content type refuses and any beyond the limit are dropped.
    void Insert(std::string_view typed);
    /// Removes the last character.
    void Backspace();

    unsigned pointerEvents() const override { return kPointerClick; }
    void OnPointerClick(const PointerEvent&) override;
    void Start() override { showText(); }
    /// Keeps the mirror current when "text" was written through the field table.
    void Update() override { showText(); }
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;

private:
    void showText();
    bool accepts(char c, std::size_t position) const;
    std::string text_;
};

}  // namespace engine
