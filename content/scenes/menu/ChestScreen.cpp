/*
 * Builds the overlay that presents a reward chest: a dark veil, a ribbon with the title, the chest
 * in front of a burst, the gift with its count, and two buttons. Parts made later draw over
 * earlier ones, so the creation order is also the layering. The chest and burst pictures are
 * sprites defined in code and looked up by name. At the end the widgets and the silver and golden
 * variants go to the screen component, which is returned to the caller.
 */
#include "content/scenes/menu/MenuScreens.h"

#include "content/scenes/MenuWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rewards/UIChestBoxScreen.h"

namespace content::menu {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::World;

namespace {
// Body colours of the two chest variants; rim and lock look the same on both.
constexpr Color kSilver{0.74f, 0.77f, 0.82f, 1};
constexpr Color kGolden{0.93f, 0.7f, 0.18f, 1};

/// A chest drawn by code: a rounded box of `color` with a dark rim and a lock mark.
std::string ChestSprite(World& world, const char* name, Color color) {
    // `name` identifies the sprite, so a name must go with one colour. "chest/silver" is requested
    // twice below, both times with kSilver.
    engine::SpriteDef def;
    def.name = name;
    def.shape = engine::SpriteShape::RoundedRect;
    def.cornerRadius = 0.18f;
    def.color = color;
    def.borderWidth = 0.1f;
    def.borderColor = Color(0.32f, 0.2f, 0.1f, 1);
    def.icon = engine::SpriteIcon::Lock;
    def.iconColor = Color(0.32f, 0.2f, 0.1f, 1);
    def.size = {256, 200};
    return EnsureSprite(world, std::move(def));
}

// A half-open look comes from the ring shape, and the alpha of 0.85 lets a little of the veil
// through.
std::string BurstSprite(World& world) {
    engine::SpriteDef def;
    def.name = "chest/burst";
    def.shape = engine::SpriteShape::Ring;
    def.ringThickness = 0.22f;
    def.color = Color(1, 0.86f, 0.4f, 0.85f);
    def.size = {256, 256};
    return EnsureSprite(world, std::move(def));
}
}  // namespace

// ChestScreen           over the screens, drawn only while a chest is presented
//   Background          full-screen veil (img_Background)
//   Ribbon / Title      the chest's name
//   StarBurst, Chest    the burst behind the chest, the chest (chestBox)
//   Gift, CountBg       the gift's picture and the card behind its count
//   Count               the counting number
//   TapToOpen, Collect  the two buttons
game::UIChestBoxScreen& BuildChestScreen(World& world, GameObject& root) {
    GameObject& screen = MakeFullScreen(world, "ChestScreen", root);
    // The veil sits on the screen object itself, so its children draw over it. Its raycastTarget
    // is left alone, while the decorative images below switch theirs off so that they do not catch
    // the pointer.
    engine::Image& veil = screen.AddComponent<engine::Image>(
        [](engine::Image& i) { i.color = Color(0.02f, 0.02f, 0.04f, 0.9f); });
    engine::Image& ribbon = MakeImage(world, "Ribbon", screen, {{0.5f, 1}, {0, -104}, {620, 84}}, palette::Accent,
                                      sprites::Button);
    ribbon.raycastTarget = false;
    // One star sprite serves the title mark and both chest title sprites. The string has to stay
    // alive while c_str() is in use.
    const std::string star = IconSprite(world, engine::SpriteIcon::Star);
    engine::Image& titleMark = MakeImage(world, "TitleMark", ribbon.gameObject(), {{0, 0.5f}, {40, 0}, {52, 52}},
                                         Color::white(), star.c_str());
    titleMark.raycastTarget = false;
    engine::Text& title = MakeText(world, "Title", ribbon.gameObject(), {kCentre, {}, {560, 70}}, "", 38);
    // Shares its centre with the chest but is larger, 360 against 260 x 204, so it shows around
    // the edges. It has to be made before the chest to lie behind it.
    engine::Image& burst = MakeImage(world, "StarBurst", screen, {kCentre, {0, -10}, {360, 360}}, Color::white(),
                                     BurstSprite(world).c_str());
    burst.raycastTarget = false;
    // Starts as the silver chest. The widget has nearly the proportions of the 256 x 200 sprite,
    // so the picture is hardly stretched.
    engine::Image& chest = MakeImage(world, "Chest", screen, {kCentre, {0, -10}, {260, 204}}, Color::white(),
                                     ChestSprite(world, "chest/silver", kSilver).c_str());
    chest.raycastTarget = false;
    // The card spans -150 to 150 and is made first to lie behind its contents. The gift covers
    // -140 to -80 and the count -80 to 120, so the two meet without overlapping.
    engine::Image& countBg = MakeImage(world, "CountBg", screen, {kCentre, {0, -168}, {300, 70}}, palette::Panel,
                                       sprites::Button);
    countBg.raycastTarget = false;
    engine::Image& gift = MakeImage(world, "Gift", screen, {kCentre, {-110, -168}, {60, 60}}, Color::white());
    gift.raycastTarget = false;
    engine::Text& count = MakeText(world, "Count", screen, {kCentre, {20, -168}, {200, 60}}, "0", 40,
                                   TextAnchor::MiddleCenter, palette::Text);
    // Both buttons have the same place and size, and Collect is made later, so it covers this one
    // while both are active. They are meant to be shown in turn.
    engine::Button& tap = MakeButton(world, "TapToOpen", screen, {{0.5f, 0}, {0, 60}, {320, 76}}, "TAP TO OPEN",
                                     palette::Go, 28);
    engine::Button& collect = MakeButton(world, "Collect", screen, {{0.5f, 0}, {0, 60}, {320, 76}}, "COLLECT",
                                         palette::Go, 28);

    // The initialiser captures the local widgets by reference, so it must run before this function
    // returns.
    return screen.AddComponent<game::UIChestBoxScreen>([&](game::UIChestBoxScreen& s) {
        s.chestBox = &chest.gameObject();
        s.img_ChestBox = &chest;
        s.img_Background = &veil;
        s.img_Ribbon = &ribbon;
        s.img_Tittle = &titleMark;
        s.txt_Tittle = &title;
        s.img_StarBurst = &burst;
        s.img_gift = &gift;
        s.img_BgCount = &countBg;
        s.txt_RewardCount = &count;
        s.btn_TapToOpenBox = &tap;
        s.btn_CollectReward = &collect;
        s.spr_SilverChest = engine::Sprite(ChestSprite(world, "chest/silver", kSilver));
        s.spr_GoldenChest = engine::Sprite(ChestSprite(world, "chest/golden", kGolden));
        // Silver and golden chests share the star here, and cash and gold share the button
        // background below. The component has separate fields, so either can get its own picture
        // without other changes.
        s.spr_SilverChestTittle = engine::Sprite(star);
        s.spr_GoldenChestTittle = engine::Sprite(star);
        s.spr_Cash = engine::Sprite(GlyphSprite(world, "$"));
        s.spr_Gold = engine::Sprite(GlyphSprite(world, "G"));
        s.spr_CashBg = engine::Sprite(sprites::Button);
        s.spr_GoldBg = engine::Sprite(sprites::Button);
    });
}

}  // namespace content::menu
