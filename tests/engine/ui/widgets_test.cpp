/*
 * Checks sliders, input fields, toggles and the listeners that widgets call. The fixtures build a
 * widget on a test canvas and record what its events report, and the tests then act through
 * pointer calls, typed text, key states or direct setters. Comparing the recorded lists shows both
 * the values sent and that nothing was sent twice. Some effects show at once, while others need a
 * world step first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UITestScene.h"

namespace engine::test {
namespace {

// Writes a field through the inspection table, as automation and animation clips do.
bool SetField(Component& c, std::string_view name, const Value& value) {
    // Fields offers the component's fields to this visitor one by one, and it writes only the one
    // whose name matches. The result stays false if no field has that name or if the field refuses
    // the value.
    struct Setter final : FieldVisitor {
        std::string_view name;
        const Value* value = nullptr;
        bool ok = false;
        void visitField(std::string_view n, const FieldRef& ref) override {
            if (n == name) ok = ref.set(*value);
        }
    } setter;
    setter.name = name;
    setter.value = &value;
    c.Fields(setter);
    return setter.ok;
}

// ---- sliders ----------------------------------------------------------------------------

class Sliders : public UITestScene {
protected:
    Sliders() {
        // The slider spans x = 100 to 300, which the pointer tests use to turn positions into
        // fractions.
        GameObject& go = Panel("slider", nullptr, {100, 100, 200, 20});
        slider = &go.AddComponent<Slider>();
        slider->onValueChanged.AddListener([this](float v) { seen.push_back(v); });
    }
    Slider* slider = nullptr;
    std::vector<float> seen;
};

TEST_F(Sliders, TheValueIsClampedToTheRangeAndRoundedForWholeNumbers) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // Halves round to the even number, so 3.5 gives 4 but 2.5 gives 2. Rounding must not leave the
    // range: in 0.5 to 2.5 a set of 0.2 is raised to 0.5 and ends on 1, the lowest whole number
    // inside. A maximum below the minimum is allowed too.
    const Case cases[] = {
        {1, 6, false, 0, 1},    {1, 6, false, 7, 6},    {1, 6, false, 3.5f, 3.5f}, {6, 1, false, 7, 6},
        {0, 10, true, 3.5f, 4}, {0, 10, true, 2.5f, 2}, {0, 10, true, 12.4f, 10},  {0.5f, 2.5f, true, 0.2f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << (c.whole ? " whole" : "") << " set " << c.set);
        slider->setMinValue(c.min);
        slider->setMaxValue(c.max);
        slider->setWholeNumbers(c.whole);
        slider->setValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected);
        // The same slider serves all cases, so rounding is turned off before the next range is
        // set.
        slider->setWholeNumbers(false);
    }
}

TEST_F(Sliders, ListenersHearEveryChangeButNotSilentOrRepeatedSets) {
    slider->setMaxValue(10);
    slider->setValue(4);
    slider->setValue(4);
    // Changes the value without a call, so 7 is missing from the list. The later set of 20 is
    // reported as the clamped 10.
    slider->SetValueWithoutNotify(7);
    EXPECT_FLOAT_EQ(slider->value(), 7);
    slider->setValue(20);
    EXPECT_EQ(seen, (std::vector<float>{4, 10}));
}

TEST_F(Sliders, NarrowingTheRangeReclampsTheValueAndNotifies) {
    slider->setMaxValue(6);
    slider->setValue(5);
    // Drops the 5 reported above, so that only the effect of narrowing is left to check.
    seen.clear();
    slider->setMaxValue(3);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_EQ(seen, (std::vector<float>{3}));
    slider->setMinValue(1);  // 3 is still inside
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(Sliders, AValueWrittenThroughTheFieldTableIsTakenUpAtTheNextUpdate) {
    slider->setMinValue(1);
    slider->setMaxValue(6);
    // Raising the minimum to 1 has already moved the value from 0 and told the listener, so the
    // list is emptied first.
    seen.clear();
    // This write does not go through setValue. The clamping from 9 to 6 and the call to listeners
    // come with the next step, and once only.
    ASSERT_TRUE(SetField(*slider, "value", Value(9.0f)));
    world.Step(1 / 60.f);
    EXPECT_FLOAT_EQ(slider->value(), 6);
    EXPECT_EQ(seen, (std::vector<float>{6}));
    world.Step(1 / 60.f);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(Sliders, PressingAndDraggingSetTheValueFromThePointerAndMoveTheFill) {
    GameObject& fill = Element("fill", &slider->gameObject(), {0, 0, 0, 20});
    auto* fillRect = fill.GetComponent<RectTransform>();
    slider->fillRect = Handle<RectTransform>(fillRect);
    slider->setMinValue(0);
    slider->setMaxValue(8);
    // 50 of 200 units along gives 0.25, times the range of 8 makes 2. The fill shows the same
    // fraction as its right anchor.
    ui.PointerDown(1, {150, 110});  // a quarter along
    EXPECT_FLOAT_EQ(slider->value(), 2);
    EXPECT_FLOAT_EQ(fillRect->anchorMax.x, 0.25f);
    // Three quarters along, so 6. The move past the end is clamped to 8, and the release at the
    // same place adds no further call.
    ui.PointerMove(1, {250, 110});
    ui.PointerMove(1, {400, 110});  // beyond the end
    ui.PointerUp(1, {400, 110});
    EXPECT_FLOAT_EQ(slider->value(), 8);
    EXPECT_FLOAT_EQ(fillRect->anchorMax.x, 1);
    EXPECT_EQ(seen, (std::vector<float>{2, 6, 8}));
}

TEST_F(Sliders, ANonInteractableSliderIgnoresThePointer) {
    slider->interactable = false;
    // On an interactable slider this press would set three quarters of the range.
    ui.PointerDown(1, {250, 110});
    ui.PointerUp(1, {250, 110});
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_TRUE(seen.empty());
}

// ---- input fields ------------------------------------------------------------------------

class InputFields : public UITestScene {
protected:
    InputFields() {
        GameObject& go = Panel("name", nullptr, {100, 100, 300, 40});
        GameObject& shown = Element("Text", &go, {0, 0, 300, 40});
        text = &shown.AddComponent<Text>();
        GameObject& hint = Element("Placeholder", &go, {0, 0, 300, 40});
        placeholder = &hint.AddComponent<Text>([](Text& t) { t.text = "Enter your name"; });
        field = &go.AddComponent<InputField>([&](InputField& f) {
            f.textComponent = Handle<Text>(text);
            f.placeholder = Handle<Graphic>(placeholder);
        });
        field->onEndEdit.AddListener([this](std::string s) { ended.push_back(std::move(s)); });
        field->onValueChanged.AddListener([this](std::string s) { changes.push_back(std::move(s)); });
        // Gives the tests something to tap that is not the field.
        Panel("elsewhere", nullptr, {600, 600, 100, 100});
    }
    InputField* field = nullptr;
    Text* text = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> ended, changes;
};

TEST_F(InputFields, ATapFocusesTheFieldAndTappingElsewhereEndsTheEditOnce) {
    EXPECT_TRUE(ui.TapObject(field->gameObject()).delivered());
    EXPECT_TRUE(field->isFocused());
    ui.TypeText("Ann");
    // Typed text is added to what is there, and a call to TypeText makes one change event, not one
    // per letter.
    ui.TypeText("a");
    EXPECT_EQ(field->text(), "Anna");
    EXPECT_EQ(text->text, "Anna");
    EXPECT_FALSE(placeholder->enabled());
    ui.Tap({650, 650});
    // The edit has already ended with the first tap, so this one must add nothing to the list.
    ui.Tap({650, 650});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Anna"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"Ann", "Anna"}));
}

TEST_F(InputFields, ReturnEndsTheEditAndBackspaceRemovesACharacter) {
    // The keys below are set on the world's input, so the UI system has to read from there.
    ui.routeInput = true;
    field->ActivateInputField();
    // The last letter takes two bytes in UTF-8. Backspace must remove both, or the text would end
    // in half a character.
    ui.TypeText("Zoë");
    world.input().SetKey(KeyCode::Backspace, true);
    world.Step(1 / 60.f);
    // Lets go of Backspace before Return is pressed, so the second step sees only the new key.
    world.input().SetKey(KeyCode::Backspace, false);
    world.input().SetKey(KeyCode::Return, true);
    world.Step(1 / 60.f);
    EXPECT_EQ(ended, (std::vector<std::string>{"Zo"}));
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFields, TheLimitAndContentTypeFilterTypedText) {
    // The limit counts characters, not bytes: the four accented letters take eight bytes and still
    // fit, and the x is dropped.
    field->characterLimit = 4;
    field->ActivateInputField();
    ui.TypeText("éèêëx");
    EXPECT_EQ(field->text(), "éèêë");
    field->SetTextWithoutNotify("");
    field->contentType = InputContentType::IntegerNumber;
    // A minus is taken only at the front, so the letter and the second minus are left out.
    ui.TypeText("-1a2-");
    EXPECT_EQ(field->text(), "-12");
    // The limit of 4 is still set and applies to text set from code as well, by cutting off the
    // end.
    field->setText("123456");
    EXPECT_EQ(field->text(), "1234");
}

TEST_F(InputFields, AnEmptyFieldShowsItsPlaceholder) {
    // The first step shows the placeholder for the starting text. After that, setText switches it
    // at once.
    world.Step(1 / 60.f);
    EXPECT_TRUE(placeholder->enabled());
    field->setText("x");
    EXPECT_FALSE(placeholder->enabled());
    field->setText("");
    EXPECT_TRUE(placeholder->enabled());
}

TEST_F(InputFields, DeactivatingTheFocusedFieldDropsTheFocusWithoutEndingTheEdit) {
    field->ActivateInputField();
    ui.TypeText("abc");
    // Unlike a tap elsewhere, this is no finished entry, so onEndEdit is not called even though
    // text was typed.
    field->gameObject().SetActive(false);
    EXPECT_EQ(ui.focusedField(), nullptr);
    EXPECT_TRUE(ended.empty());
}

TEST_F(InputFields, FocusingAnotherFieldEndsTheEditOfTheFirst) {
    GameObject& other = Panel("other", nullptr, {100, 300, 300, 40});
    InputField& second = other.AddComponent<InputField>();
    field->ActivateInputField();
    ui.TypeText("first");
    // The first field's edit must end as part of moving the focus, without a step or a Return.
    ui.TapObject(other);
    EXPECT_TRUE(second.isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"first"}));
}

// ---- toggles, buttons and listeners ----------------------------------------------------------

using Toggles = UITestScene;

TEST_F(Toggles, AClickFlipsTheToggleAndItsCheckMark) {
    GameObject& go = Panel("toggle", nullptr, {0, 0, 40, 40});
    Image& check = Element("check", &go, {5, 5, 30, 30}).AddComponent<Image>();
    Toggle& toggle = go.AddComponent<Toggle>([&](Toggle& t) { t.graphic = Handle<Graphic>(&check); });
    std::vector<bool> seen;
    toggle.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    // The toggle starts off, and this step carries that over to the check mark before the first
    // click.
    world.Step(1 / 60.f);
    EXPECT_FALSE(check.enabled());
    ui.Tap({20, 20});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(check.enabled());
    ui.Tap({20, 20});
    // Turns the toggle on again without a call, so the list holds just the two clicks.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

class Receiver : public Component {
    ZED_COMPONENT(Receiver)
public:
    int hits = 0;
    float last = 0;
    void Hit() { ++hits; }
    void Take(float v) { last = v; }
    // Offers the methods as named operations. Persistent listeners find them by these strings, so
    // renaming one here breaks the wiring by name.
    void Fields(FieldVisitor& v) override {
        v.op("Hit", this, &Receiver::Hit);
        v.op("Take", this, &Receiver::Take);
    }
};

using Listeners = UITestScene;

TEST_F(Listeners, AButtonWiredByOperationNameCallsItOnTheTargetObject) {
    int clicks = 0;
    GameObject& button = CountingButton("button", nullptr, {0, 0, 100, 100}, clicks);
    GameObject& manager = world.CreateObject("UIManager");
    Receiver& receiver = manager.AddComponent<Receiver>();
    // Wired by target and name, next to the counting listener the button already has. One tap must
    // reach both.
    button.GetComponent<Button>()->onClick.AddPersistentListener(manager, "Hit");
    ui.Tap({50, 50});
    EXPECT_EQ(receiver.hits, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Listeners, APersistentListenerPassesTheEventValueUnlessItHasItsOwnArgument) {
    GameObject& go = Panel("slider", nullptr, {0, 0, 100, 10});
    Slider& slider = go.AddComponent<Slider>();
    GameObject& target = world.CreateObject("target");
    Receiver& receiver = target.AddComponent<Receiver>();
    slider.onValueChanged.AddPersistentListener(target, "Take");
    slider.setValue(0.25f);
    EXPECT_FLOAT_EQ(receiver.last, 0.25f);
    // Without this the first wiring would still run and pass on the event's 0.5.
    slider.onValueChanged.RemoveAllPersistentListeners();
    // The long form also names the component and carries its own argument, so Take receives 0.9
    // whatever the slider reports.
    slider.onValueChanged.AddPersistentListener({Handle<GameObject>(&target), "Take", "Receiver", Value(0.9f)});
    slider.setValue(0.5f);
    EXPECT_FLOAT_EQ(receiver.last, 0.9f);
}

TEST_F(Listeners, ABrokenPersistentListenerIsLoggedAndTheOthersStillRun) {
    int clicks = 0;
    GameObject& button = CountingButton("button", nullptr, {0, 0, 100, 100}, clicks);
    GameObject& target = world.CreateObject("target");
    target.AddComponent<Receiver>();
    Button& b = *button.GetComponent<Button>();
    b.onClick.AddPersistentListener(target, "Missing");
    GameObject& gone = world.CreateObject("gone");
    b.onClick.AddPersistentListener(gone, "Hit");
    // Destroyed at once and after the wiring, so the listener holds a handle whose object is gone
    // by the time of the click.
    world.DestroyImmediate(&gone);
    // The two broken listeners are logged and passed over. The click still counts as done, and the
    // counting listener runs.
    ASSERT_TRUE(b.Click());
    EXPECT_TRUE(world.log().contains("UI listener Missing has no receiver on /target"));
    EXPECT_TRUE(world.log().contains("UI listener for Hit: its target object is gone"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Listeners, AListenerRemovedDuringAnInvokeStillRunsThatTimeButNotAfter) {
    UIEvent<> event;
    int a = 0, b = 0;
    // Declared ahead of the first listener, which captures it by reference and runs only after the
    // second listener's id has been stored in it.
    ListenerId idB = 0;
    event.AddListener([&] {
        ++a;
        event.RemoveListener(idB);
    });
    idB = event.AddListener([&] { ++b; });
    // The first listener removes the second during this call, but the second still gets its turn.
    // The next Invoke runs the first alone, and removing the same id again does no harm.
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    event.RemoveAllListeners();
    EXPECT_EQ(event.listenerCount(), 0);
}

TEST_F(Listeners, AButtonDestroyedByItsOwnListenerFinishesTheClick) {
    GameObject& button = Panel("dialog", nullptr, {0, 0, 100, 100});
    int after = 0;
    Button& b = button.AddComponent<Button>();
    // Destroy does not take the object away in the middle of the click, so the second listener
    // still runs. The object is gone once the world has stepped.
    b.onClick.AddListener([&] { world.Destroy(&button); });
    b.onClick.AddListener([&] { ++after; });
    EXPECT_TRUE(ui.Tap({50, 50}).delivered());
    world.Step(1 / 60.f);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(world.Find("dialog"), nullptr);
}

}  // namespace
}  // namespace engine::test
