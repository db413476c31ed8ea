/*
 * Builds a player with eight weapon models, a small HUD and a weaponselector, then checks which
 * two weapons are carried, how ammo is counted and shown, and how the switch key changes hands.
 * Stored keys are written before the selector is created, because it reads them at creation. Each
 * model carries a probe that logs the messages it receives into one shared list, so the order of
 * putting away and drawing can be compared as text. A switch takes half a second, so tests let the
 * first draw finish before they press the key or clear the list.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/gameplay/playercontroller.h"
#include "game/weapons/weaponselector.h"

namespace game::test {
namespace {

using engine::GameObject;

/// Records the selector's messages to a weapon model as "model:message".
class WeaponProbe : public engine::Component {
    ZED_COMPONENT(WeaponProbe)
public:
    // Points to the fixture's shared list. It must be set before the first message arrives, which
    // Model does while the component is being added.
    std::vector<std::string>* record = nullptr;
    // Holds the total from the last pickAmmo; -1 means that none has arrived.
    int ammo = -1;
    void doRetract() { record->push_back(gameObject().name() + ":doRetract"); }
    void doNormal() { record->push_back(gameObject().name() + ":doNormal"); }
    void pickAmmo(int inventoryAmmo) {
        ammo = inventoryAmmo;
        record->push_back(gameObject().name() + ":pickAmmo");
    }
    // Registers the methods under the names the selector sends; without an entry here a message
    // would not reach the probe.
    void Fields(engine::FieldVisitor& v) override {
        v.op("doRetract", this, &WeaponProbe::doRetract);
        v.op("doNormal", this, &WeaponProbe::doNormal);
        v.op("pickAmmo", this, &WeaponProbe::pickAmmo);
    }
};

// The stored settings for Build. A null class or a negative index leaves that key unwritten, so
// the selector's handling of absent keys can be tested.
struct Keys {
    const char* weaponClass = nullptr;
    int primary = -1;
    int secondary = -1;
};

class WeaponSelector : public ::testing::Test {
protected:
    engine::World world{engine::WorldConfig{.seed = 3}};
    std::vector<std::string> messages;
    GameObject* player = nullptr;
    weaponselector* selector = nullptr;
    playercontroller* body = nullptr;
    std::vector<GameObject*> assault, sniper, pistols;
    engine::Text* ammoText = nullptr;
    engine::Text* grenadeText = nullptr;
    GameObject* crosshair = nullptr;
    engine::AudioSource* keySource = nullptr;
    engine::AudioSource* pickupSource = nullptr;
    engine::ClipRef click = engine::MakeClip("switch", 22050, std::vector<float>(2205, 0.1f));

    GameObject& Model(const std::string& name, GameObject& parent) {
        GameObject& model = world.CreateObject(name, &parent);
        model.AddComponent<WeaponProbe>([&](WeaponProbe& p) { p.record = &messages; });
        return model;
    }

    /// The player with three assault, three sniper and two pistol models; keys as given.
    void Build(Keys keys = {}) {
        // The keys go into the store first, since the selector chooses its carried weapons while
        // it is being created below.
        if (keys.weaponClass) GameConfiguration::SetStringGameKeyValue("weaponClass", keys.weaponClass);
        if (keys.primary >= 0) GameConfiguration::SetIntegerGameKeyValue("primary", keys.primary);
        if (keys.secondary >= 0) GameConfiguration::SetIntegerGameKeyValue("secondary", keys.secondary);
        engine::World::BuildScope scope(world);
        GameObject& hud = world.CreateObject("HUD");
        ammoText = &world.CreateObject("ammo", &hud).AddComponent<engine::Text>();
        grenadeText = &world.CreateObject("grenades", &hud).AddComponent<engine::Text>();
        crosshair = &world.CreateObject("crosshair", &hud);
        player = &world.CreateObject("playerController");
        player->setTag("Player");
        body = &player->AddComponent<playercontroller>();
        // Two separate sources let a test tell the switch key's sound from the pickup sound.
        keySource = &player->AddComponent<engine::AudioSource>([](engine::AudioSource& s) { s.playOnAwake = false; });
        pickupSource = &player->AddComponent<engine::AudioSource>(
            [](engine::AudioSource& s) { s.playOnAwake = false; });
        GameObject& root = world.CreateObject("WeaponRoot", player);
        std::vector<engine::Handle<GameObject>> all;
        std::vector<std::string> names;
        // The models are appended, so a test that calls Build again must clear the three lists
        // first or it would hand the selector models that are already destroyed.
        for (int i = 0; i < 3; ++i) assault.push_back(&Model("assault" + std::to_string(i), root));
        for (int i = 0; i < 3; ++i) sniper.push_back(&Model("sniper" + std::to_string(i), root));
        for (int i = 0; i < 2; ++i) pistols.push_back(&Model("pistol" + std::to_string(i), root));
        // This order fixes the slots: assault 0 to 2, sniper 3 to 5, pistols 6 and 7. The names
        // are gathered in the same loop so that each index matches in both lists.
        for (auto* list : {&assault, &sniper, &pistols})
            for (GameObject* m : *list) {
                all.push_back(m);
                names.push_back(m->name());
            }
        selector = &player->AddComponent<weaponselector>([&](weaponselector& s) {
            s.weaponNames = names;
            s.Weapons = all;
            for (GameObject* m : assault) s.assaultWeapons.push_back(m);
            for (GameObject* m : sniper) s.sniperWeapons.push_back(m);
            for (GameObject* m : pistols) s.pistols.push_back(m);
            s.ammotext = ammoText;
            s.grenadetext = grenadeText;
            s.AIM = crosshair;
            s.myaudio = keySource;
            s.myaudioSource = pickupSource;
            s.switchsound = click;
        });
    }

    // Lists the shown models in the same order as the slots. Only each model's own flag is read,
    // not whether its parents are active.
    std::vector<std::string> Active() const {
        std::vector<std::string> out;
        for (auto* list : {&assault, &sniper, &pistols})
            for (GameObject* m : *list)
                if (m->activeSelf()) out.push_back(m->name());
        return out;
    }
    void PressSwitch() {
        // The key is down for exactly one step; the release is seen by whichever step comes next.
        world.input().SetKey(engine::KeyCode::LeftBracket, true);
        world.Step(1.0f / 60);
        world.input().SetKey(engine::KeyCode::LeftBracket, false);
    }
    /// Past the first frame's put-away-and-draw of the primary.
    void Settle() { world.StepSeconds(0.6f); }
};

using Strings = std::vector<std::string>;

// ---- the carried weapons -------------------------------------------------------------

TEST_F(WeaponSelector, TheCarriedWeaponsComeFromTheClassAndTheTwoEquipKeys) {
    const struct {
        Keys keys;
        const char* primary;
        const char* secondary;
    } table[] = {
        {{"sniper", 2, 0}, "sniper2", "pistol0"},
        {{"assault", 1, 1}, "assault1", "pistol1"},
        {{"Sniper", 2, 1}, "assault2", "pistol1"},  // only exactly "sniper" picks the sniper list
        {{}, "assault0", "pistol0"},                // absent keys: "null" and 0
    };
    for (const auto& row : table) {
        // Without this the last row, which writes no keys, would still read those of the row
        // before it.
        world.store().deleteAll();
        assault.clear();
        sniper.clear();
        pistols.clear();
        Build(row.keys);
        ASSERT_EQ(selector->currentWeapons.size(), 2u);
        EXPECT_EQ(selector->currentWeapons[0]->name(), row.primary);
        EXPECT_EQ(selector->currentWeapons[1]->name(), row.secondary);
        EXPECT_EQ(Active(), Strings{row.primary}) << "only the primary is shown after creation";
        // The models hang below the player, so this removes them too, and the next round starts
        // with a single player and selector.
        world.DestroyImmediate(player);
    }
}

TEST_F(WeaponSelector, AStoredIndexOutsideItsListCarriesTheFirstWeaponAndSaysSo) {
    // The assault list holds indices 0 to 2 and the pistol list 0 and 1, so 7 and 5 both fall back
    // to index 0.
    Build({"assault", 7, 5});
    EXPECT_EQ(selector->currentWeapons[0]->name(), "assault0");
    EXPECT_EQ(selector->currentWeapons[1]->name(), "pistol0");
    EXPECT_TRUE(world.log().contains("\"primary\" 7 is outside its weapon list of 3"));
    EXPECT_TRUE(world.log().contains("\"secondary\" 5 is outside its weapon list of 2"));
}

TEST_F(WeaponSelector, OwnershipFlagsAreReadFromEachWeaponsKeyAndOnlyOneMeansOwned) {
    GameConfiguration::SetIntegerGameKeyValue("assault1", 1);
    // A value of 2 must not count as owned, so slot 3 stays false while slots 1 and 7 become true.
    GameConfiguration::SetIntegerGameKeyValue("sniper0", 2);
    GameConfiguration::SetIntegerGameKeyValue("pistol1", 1);
    Build();
    EXPECT_EQ(selector->HaveWeapons, (std::vector<bool>{false, true, false, false, false, false, false, true}));
}

TEST_F(WeaponSelector, AtTheFirstFrameThePrimaryIsPutAwayAndDrawnAgainAfterHalfASecond) {
    Build({"assault", 1, 0});
    world.Step(1.0f / 60);
    EXPECT_EQ(messages, Strings{"assault1:doRetract"});
    EXPECT_FALSE(selector->canswitch);
    // About 0.42 s have passed in total, still short of the half second; the next 0.15 s bring it
    // to about 0.57.
    world.StepSeconds(0.4f);
    EXPECT_FALSE(selector->canswitch);
    world.StepSeconds(0.15f);
    EXPECT_EQ(messages, (Strings{"assault1:doRetract", "assault1:doNormal"}));
    EXPECT_TRUE(selector->canswitch);
    EXPECT_EQ(Active(), Strings{"assault1"});
}

// ---- ammo and texts ------------------------------------------------------------------

TEST_F(WeaponSelector, TheAmmoTableStartsWithTwoEmptySlotsAndBothWeaponsReservesGoIntoSlotZero) {
    Build();
    EXPECT_EQ(selector->WeaponsAmmo, (std::vector<int>{0, 0}));
    // The first call fills slot 0 with 120 and the second adds 36 to it, giving 156.
    // UpdateCurrentWeaponAmmo below replaces the value instead of adding.
    selector->InitCurrentWeaponAmmo(120);
    selector->InitCurrentWeaponAmmo(36);
    EXPECT_EQ(selector->WeaponsAmmo, (std::vector<int>{156, 0}));
    selector->UpdateCurrentWeaponAmmo(80);
    EXPECT_EQ(selector->WeaponsAmmo, (std::vector<int>{80, 0}));
}

TEST_F(WeaponSelector, AnEmptyTableMadeByTheFirstDrawIsAsLongAsTheWeaponList) {
    Build();
    // Emptying the table makes the next call build it anew, now with one slot for each of the 3 +
    // 3 + 2 weapons instead of two.
    selector->WeaponsAmmo.clear();
    selector->InitCurrentWeaponAmmo(50);
    ASSERT_EQ(selector->WeaponsAmmo.size(), 8u);
    EXPECT_EQ(selector->WeaponsAmmo[0], 50);
}

TEST_F(WeaponSelector, TheAmmoTextShowsMagazineAndReserveAndNothingForAReserveOfMinusOne) {
    Build();
    selector->currentammo = 20;
    selector->WeaponsAmmo[0] = 80;
    world.Step(1.0f / 60);
    EXPECT_EQ(ammoText->text, "20 / 80");
    // A reserve of -1 blanks the whole text, magazine included. Zero is an ordinary value and must
    // show as "0 / 0", as checked below.
    selector->WeaponsAmmo[0] = -1;
    world.Step(1.0f / 60);
    EXPECT_EQ(ammoText->text, "");
    selector->WeaponsAmmo[0] = 0;
    selector->currentammo = 0;
    world.Step(1.0f / 60);
    EXPECT_EQ(ammoText->text, "0 / 0");
}

TEST_F(WeaponSelector, TheAmmoTextIsRewrittenOnlyWhenAValueChanged) {
    Build();
    selector->currentammo = 12;
    selector->WeaponsAmmo[0] = 30;
    world.Step(1.0f / 60);
    // A marker text: if the selector wrote its text every frame, the next step would overwrite it
    // even though no value changed.
    ammoText->text = "written elsewhere";
    world.Step(1.0f / 60);
    EXPECT_EQ(ammoText->text, "written elsewhere");
    selector->currentammo = 11;
    world.Step(1.0f / 60);
    EXPECT_EQ(ammoText->text, "11 / 30");
}

TEST_F(WeaponSelector, TheGrenadeTextFollowsTheCountWhichStartsAtTenEveryLevel) {
    Build();
    selector->grenade = 4;  // what a template might say; creation resets it
    // The changed selector goes away with its player, and the one built next must start at 10 and
    // not carry on from 4.
    world.DestroyImmediate(player);
    assault.clear();
    sniper.clear();
    pistols.clear();
    Build();
    world.Step(1.0f / 60);
    EXPECT_EQ(grenadeText->text, "10");
    selector->grenade = 3;
    world.Step(1.0f / 60);
    EXPECT_EQ(grenadeText->text, "3");
}

TEST_F(WeaponSelector, ShowAimSwitchesTheCrosshairAndIsReachableByName) {
    Build();
    selector->showAIM(false);
    EXPECT_FALSE(crosshair->activeSelf());
    EXPECT_TRUE(player->SendMessage("showAIM", true));
    EXPECT_TRUE(crosshair->activeSelf());
}

TEST_F(WeaponSelector, AnAmmoPickupForTheUsedSlotTellsTheWeaponInHandItsNewTotal) {
    Build({"assault", 0, 1});
    // Lets the opening draw finish, so that its messages do not mix with those of the pickup.
    Settle();
    selector->WeaponsAmmo[0] = 40;
    messages.clear();
    selector->PickAmmo(0, 25);
    // The weapon is sent the new total, 40 + 25 = 65, not the 25 that was picked up.
    EXPECT_EQ(selector->WeaponsAmmo[0], 65);
    EXPECT_EQ(messages, Strings{"assault0:pickAmmo"});
    EXPECT_EQ(assault[0]->GetComponent<WeaponProbe>()->ammo, 65);

    PressSwitch();
    Settle();
    messages.clear();
    // The pistol also draws on slot 0, so the pickup adds to the same reserve, 65 + 5 = 70, and
    // the message now goes to the pistol because it is in hand.
    selector->PickAmmo(0, 5);
    EXPECT_EQ(messages, Strings{"pistol1:pickAmmo"});
    EXPECT_EQ(pistols[1]->GetComponent<WeaponProbe>()->ammo, 70);
}

TEST_F(WeaponSelector, AnAmmoPickupForAnotherSlotOnlyFillsThatSlotAndABadSlotIsIgnored) {
    Build();
    Settle();
    messages.clear();
    // Slot 1 is not the one in use, so it is filled without telling any model.
    selector->PickAmmo(1, 10);
    EXPECT_EQ(selector->WeaponsAmmo, (std::vector<int>{0, 10}));
    EXPECT_TRUE(messages.empty());
    // Both numbers lie outside slots 0 and 1. They must leave the table as it is, and each must
    // log one line.
    selector->PickAmmo(9, 10);
    selector->PickAmmo(-1, 10);
    EXPECT_EQ(selector->WeaponsAmmo, (std::vector<int>{0, 10}));
    EXPECT_EQ(world.log().count("outside the 2 slots; ignored"), 2u);
}

// ---- the switch key ------------------------------------------------------------------

TEST_F(WeaponSelector, TheSwitchKeyTogglesBetweenThePrimaryAndThePistolWithASound) {
    Build({"assault", 2, 1});
    Settle();
    messages.clear();
    PressSwitch();
    // This exact log text marks an accepted press; the tests below count it or check that it is
    // missing.
    EXPECT_TRUE(world.log().contains("inmventory"));
    EXPECT_EQ(keySource->clip, click);
    EXPECT_TRUE(keySource->isPlaying());
    // Directly after the press only the old weapon has been told to go away. The pistol is drawn
    // half a second later, and canswitch stays false until then.
    EXPECT_EQ(messages, Strings{"assault2:doRetract"});
    EXPECT_FALSE(selector->canswitch);
    Settle();
    EXPECT_EQ(messages, (Strings{"assault2:doRetract", "pistol1:doNormal"}));
    EXPECT_EQ(Active(), Strings{"pistol1"});
    EXPECT_EQ(selector->weaponIndex, 1);
    EXPECT_EQ(selector->previousWeapon, 0);

    PressSwitch();
    Settle();
    EXPECT_EQ(Active(), Strings{"assault2"});
    EXPECT_EQ(selector->weaponIndex, 0);
    EXPECT_EQ(selector->previousWeapon, 1);
}

TEST_F(WeaponSelector, TheSwitchKeyDoesNothingWhileReloadingSwitchingOrOnALadder) {
    Build();
    Settle();
    const struct {
        const char* why;
        bool canswitch;
        bool onLadder;
    } table[] = {{"reloading", false, false}, {"on a ladder", true, true}};
    for (const auto& row : table) {
        selector->canswitch = row.canswitch;
        body->climbladder = row.onLadder;
        // Silences the source first, so that a sound found below could only come from this press.
        keySource->Stop();
        // Only log lines written after the mark are searched, since the log keeps earlier entries.
        const std::size_t mark = world.log().mark();
        PressSwitch();
        EXPECT_FALSE(world.log().contains("inmventory", mark)) << row.why;
        EXPECT_FALSE(keySource->isPlaying()) << row.why;
        EXPECT_EQ(selector->weaponIndex, 0) << row.why;
    }
    body->climbladder = false;
    selector->canswitch = true;
    // This press is accepted and starts a switch. The next one falls inside the half second and
    // must be ignored, so the new mark and the Stop come between the two.
    PressSwitch();  // a switch in progress
    keySource->Stop();
    const std::size_t mark = world.log().mark();
    PressSwitch();
    EXPECT_FALSE(world.log().contains("inmventory", mark));
    EXPECT_FALSE(keySource->isPlaying());
    Settle();
    // The first switch still completes; an accepted second press would not have left the pistol in
    // hand undisturbed.
    EXPECT_EQ(Active(), Strings{"pistol0"});
}

TEST_F(WeaponSelector, HoldingTheSwitchKeySwitchesOnce) {
    Build();
    Settle();
    world.input().SetKey(engine::KeyCode::LeftBracket, true);
    // 1.5 s is long enough for three switches, so one log entry and the pistol in hand show that
    // only the moment of pressing counts.
    world.StepSeconds(1.5f);
    EXPECT_EQ(world.log().count("inmventory"), 1u);
    EXPECT_EQ(Active(), Strings{"pistol0"});
}

TEST_F(WeaponSelector, ThePickupSoundPlaysOnceOnItsOwnSource) {
    Build();
    selector->playSwithSound();
    EXPECT_TRUE(pickupSource->isPlaying());
    EXPECT_FALSE(keySource->isPlaying());
    EXPECT_EQ(pickupSource->clip, nullptr) << "a one-shot leaves the source's clip alone";
}

}  // namespace
}  // namespace game::test
