/*
 * Adds the main screen's outbound parts: a row of six small buttons, the timed reward button and
 * the hidden starter pack offer. The widgets are built first, then wired in two directions: the
 * chest buttons and their labels go to the UIChestBoxScreen passed in, the other four buttons and
 * the offer to a new UIMain on the screen object. The chest screen must therefore exist before
 * this runs, and UIMain comes last because it stores pointers to what was built before it.
 */
#include "content/scenes/menu/MenuScreens.h"

#include "content/scenes/MenuWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/UIMain.h"
#include "game/rewards/UIChestBoxScreen.h"

namespace content::menu {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::World;

namespace {

// Reaches the text through a direct child named "Label". Neither the child nor its Text is checked
// for null, so pass only buttons that have both.
engine::Text& LabelOf(engine::Button& button) {
    return *button.gameObject().transform().Find("Label")->gameObject().GetComponent<engine::Text>();
}

// StarterPack        inactive until offered: veil, card, "Watch video" -> UIMain.OnclickStarterPack
GameObject& StarterPack(World& world, GameObject& root, GameObject& mainScreen) {
    GameObject& pack = MakeFullScreen(world, "StarterPack", root);
    pack.AddComponent<engine::Image>([](engine::Image& i) { i.color = Color(0.0f, 0.0f, 0.02f, 0.75f); });
    GameObject& card =
        MakeImage(world, "Card", pack, {kCentre, {}, {660, 380}}, palette::Panel, sprites::Panel).gameObject();
    GameObject& header = MakeImage(world, "Header", card, {{0.5f, 1}, {0, -14}, {620, 70}}, palette::Bonus,
                                   sprites::Button)
                             .gameObject();
    MakeText(world, "Title", header, {kCentre, {}, {580, 60}}, "STARTER PACK", 34);
    MakeText(world, "Offer", card, {{0.5f, 1}, {0, -110}, {600, 50}}, "5000 cash + 25 gold", 36,
             TextAnchor::MiddleCenter, palette::Bonus);
    MakeText(world, "Terms", card, {{0.5f, 1}, {0, -164}, {600, 60}}, "Yours for watching one short video.", 22,
             TextAnchor::MiddleCenter, palette::MutedText);
    engine::Button& watch = MakeWideIconButton(world, "Watch", card, {{0.5f, 0}, {-130, 34}, {300, 72}}, "Watch video",
                                               IconSprite(world, engine::SpriteIcon::Play), palette::Go, 24);
    // The target is given by method and component name, which the compiler can't check, so a
    // rename in UIMain has to be repeated here. UIMain is not yet on mainScreen at this point;
    // BuildMainScreenActions adds it after the pack is built.
    watch.onClick.AddPersistentListener({&mainScreen, "OnclickStarterPack", "UIMain", {}});
    engine::Button& later = MakeButton(world, "NoThanks", card, {{0.5f, 0}, {170, 34}, {200, 72}}, "No thanks",
                                       palette::Choice, 22);
    // The listener can outlive the pack, so it holds a handle and tests it before use instead of
    // keeping a reference.
    engine::Handle<GameObject> packHandle(&pack);
    later.onClick.AddListener([packHandle] {
        if (packHandle) packHandle->SetActive(false);
    });
    pack.SetActive(false);
    return pack;
}
}  // namespace

// Actions            row on the main screen: chests, daily bonus, rate us, more games, privacy, exit
// TimedReward        the free cash on a countdown (TimedRewardButton.cpp)
void BuildMainScreenActions(World& world, GameObject& root, GameObject& mainBody, game::UIChestBoxScreen& chests) {
    GameObject& body = mainBody;
    // UIMain belongs on the screen object, one level above the body. The parent is dereferenced
    // unchecked, so mainBody must be a child of its screen, as MakeScreen makes it.
    GameObject& mainScreen = mainBody.transform().parent()->gameObject();
    // Six buttons of 66 with five gaps of 8 take 436 of the 440 units, so a seventh needs a wider
    // row.
    GameObject& row = MakeElement(world, "Actions", body, {{1, 1}, {-40, -404}, {440, 76}});
    row.AddComponent<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& g) {
        g.spacing = 8;
        g.childAlignment = TextAnchor::MiddleCenter;
    });
    // The position passed here is a placeholder: the layout group places the buttons, in the order
    // of the calls below.
    auto action = [&](const char* name, const char* label, const std::string& icon, Color color) -> engine::Button& {
        return MakeIconButton(world, name, row, {kCentre, {}, {66, 76}}, label, icon, color, 13);
    };
    engine::Button& silver = action("SilverChest", "x0", GlyphSprite(world, "S"), Color(0.5f, 0.53f, 0.58f, 1));
    engine::Button& golden = action("GoldenChest", "x0", GlyphSprite(world, "G"), palette::Bonus);
    engine::Button& rate = action("RateUs", "Rate", IconSprite(world, engine::SpriteIcon::Star), palette::Choice);
    engine::Button& more = action("MoreGames", "Games", IconSprite(world, engine::SpriteIcon::Plus), palette::Choice);
    engine::Button& privacy = action("Privacy", "Privacy", IconSprite(world, engine::SpriteIcon::Lock),
                                     palette::Choice);
    engine::Button& exit = action("Exit", "Exit", IconSprite(world, engine::SpriteIcon::Cross), palette::Accent);
    chests.btn_SilverChest = &silver;
    chests.btn_GoldenChest = &golden;
    // The counts are shown on the buttons' own labels, which start as "x0", so the chest screen
    // gets the Text objects as well as the buttons.
    chests.txt_SilverChests = &LabelOf(silver);
    chests.txt_GoldenChests = &LabelOf(golden);

    BuildTimedRewardButton(world, body);

    // Parented to the canvas root rather than the body, so the veil covers the whole canvas and
    // not just the area under the top bar.
    GameObject& pack = StarterPack(world, root, mainScreen);
    mainScreen.AddComponent<game::UIMain>([&](game::UIMain& m) {
        m.starter_pack = &pack;
        m.btn_RateUs = &rate;
        m.btn_MoreGames = &more;
        m.btn_PrivacyPolicy = &privacy;
        m.btn_Exit = &exit;
    });
}

}  // namespace content::menu
