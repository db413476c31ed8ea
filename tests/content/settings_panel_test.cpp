// The control settings on the real menu's Settings screen: opened from the main screen's tile,
// its toggles, sliders and key rebinding list save to the key store at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "game/menu/ControlSettings.h"
#include "game/menu/ControlSettingsPanel.h"
#include "game/menu/UIManager.h"
#include "tests/content/StartupAndMenuWorld.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::Vector2;
using game::ControlSettings;

// Starts each test with the Settings screen already open. Tests act through taps, key presses and
// slider presses, then compare the key store with what the labels show.
class SettingsPanel : public test::StartupAndMenuWorld {
protected:
    void SetUp() override {
        StartGame();
        OpenSettings();
    }
    void OpenSettings() {
        // Works only from the main screen, where the tile is. The wait gives the screen change
        // time to finish before the next tap.
        Tap("NavSettings");
        world.StepSeconds(0.6f);
    }
    // Covers only objects in the screen's body; the Back button sits in the header and needs its
    // full path.
    static std::string Path(const std::string& inBody) { return "/MainCanvas/Settings/Body/" + inBody; }
    void Tap(const std::string& pathOrName) {
        engine::TapResult r = ui.TapObject(pathOrName);
        EXPECT_TRUE(r.delivered()) << pathOrName << ": " << engine::TapOutcomeName(r.outcome);
    }
    /// Presses and releases `key` over two frames, as a player would.
    void Press(KeyCode key) {
        world.input().SetKey(key, true);
        world.Step(kFrame);
        world.input().SetKey(key, false);
        world.Step(kFrame);
    }
    /// Presses the track of a slider row at `fraction` of its length (inside its ends).
    void Slide(const std::string& row, float fraction) {
        // A fraction of 0 or 1 is pressed 0.2 % inside the track, yet the tests expect the exact
        // end values, so the slider has to reach its minimum and maximum from there.
        fraction = std::clamp(fraction, 0.002f, 0.998f);
        auto rect = ui.screenRect(*world.FindByPath(Path(row + "/Track")));
        ASSERT_TRUE(rect);
        const Vector2 at(rect->x + rect->width * fraction, rect->center().y);
        // Press and release share one point with no move between them, so the value must come from
        // the press position and not from a drag.
        ui.PointerDown(0, at);
        ui.PointerUp(0, at);
    }
    std::string KeyText(const char* action) const {
        return world.FindByPath(Path(std::string("Bind_") + action + "/Key/Label"))->GetComponent<engine::Text>()->text;
    }
    game::ControlSettingsPanel& panel() const {
        return *world.FindByPath("/MainCanvas/Settings")->GetComponent<game::ControlSettingsPanel>();
    }
    // Reads the store afresh on each call, so a check sees what was saved and not what the panel
    // holds in memory.
    ControlSettings Stored() { return ControlSettings::Load(world.store()); }
};

TEST_F(SettingsPanel, TheSettingsScreenShowsTheStoredSettingsEachTimeItOpens) {
    EXPECT_EQ(KeyText("Fire1"), "MOUSE 0");
    EXPECT_EQ(KeyText("Forward"), "W");
    EXPECT_FALSE(ui.TapObject("/MainCanvas/Main/Body/Panel/PlayStage").delivered()) << "the main screen is hidden";
    Tap("/MainCanvas/Settings/Header/Back");
    world.StepSeconds(0.6f);

    ControlSettings s;
    // Saved directly to the store while the screen is closed. The label can show 72 only if
    // opening the screen reads the store again.
    s.fieldOfView = 72;
    s.Save(world.store());
    OpenSettings();
    EXPECT_EQ(world.FindByPath(Path("FieldOfView/Value"))->GetComponent<engine::Text>()->text, "72");
}

TEST_F(SettingsPanel, TogglesSaveAtOnce) {
    Tap(Path("InvertY"));
    EXPECT_TRUE(Stored().invertY);
    Tap(Path("TouchAlways"));
    EXPECT_TRUE(Stored().touchControlsAlways);
    // The second tap must save the off state too, with another toggle changed in between.
    Tap(Path("InvertY"));
    EXPECT_FALSE(Stored().invertY);
}

