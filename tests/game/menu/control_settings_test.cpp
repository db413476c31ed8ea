// The control settings in the key store: what a fresh save reads, the round trip, bad stored
// values, and rebinding without two actions on one key.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/store/KeyStore.h"
#include "game/menu/ControlSettings.h"

namespace game {
namespace {

using engine::KeyCode;
using engine::KeyStore;

// Turns an action id into the index that Rebind takes. The lookup result is dereferenced
// unchecked, so pass only ids that are in kControlActions.
std::size_t Action(std::string_view id) { return *ControlActionIndex(id); }

// Nothing is written to the store first, so each value read here is the fallback for a missing
// key. The render scale is the one setting whose fallback is no value at all, rather than a
// number.
TEST(ControlSettings, AFreshSaveReadsTheDesktopDefaults) {
    KeyStore store;
    ControlSettings s = ControlSettings::Load(store);
    EXPECT_EQ(s.keyOf("Forward"), KeyCode::W);
    EXPECT_EQ(s.keyOf("Fire1"), KeyCode::Mouse0);
    EXPECT_EQ(s.keyOf("Aim"), KeyCode::Mouse1);
    EXPECT_EQ(s.keyOf("Fire2"), KeyCode::LeftShift);
    EXPECT_EQ(s.keyOf("SwitchWeapon"), KeyCode::LeftBracket);
    EXPECT_EQ(s.keyOf("GrenadeBarrel"), KeyCode::K);
    EXPECT_FALSE(s.invertY);
    EXPECT_EQ(s.fieldOfView, ControlSettings::kDefaultFieldOfView);
    EXPECT_EQ(s.mouseSensitivity, 1);
    EXPECT_FALSE(s.renderScale.has_value()) << "the front end chooses";
    EXPECT_FALSE(s.touchControlsAlways);
}

TEST(ControlSettings, DefaultKeysAreBindableAndDistinct) {
    // Keys met so far. insert reports false in its second member when the key is already there,
    // which is how two actions sharing a default are caught and the later one named.
    std::set<KeyCode> seen;
    for (const ControlAction& a : kControlActions) {
        EXPECT_TRUE(IsBindableKey(a.defaultKey)) << a.id;
        EXPECT_TRUE(seen.insert(a.defaultKey).second) << a.id << " shares its key";
        EXPECT_EQ(engine::KeyCodeFromName(engine::KeyCodeName(a.defaultKey)), a.defaultKey) << "stored by name";
    }
}

// Bindings are saved as key names, so a bindable key whose name did not map back to the same code
// would be lost between Save and Load. Escape and F11 have to stay out of the bindable set.
TEST(ControlSettings, EveryBindableKeyIsStoredByAName) {
    for (KeyCode k : BindableKeys()) EXPECT_EQ(engine::KeyCodeFromName(engine::KeyCodeName(k)), k) << KeyLabel(k);
    EXPECT_FALSE(IsBindableKey(KeyCode::Escape));
    EXPECT_FALSE(IsBindableKey(KeyCode::F11));
}

TEST(ControlSettings, SavedSettingsLoadBackUnderTheDocumentedKeys) {
    KeyStore store;
    ControlSettings s;
    ASSERT_TRUE(s.Rebind(Action("Reload"), KeyCode::Q));
    ASSERT_TRUE(s.Rebind(Action("Fire1"), KeyCode::LeftControl));
    s.invertY = true;
    s.fieldOfView = 80;
    s.mouseSensitivity = 1.5f;
    s.renderScale = 0.6f;
    s.touchControlsAlways = true;
    s.Save(store);

    // The key names and value spellings are written out because they are the saved format. If one
    // of them changed, settings already saved under the old spelling would no longer be found.
    EXPECT_EQ(store.getString("bind_Reload"), "q");
    EXPECT_EQ(store.getString("bind_Fire1"), "left ctrl");
    EXPECT_EQ(store.getInt("invertY"), 1);
    EXPECT_EQ(store.getFloat("fov"), 80);
    EXPECT_EQ(store.getFloat("mouseSensitivity"), 1.5f);
    EXPECT_EQ(store.getFloat("renderScale"), 0.6f);
    EXPECT_EQ(store.getInt("touchControls"), 1);

    // An empty problems list matters as much as equality: it shows that Save writes nothing that
    // Load would then complain about.
    std::vector<std::string> problems;
    EXPECT_EQ(ControlSettings::Load(store, &problems), s);
    EXPECT_TRUE(problems.empty());
}

TEST(ControlSettings, AnAutomaticRenderScaleIsSavedAsNoKey) {
    KeyStore store;
    ControlSettings s;
    s.renderScale = 0.5f;
    s.Save(store);
    // The first save has already put the key in the store, so the second must remove it. Merely
    // skipping the write would leave 0.5 behind and turn the automatic choice back into a fixed
    // one on the next load.
    s.renderScale.reset();
    s.Save(store);
    EXPECT_FALSE(store.hasKey("renderScale"));
}

TEST(ControlSettings, ForgettingGoesBackToTheDefaults) {
    KeyStore store;
    ControlSettings s;
    s.invertY = true;
    s.Rebind(Action("Jump"), KeyCode::J);
    s.Save(store);
    // A key that the control settings do not own. It has to outlive Forget, which shows that the
    // store is not simply wiped.
    store.setInt("unrelated", 3);
    ControlSettings::Forget(store);
    EXPECT_EQ(ControlSettings::Load(store), ControlSettings{});
    EXPECT_TRUE(store.hasKey("unrelated"));
}

TEST(ControlSettings, BadStoredValuesReadAsDefaultsWithOneLineEach) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*write)(KeyStore&);
        // Text that the reported problem has to contain: the store key in quotes, or the
        // unreadable key name itself.
        const char* mentions;
    };
    // Each case spoils one value in an otherwise empty store. The settings must then equal the
    // defaults as a whole, and exactly one problem must be listed, so a bad value neither spreads
    // to other settings nor gets reported twice.
    const Case cases[] = {
        {"field of view too wide", [](KeyStore& s) { s.setFloat("fov", 170); }, "\"fov\""},
        {"sensitivity not a number", [](KeyStore& s) { s.setString("mouseSensitivity", "fast"); },
         "\"mouseSensitivity\""},
        {"render scale of zero", [](KeyStore& s) { s.setFloat("renderScale", 0); }, "\"renderScale\""},
        {"invert as 2", [](KeyStore& s) { s.setInt("invertY", 2); }, "\"invertY\""},
        {"touch as a string", [](KeyStore& s) { s.setString("touchControls", "yes"); }, "\"touchControls\""},
        {"unknown key name", [](KeyStore& s) { s.setString("bind_Jump", "hyperspace"); }, "hyperspace"},
        {"escape is not bindable", [](KeyStore& s) { s.setString("bind_Jump", "escape"); }, "\"bind_Jump\""},
        {"a key as a number", [](KeyStore& s) { s.setInt("bind_Jump", 32); }, "\"bind_Jump\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyStore store;
        c.write(store);
        std::vector<std::string> problems;
        EXPECT_EQ(ControlSettings::Load(store, &problems), ControlSettings{});
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.mentions), std::string::npos) << problems[0];
    }
}

