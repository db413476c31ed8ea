/*
 * Fills a popup's widgets, wires its two buttons and removes the object once it is answered. Every
 * SetPopUpDetails form goes through Fill, which names the object; Pressed later reads that name
 * back for the callback, so renaming the object in between changes what the callback receives. The
 * callbacks are looked up at the press, not when the listeners are added, so they may be assigned
 * after Start. Widget handles are checked before use, so a template may leave some unset.
 */
#include "game/menu/DialogBox.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/services/AdsManager.h"

namespace game {

void DialogBox::Start() {
    if (positiveButton) positiveButton->onClick.AddListener([this] { Pressed(onPositive); });
    if (negativeButton) negativeButton->onClick.AddListener([this] { Pressed(onNegative); });
    // The countdown runs from Start, not from the moment the details are filled in; a button press
    // can still remove the dialog earlier.
    if (autoDestroy) world().Destroy(&gameObject(), kAutoDestroySeconds);
}

void DialogBox::Pressed(const std::function<void(const std::string&)>& callback) {
    // Copied before Destroy, so the callback's argument does not depend on the object afterwards.
    const std::string name = gameObject().name();
    world().Destroy(&gameObject());
    if (callback) callback(name);
}

void DialogBox::SetLabel(const engine::Handle<engine::Button>& button, const std::string& label) {
    if (!button) return;
    if (auto* text = button->GetComponentInChildren<engine::Text>(true)) text->text = label;
}

// Changes x alone, so the template's vertical layout stays. A null element is accepted, which lets
// callers pass optional widgets unchecked.
void DialogBox::MoveToX(engine::Component* element, float x) {
    if (!element) return;
    if (auto* rect = element->GetComponent<engine::RectTransform>()) rect->anchoredPosition.x = x;
}

void DialogBox::Fill(const std::string& popupName, const std::string& heading, const std::string& instruction,
                     const engine::Sprite& image) {
    gameObject().setName(popupName);
    if (headingText) headingText->text = heading;
    if (displayImage) {
        displayImage->gameObject().SetActive(!image.empty());
        if (!image.empty()) {
            displayImage->sprite = image;
            (void)displayImage->SetNativeSize();
        }
    }
    // Without a picture the texts go to x = 0; with one they keep the position the template gave
    // them.
    if (image.empty()) {
        MoveToX(instructionText.get(), 0);
        MoveToX(headingText.get(), 0);
    }
    if (instructionText) instructionText->text = instruction;
}

void DialogBox::SetPopUpDetails(const std::string& popupName, const std::string& heading,
                                const std::string& positiveLabel, const std::string& negativeLabel,
                                const std::string& instruction, const engine::Sprite& image,
                                const std::string& bottomLine) {
    Fill(popupName, heading, instruction, image);
    // The pair is spread around the centre, at -150 and 150, only when there is no picture to make
    // room for.
    if (image.empty()) {
        MoveToX(positiveButton.get(), -kButtonOffset);
        MoveToX(negativeButton.get(), kButtonOffset);
    }
    // The hasBottomLine flag decides, not the argument: with the flag off the line is hidden even
    // if a text was passed.
    if (bottomLineText) {
        if (hasBottomLine) bottomLineText->text = bottomLine;
        else bottomLineText->gameObject().SetActive(false);
    }
    SetLabel(positiveButton, positiveLabel);
    SetLabel(negativeButton, negativeLabel);
    if (AdsManager* ads = AdsManager::Instance.get()) ads->SetEventWithParam("DailogBox ", popupName, 0);
}

void DialogBox::SetPopUpDetails(const std::string& popupName, const std::string& heading,
                                const std::string& positiveLabel, const std::string& instruction,
                                const engine::Sprite& image) {
    Fill(popupName, heading, instruction, image);
    if (negativeButton) negativeButton->gameObject().SetActive(false);
    // Unlike the two-button form, this moves the button whether or not there is a picture.
    MoveToX(positiveButton.get(), 0);
    SetLabel(positiveButton, positiveLabel);
    if (AdsManager* ads = AdsManager::Instance.get()) ads->SetEventWithParam("DailogBox ", popupName, 0);
}

void DialogBox::SetPopUpDetails(const std::string& popupName, const std::string& heading,
                                const std::string& positiveLabel, const engine::Sprite& image) {
    // Five arguments select the overload without a negative button, which also reports the event,
    // so it is not sent again here.
    SetPopUpDetails(popupName, heading, positiveLabel, "", image);
    if (instructionText) instructionText->gameObject().SetActive(false);
}

// The two callbacks are not listed, so they have to be assigned from code.
void DialogBox::Fields(engine::FieldVisitor& v) {
    v.field("headingText", headingText);
    v.field("instructionText", instructionText);
    v.field("bottomLineText", bottomLineText);
    v.field("displayImage", displayImage);
    v.field("positiveButton", positiveButton);
    v.field("negativeButton", negativeButton);
    v.field("autoDestroy", autoDestroy);
    v.field("hasBottomLine", hasBottomLine);
}

}  // namespace game
