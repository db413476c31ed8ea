/*
 * Edits the text of a one-line field and keeps its label and placeholder in step. Typed input and
 * backspace build a new string and hand it to setText, which cuts it, stores it, refreshes the
 * display and then notifies. Focus is held by the UISystem, so isFocused asks whether this field
 * is the current one.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/core/World.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

std::size_t CodePoints(std::string_view s) {
    std::size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts
    // characters: a two-byte letter counts once.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Cuts after `limit` code points.
void Truncate(std::string& s, int limit) {
    if (limit <= 0) return;
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Cuts at the first byte of the character after the limit, so none is split: with limit 2,
        // "aéb" is cut at index 3.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && n++ == static_cast<std::size_t>(limit)) {
            s.resize(i);
            return;
        }
    }
}

}  // namespace

void InputField::setText(std::string text) {
    Truncate(text, characterLimit);
    // Compared after the cut, so text that differs only beyond the limit does not notify.
    if (text == text_) return;
    text_ = std::move(text);
    showText();
    onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Truncate(text, characterLimit);
    text_ = std::move(text);
    showText();
}

bool InputField::isFocused() const {
    const UISystem* ui = world().FindSystem<UISystem>();
    return ui && ui->focusedField() == this;
}

void InputField::ActivateInputField() {
    if (IsInteractable()) world().system<UISystem>().Focus(this);
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    // Focus is dropped before the event, so a listener can focus this or another field without it
    // being undone here.
    world().system<UISystem>().Focus(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEvent&) { ActivateInputField(); }

void InputField::OnDisable() {
    if (UISystem* ui = world().FindSystem<UISystem>(); ui && ui->focusedField() == this) ui->Focus(nullptr);
}

bool InputField::accepts(char c, std::size_t position) const {
    unsigned char u = static_cast<unsigned char>(c);
    switch (contentType) {
        case InputContentType::Standard: return u >= 0x20 && u != 0x7F;
        case InputContentType::Alphanumeric: return std::isalnum(u) != 0;
        // Insert passes the length so far as the position, so a minus is accepted only as the
        // first character.
        case InputContentType::IntegerNumber: return std::isdigit(u) || (c == '-' && position == 0);
        case InputContentType::DecimalNumber:
            return std::isdigit(u) || (c == '-' && position == 0) || (c == '.' && text_.find('.') == std::string::npos);
    }
    return false;
}

void InputField::Insert(std::string_view typed) {
    std::string next = text_;
    for (char c : typed) {
        // The limit is tested only where a character starts, so the remaining bytes of one already
        // begun still get in.
        if (characterLimit > 0 && CodePoints(next) >= static_cast<std::size_t>(characterLimit) &&
            (static_cast<unsigned char>(c) & 0xC0) != 0x80)
            break;
        // Bytes of a multi-byte character pass for free-text fields only.
        bool multiByte = static_cast<unsigned char>(c) >= 0x80;
        if (multiByte ? contentType == InputContentType::Standard : accepts(c, next.size())) next.push_back(c);
    }
    setText(std::move(next));
}

void InputField::Backspace() {
    if (text_.empty()) return;
    std::string next = text_;
    // Steps back over continuation bytes to the lead byte, so a multi-byte character is removed
    // whole.
    std::size_t i = next.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(next[i]) & 0xC0) == 0x80) --i;
    next.resize(i);
    setText(std::move(next));
}

void InputField::showText() {
    if (Text* t = textComponent.get()) t->text = text_;
    if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty());
}

void InputField::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v.field("text", text_);
    v.field("characterLimit", characterLimit);
    v.field("contentType", contentType);
    v.field("textComponent", textComponent);
    v.field("placeholder", placeholder);
    v.op("ActivateInputField", this, &InputField::ActivateInputField);
    v.op("DeactivateInputField", this, &InputField::DeactivateInputField);
}

}  // namespace engine
