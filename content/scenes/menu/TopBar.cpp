/*
 * Builds the bar along the top of the menu: the profile panel on the left, the two balance pills
 * and the quit button on the right. BuildTopBar creates the widgets first, then hands pointers to
 * them to a UITopBar component, and finally records the bar and the profile panel in the manager.
 * ProfileIconSprite also serves the profile screen, so an icon index means the same picture in
 * both places.
 */
#include "content/scenes/menu/MenuScreens.h"

#include <array>
#include <string>

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/menu/MenuScreen.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menu/UIManager.h"
#include "game/menu/UITopBar.h"

namespace content::menu {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::World;

// Makes sure the sprite for an icon index exists and returns its name. The pointer refers to a
// string literal, so callers may keep it for as long as they like.
const char* ProfileIconSprite(World& world, int index) {
    // The three tables are parallel and need one entry for each icon. Raising kProfileIconCount
    // alone still compiles, but the added names and glyphs would be null pointers.
    static const std::array<const char*, kProfileIconCount> names = {
        "menu/profile/0", "menu/profile/1", "menu/profile/2", "menu/profile/3", "menu/profile/4", "menu/profile/5"};
    static const std::array<const char*, kProfileIconCount> glyphs = {"Z", "X", "#", "*", "!", "?"};
    static const std::array<Color, kProfileIconCount> colors = {
        Color(0.78f, 0.22f, 0.18f, 1), Color(0.2f, 0.52f, 0.78f, 1), Color(0.26f, 0.6f, 0.3f, 1),
        Color(0.85f, 0.6f, 0.15f, 1),  Color(0.5f, 0.3f, 0.7f, 1),   Color(0.35f, 0.38f, 0.44f, 1)};
    // An index outside the range picks the nearest valid icon instead of reading past the tables:
    // -1 gives the first, and a too large one gives the last.
    const int i = std::clamp(index, 0, kProfileIconCount - 1);
    engine::SpriteDef def;
    def.name = names[i];
    def.shape = engine::SpriteShape::Circle;
    def.color = colors[i];
    def.borderWidth = 0.08f;
    def.borderColor = Color(0.92f, 0.92f, 0.95f, 1);
    def.glyph = glyphs[i];
    def.size = {128, 128};
    EnsureSprite(world, std::move(def));
    return names[i];
}

namespace {

/// A balance pill: coin badge, amount, and a "+" that opens the store.
engine::Button& BalancePill(World& world, GameObject& bar, const char* name, float right, Color coin, const char* glyph,
                            engine::Text*& outAmount) {
    engine::Button& pill = MakeButton(world, name, bar, {{1, 0.5f}, {right, 0}, {190, 52}}, "", palette::Choice, 20);
    // The pill's own label is not used; the amount sits beside the coin.
    if (auto* label = pill.transform().Find("Label")) label->gameObject().SetActive(false);
    engine::SpriteDef def;
    // The pill's name becomes part of the sprite name, as in "menu/coin/Cash", so pills with
    // different coins need different names.
    def.name = std::string("menu/coin/") + name;
    def.shape = engine::SpriteShape::Circle;
    def.color = coin;
    def.glyph = glyph;
    def.glyphColor = Color(0.15f, 0.1f, 0.05f, 1);
    def.size = {96, 96};
    MakeImage(world, "Coin", pill.gameObject(), {{0, 0.5f}, {6, 0}, {40, 40}}, Color::white(),
              EnsureSprite(world, std::move(def)).c_str())
        .raycastTarget = false;
    // The amount text is passed back through the reference parameter, since the return value is
    // already taken by the button. It starts at 52, just clear of the coin, which ends at 46.
    outAmount = &MakeText(world, "Amount", pill.gameObject(), {{0, 0.5f}, {52, 0}, {100, 40}}, "0", 23,
                          TextAnchor::MiddleLeft);
    MakeImage(world, "Plus", pill.gameObject(), {{1, 0.5f}, {-8, 0}, {30, 30}}, palette::Go,
              IconSprite(world, engine::SpriteIcon::Plus).c_str())
        .raycastTarget = false;
    return pill;
}

}  // namespace

game::UITopBar& BuildTopBar(World& world, GameObject& root, game::UIManager& manager) {
    GameObject& bar = world.CreateObject("TopBar", &root);
    // The anchors span the parent's full width, so a sizeDelta of 0 in x means exactly as wide as
    // the parent, while y is a plain height. The pivot on the top edge makes the bar hang down
    // from there.
    bar.AddComponent<engine::RectTransform>([](engine::RectTransform& t) {
        t.anchorMin = {0, 1};
        t.anchorMax = {1, 1};
        t.pivot = {0.5f, 1};
        t.sizeDelta = {0, kTopBarHeight};
    });
    bar.AddComponent<engine::Image>([](engine::Image& i) { i.color = Color(0.04f, 0.045f, 0.06f, 0.86f); });

    // The profile button panel: picture, name, level and its XP bar.
    GameObject& panel = MakeElement(world, "ProfileButton", bar, {{0, 0.5f}, {14, 0}, {400, 74}});
    engine::Button& profile = panel.AddComponent<engine::Button>();
    panel.AddComponent<engine::Image>([](engine::Image& i) {
        i.color = Color(1, 1, 1, 0.06f);
        i.sprite = engine::Sprite(sprites::Button);
    });
    engine::Image& picture = MakeImage(world, "Picture", panel, {{0, 0.5f}, {6, 0}, {64, 64}}, Color::white(),
                                       ProfileIconSprite(world, 0));
    // The picture lets the pointer through so that a press on it counts for the profile button
    // underneath.
    picture.raycastTarget = false;
    engine::Text& name = MakeText(world, "Name", panel, {{0, 1}, {80, -4}, {200, 30}}, "", 22, TextAnchor::MiddleLeft);
    engine::Text& level = MakeText(world, "Level", panel, {{1, 1}, {-10, -4}, {110, 30}}, "Level 1", 19,
                                   TextAnchor::MiddleRight, palette::Bonus);
    engine::Slider& xp = MakeProgressSlider(world, "XP", panel, {{0, 0}, {80, 14}, {300, 14}}, palette::Go);
    engine::Text& currentXP = MakeText(world, "CurrentXP", panel, {{0, 0}, {80, 28}, {150, 18}}, "0", 14,
                                       TextAnchor::MiddleLeft, palette::MutedText);
    engine::Text& maxXP = MakeText(world, "MaxXP", panel, {{1, 0}, {-20, 28}, {150, 18}}, "", 14,
                                   TextAnchor::MiddleRight, palette::MutedText);

    engine::Text* cash = nullptr;
    engine::Text* gold = nullptr;
    // Positions are counted from the bar's right edge. The quit button covers 14 to 70, the gold
    // pill 84 to 274 and the cash pill 286 to 476, so widening one means shifting those to its
    // left.
    engine::Button& cashPill = BalancePill(world, bar, "Cash", -286, Color(0.4f, 0.78f, 0.36f, 1), "$", cash);
    engine::Button& goldPill = BalancePill(world, bar, "Gold", -84, Color(0.95f, 0.75f, 0.2f, 1), "G", gold);
    engine::Button& quit = MakeButton(world, "TopBack", bar, {{1, 0.5f}, {-14, 0}, {56, 52}}, "", palette::Accent);
    MakeImage(world, "Icon", quit.gameObject(), {{0.5f, 0.5f}, {}, {34, 34}}, palette::Text,
              IconSprite(world, engine::SpriteIcon::Cross).c_str())
        .raycastTarget = false;

    std::vector<engine::Sprite> pictures;
    pictures.reserve(kProfileIconCount);
    // The list is filled in index order, so position i holds the same picture that the profile
    // screen offers as icon i.
    for (int i = 0; i < kProfileIconCount; ++i) pictures.emplace_back(ProfileIconSprite(world, i));
    game::UITopBar& topBar = bar.AddComponent<game::UITopBar>([&](game::UITopBar& t) {
        t.btn_UserProfile = &profile;
        t.btn_Cash = &cashPill;
        t.btn_Gold = &goldPill;
        t.img_ProfilePic = &picture;
        t.txt_UserName = &name;
        t.txt_UserLevelValue = &level;
        t.scroll_bar = &xp;
        t.txt_currentXP = &currentXP;
        t.txt_maxXP = &maxXP;
        t.txt_UserCashInHand = cash;
        t.txt_UserGoldInHand = gold;
        t.profilePics = pictures;
        // The profile is read from the manager at this point, so the manager's playerProf has to
        // be set before the bar is built.
        t.profile = manager.playerProf;
    });
    // Leaving goes through UITopBar's method by name, so the component must sit on the bar object
    // and keep a method called OnBack.
    quit.onClick.AddPersistentListener({&bar, "OnBack", "UITopBar", {}});
    manager.pnl_Top = &bar;
    manager.pnl_UserProfile = &panel;
    return topBar;
}

}  // namespace content::menu