// The field of view is normally saved as a float. An integer under the same key is converted
// instead of being rejected as the wrong type.
TEST(ControlSettings, NumbersStoredAsIntegersAreTaken) {
    KeyStore store;
    store.setInt("fov", 75);
    EXPECT_EQ(ControlSettings::Load(store).fieldOfView, 75);
}

TEST(ControlSettings, TwoActionsStoredOnOneKeyGiveTheLaterItsDefault) {
    KeyStore store;
    // Only Forward is stored. Reload has no entry and falls back to its default R although Forward
    // now holds that key, so both actions end up on R and one problem is reported.
    store.setString("bind_Forward", "r");  // Reload's default
    std::vector<std::string> problems;
    ControlSettings s = ControlSettings::Load(store, &problems);
    EXPECT_EQ(s.keyOf("Forward"), KeyCode::R);
    EXPECT_EQ(s.keyOf("Reload"), KeyCode::R) << "both named r; Reload's default is taken";
    ASSERT_EQ(problems.size(), 1u);

    // Now the clash is between two stored entries: Forward and Melee both name x. Forward keeps
    // it, Melee drops to its default V, and Reload stays on r without causing a second problem.
    store.setString("bind_Reload", "r");
    store.setString("bind_Forward", "x");
    store.setString("bind_Melee", "x");
    // Emptied so that the count below covers the second load alone.
    problems.clear();
    s = ControlSettings::Load(store, &problems);
    EXPECT_EQ(s.keyOf("Forward"), KeyCode::X);
    EXPECT_EQ(s.keyOf("Melee"), KeyCode::V) << "its default is free";
    EXPECT_EQ(problems.size(), 1u);
}

TEST(ControlSettings, RebindingToATakenKeySwapsTheTwoActions) {
    ControlSettings s;
    // R belongs to Reload and Space to Jump by default. The rebind succeeds and hands Space to
    // Reload, so no action is left without a key and no key serves two.
    ASSERT_TRUE(s.Rebind(Action("Jump"), KeyCode::R));
    EXPECT_EQ(s.keyOf("Jump"), KeyCode::R);
    EXPECT_EQ(s.keyOf("Reload"), KeyCode::Space);
}

TEST(ControlSettings, RebindingRefusesEscapeAndUnknownActions) {
    ControlSettings s;
    EXPECT_FALSE(s.Rebind(Action("Jump"), KeyCode::Escape));
    // The size of the table is the first index past its end. A refused rebind returns false and,
    // as the comparison below checks, changes nothing.
    EXPECT_FALSE(s.Rebind(kControlActions.size(), KeyCode::J));
    EXPECT_EQ(s, ControlSettings{});
}

}  // namespace
}  // namespace game
