#pragma once
// A dialog the ad facade builds from its template (consent, rating): a heading, an
// instruction, an optional image, a positive and an optional negative button and an optional
// bottom line. The dialog object is named after the popup it shows, which the callbacks
// dispatch on; pressing either button calls its callback and destroys the dialog at once, and
// with `autoDestroy` it goes by itself after 2 s.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

class DialogBox : public engine::Component {
    ZED_COMPONENT(DialogBox)
public:
    static constexpr float kAutoDestroySeconds = 2;
    static constexpr float kButtonOffset = 150;

    engine::Handle<engine::Text> headingText, instructionText, bottomLineText;
    engine::Handle<engine::Image> displayImage;
    engine::Handle<engine::Button> positiveButton, negativeButton;
    bool autoDestroy = false;
    bool hasBottomLine = false;
    /// Called with the dialog's popup name when its button is pressed.
    std::function<void(const std::string&)> onPositive, onNegative;

    void SetPopUpDetails(const std::string& popupName, const std::string& heading, const std::string& positiveLabel,
                         const std::string& negativeLabel, const std::string& instruction, const engine::Sprite& image,
                         const std::string& bottomLine);
    /// Without a negative button: the positive one is centred.
    void SetPopUpDetails(const std::string& popupName, const std::string& heading, const std::string& positiveLabel,
                         const std::string& instruction, const engine::Sprite& image);
    /// Without a negative button or an instruction.
    void SetPopUpDetails(const std::string& popupName, const std::string& heading, const std::string& positiveLabel,
                         const engine::Sprite& image);

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void Fill(const std::string& popupName, const std::string& heading, const std::string& instruction,
              const engine::Sprite& image);
    void Pressed(const std::function<void(const std::string&)>& callback);
    static void SetLabel(const engine::Handle<engine::Button>& button, const std::string& label);
    static void MoveToX(engine::Component* element, float x);
};

}  // namespace game
