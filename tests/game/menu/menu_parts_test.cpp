// The menu's small parts: the facade's dialog, the scale pulse, the standalone message box and
// the slide-in animator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/menu/DialogBox.h"
#include "game/menu/PopUp.h"
#include "game/menu/ScaleAnim.h"
#include "game/menu/UIElementAnimationController.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Fixture that assembles each part by hand under one canvas. Components receive their references
// inside the AddComponent callback, so the fields are filled in before AddComponent returns.
class MenuParts : public ::testing::Test {
protected:
    MenuParts() {
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    // Gives every element a RectTransform, which the position checks rely on.
    engine::GameObject& Element(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& go = world.CreateObject(name, &parent);
        go.AddComponent<engine::RectTransform>();
        return go;
    }
    // A button needs a child with a Text, because its caption is looked up among its children.
    engine::Button& ButtonAt(const std::string& name, engine::GameObject& parent, float x) {
        engine::GameObject& go = Element(name, parent);
        go.GetComponent<engine::RectTransform>()->anchoredPosition = {x, -100};
        engine::Button& b = go.AddComponent<engine::Button>();
        Element("Label", go).AddComponent<engine::Text>();
        return b;
    }
    // Builds the dialog with its parts deliberately off their final places: the texts at x 80 and
    // the buttons at -40 and 40. A check for 0 or for kButtonOffset can then pass only if the
    // dialog moved them.
    DialogBox& Dialog() {
        engine::GameObject& go = Element("DialogTemplate", *canvas);
        engine::Text& heading = Element("Heading", go).AddComponent<engine::Text>();
        heading.GetComponent<engine::RectTransform>()->anchoredPosition = {80, 120};
        engine::Text& instruction = Element("Instruction", go).AddComponent<engine::Text>();
        instruction.GetComponent<engine::RectTransform>()->anchoredPosition = {80, 40};
        engine::Image& image = Element("Image", go).AddComponent<engine::Image>();
        engine::Button& yes = ButtonAt("Positive", go, -40);
        engine::Button& no = ButtonAt("Negative", go, 40);
        engine::Text& bottom = Element("Bottom", go).AddComponent<engine::Text>();
        return go.AddComponent<DialogBox>([&](DialogBox& d) {
            d.headingText = &heading;
            d.instructionText = &instruction;
            d.displayImage = &image;
            d.positiveButton = &yes;
            d.negativeButton = &no;
            d.bottomLineText = &bottom;
        });
    }
    // Expects the component's object to have a RectTransform, since the lookup is not checked for
    // null. Objects made by Element qualify.
    static float X(const engine::Component* c) { return c->GetComponent<engine::RectTransform>()->anchoredPosition.x; }

    engine::World world;
    // Points to an object that belongs to the world, so it must not be used after the world is
    // gone.
    engine::GameObject* canvas = nullptr;
};

TEST_F(MenuParts, ADialogWithoutAnImageSpreadsItsTwoButtonsAndNamesItselfAfterThePopup) {
    DialogBox& d = Dialog();
    d.SetPopUpDetails("Consent", "Your data", "Accept", "Later", "We ask first.", {}, "Privacy");
    EXPECT_EQ(d.gameObject().name(), "Consent");
    EXPECT_EQ(d.headingText->text, "Your data");
    EXPECT_EQ(X(d.positiveButton.get()), -DialogBox::kButtonOffset);
    EXPECT_EQ(X(d.negativeButton.get()), DialogBox::kButtonOffset);
    EXPECT_EQ(X(d.headingText.get()), 0);
    EXPECT_FALSE(d.displayImage->gameObject().activeSelf());
    EXPECT_FALSE(d.bottomLineText->gameObject().activeSelf()) << "no bottom line unless it has one";
    EXPECT_EQ(d.positiveButton->GetComponentInChildren<engine::Text>()->text, "Accept");
}

TEST_F(MenuParts, TheOneButtonFormsCentreThePositiveButtonAndTheShortestHidesTheInstruction) {
    DialogBox& d = Dialog();
    // The short form passes neither an instruction nor a negative caption. Both of those elements
    // are hidden, and the remaining button moves from -40 to the centre.
    d.SetPopUpDetails("Rate", "Like it?", "Rate", {});
    EXPECT_EQ(X(d.positiveButton.get()), 0);
    EXPECT_FALSE(d.negativeButton->gameObject().activeSelf());
    EXPECT_FALSE(d.instructionText->gameObject().activeSelf());
}

TEST_F(MenuParts, PressingADialogButtonCallsBackWithItsNameAndDestroysItAtOnce) {
    DialogBox& d = Dialog();
    std::vector<std::string> said;
    // Records the side as well as the name, so the test would notice the wrong callback firing or
    // a name other than the one given to SetPopUpDetails.
    d.onNegative = [&](const std::string& name) { said.push_back("no " + name); };
    d.SetPopUpDetails("Consent", "H", "Yes", "No", "I", {}, "");
    // A handle turns empty when its object is destroyed, so it can be tested afterwards, whereas
    // the reference d must not be touched once the dialog is gone.
    engine::Handle<engine::GameObject> dialog = &d.gameObject();
    world.Step(kFrame);
    d.negativeButton->Click();
    world.Step(kFrame);
    EXPECT_EQ(said, std::vector<std::string>{"no Consent"});
    EXPECT_FALSE(dialog);
}

TEST_F(MenuParts, AnAutoDestroyingDialogGoesAfterTwoSeconds) {
    DialogBox& d = Dialog();
    d.autoDestroy = true;
    engine::Handle<engine::GameObject> dialog = &d.gameObject();
    // 1.9 seconds is still inside the two-second life. The next 0.2 bring it to 2.1, when the
    // dialog has to be gone.
    world.StepSeconds(1.9f);
    EXPECT_TRUE(dialog);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(dialog);
}

TEST_F(MenuParts, AScalePulseRunsFourPassesBackToRestAndOnlyOneAtATime) {
    engine::GameObject& go = Element("Badge", *canvas);
    // One pass lasts 0.25 seconds and goes between the resting scale 1 and 1.5, so the four passes
    // take one second.
    ScaleAnim& pulse = go.AddComponent<ScaleAnim>([](ScaleAnim& s) {
        s.scaleTarget = {1.5f, 1.5f, 1};
        s.time = 0.25f;
    });
    world.StepSeconds(0.25f);
    // The first pass is ending, so the scale should be close to 1.5. The looser bound leaves room
    // for easing and for the frame on which the pulse began.
    EXPECT_GT(go.transform().localScale().x, 1.3f);
    pulse.setEnabled(false);
    EXPECT_EQ(go.transform().localScale().x, 1) << "disabling puts the scale back";
    // Switching on, off and on again within one frame must leave a single pulse. A leftover one
    // would push the scale away from 1 or still be listed as a running tween at the end.
    pulse.setEnabled(true);
    pulse.setEnabled(false);
    pulse.setEnabled(true);
    // Slightly more than the full second that four passes need.
    world.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(go.transform().localScale().x, 1) << "four passes end where they began";
    EXPECT_FALSE(world.system<engine::UISystem>().tweens().IsTweening(go));
}

TEST_F(MenuParts, TheMessageBoxFillsItsTextsAndGoesWhenPressed) {
    engine::GameObject& go = Element("Box", *canvas);
    engine::Text& title = Element("Title", go).AddComponent<engine::Text>();
    // The title is the one text wired up here, though setPopUp is given four strings.
    PopUp& box = go.AddComponent<PopUp>([&](PopUp& p) { p.title = &title; });
    box.setPopUp("Saved", "All good", "OK", "close");
    EXPECT_EQ(title.text, "Saved");
    EXPECT_EQ(box.action, "close");
    engine::Handle<engine::GameObject> handle = &go;
    box.PopUpAction();
    // The object is gone by the end of the frame after the press, so the handle is checked after a
    // step.
    world.Step(kFrame);
    EXPECT_FALSE(handle);
}

TEST_F(MenuParts, TheSlideInStartsAtItsStartAndArrivesAtItsTarget) {
    engine::GameObject& go = Element("Panel", *canvas);
    auto& slide = go.AddComponent<UIElementAnimationController>([](UIElementAnimationController& a) {
        a.startPos = {-640, 0, 0};
        a.moveToPos = {0, 20, 0};
        a.speed = 0.3f;
        // Kept off during set-up, so that the slide begins at the explicit enable below, with its
        // positions and speed already in place.
        a.setEnabled(false);
    });
    slide.setEnabled(true);
    // Checked before any frame is stepped: enabling alone has to put the panel at its start, or it
    // would be drawn at its old place for a moment.
    EXPECT_EQ(go.GetComponent<engine::RectTransform>()->anchoredPosition.x, -640);
    // Enough time for the slide to finish, so both coordinates are compared with the target and
    // not with a point on the way.
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(go.GetComponent<engine::RectTransform>()->anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(go.GetComponent<engine::RectTransform>()->anchoredPosition.y, 20);
}

}  // namespace
}  // namespace game