TEST_F(SettingsPanel, SlidersSaveTheirValueAndShowIt) {
    Slide("FieldOfView", 1);
    EXPECT_EQ(Stored().fieldOfView, ControlSettings::kMaxFieldOfView);
    Slide("FieldOfView", 0.5f);
    EXPECT_EQ(Stored().fieldOfView, 70);
    EXPECT_EQ(world.FindByPath(Path("FieldOfView/Value"))->GetComponent<engine::Text>()->text, "70");
    Slide("MouseSensitivity", 0);
    EXPECT_FLOAT_EQ(Stored().mouseSensitivity, ControlSettings::kMinMouseSensitivity);
    Slide("RenderScale", 1);
    EXPECT_EQ(Stored().renderScale, 1.0f);
    Slide("RenderScale", 0);
    // The automatic scale is stored as a missing key, so the check asks for the key and not for a
    // value.
    EXPECT_FALSE(world.store().hasKey("renderScale")) << "the left end is the automatic scale";
    EXPECT_EQ(world.FindByPath(Path("RenderScale/Value"))->GetComponent<engine::Text>()->text, "Auto");
}

TEST_F(SettingsPanel, ClickingABindingThenPressingAKeyRebindsIt) {
    Tap(Path("Bind_Reload/Key"));
    // The dots mark a binding that waits for its key.
    EXPECT_EQ(KeyText("Reload"), "...");
    world.Step(kFrame);
    Press(KeyCode::Q);
    // The store keeps the key's name in lower case, while the label shows it in capitals.
    EXPECT_EQ(world.store().getString("bind_Reload"), "q");
    EXPECT_EQ(KeyText("Reload"), "Q");
    // -1 means that no binding is waiting for a key.
    EXPECT_EQ(panel().rebinding(), -1);

    // Reload now holds Q and Jump holds Space. Giving Q to Jump hands Space to Reload, so no key
    // serves two actions and no action loses its key.
    Tap(Path("Bind_Jump/Key"));
    Press(KeyCode::Q);
    EXPECT_EQ(Stored().keyOf("Jump"), KeyCode::Q);
    EXPECT_EQ(Stored().keyOf("Reload"), KeyCode::Space) << "the two swapped";
    EXPECT_EQ(KeyText("Reload"), "SPACE");
}

TEST_F(SettingsPanel, EscapeCancelsARebindAndDefaultsForgetEverything) {
    Tap(Path("Bind_Melee/Key"));
    Press(KeyCode::Escape);
    EXPECT_EQ(panel().rebinding(), -1);
    EXPECT_EQ(KeyText("Melee"), "V");
    EXPECT_FALSE(world.store().hasKey("bind_Melee"));
    // Gives a screen change time to happen, so that a wrongly handled Escape would show in the
    // next check.
    world.StepSeconds(0.6f);
    EXPECT_EQ(game::UIManager::Instance()->GetActiveScreenType(), game::UIScreenType::Settings)
        << "the Escape that cancelled the rebind does not also leave the screen";

    // Changes a toggle and a binding first, so that Defaults has something of each kind to clear.
    Tap(Path("InvertY"));
    Tap(Path("Bind_Melee/Key"));
    Press(KeyCode::M);
    Tap(Path("Defaults"));
    EXPECT_EQ(Stored(), ControlSettings{});
    // The key must be gone, not merely overwritten with the default value.
    EXPECT_FALSE(world.store().hasKey("invertY"));
    EXPECT_EQ(KeyText("Melee"), "V");
}

TEST_F(SettingsPanel, AMouseButtonCanBeBoundWithoutItsClickStartingAnotherRebind) {
    ui.routeInput = true;  // the mouse as the window reports it
    Tap(Path("Bind_Aim/Key"));
    world.Step(kFrame);
    auto jumpKey = ui.screenRect(*world.FindByPath(Path("Bind_Jump/Key")));
    // The pointer rests on Jump's key, so a click that got through to the UI would start a rebind
    // there.
    world.input().setMousePosition(jumpKey->center());
    Press(KeyCode::Mouse2);
    EXPECT_EQ(Stored().keyOf("Aim"), KeyCode::Mouse2);
    // Aim holds Mouse2 and Fire1 holds Mouse0 at this point. Binding Mouse0 to Aim therefore
    // passes Mouse2 on to Fire1.
    Tap(Path("Bind_Aim/Key"));
    world.Step(kFrame);
    Press(KeyCode::Mouse0);  // pressed and released over Jump's key
    EXPECT_EQ(Stored().keyOf("Aim"), KeyCode::Mouse0);
    EXPECT_EQ(Stored().keyOf("Fire1"), KeyCode::Mouse2) << "swapped";
    EXPECT_EQ(panel().rebinding(), -1) << "the click over Jump did not start its rebind";
    EXPECT_EQ(KeyText("Jump"), "SPACE");
}

}  // namespace
}  // namespace content
