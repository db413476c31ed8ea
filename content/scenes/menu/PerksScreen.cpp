/*
 * Builds the perks screen: a grid of cards on the left and a detail panel with price and upgrade
 * button on the right. The cards, their titles and their level texts are collected in perk order,
 * so the perk number is the index into each list. An UpgradesPanel on the body receives the
 * widgets and the data, and a click on a card passes that card's number to it. The listeners are
 * added last because they need a handle to the finished panel.
 */
#include "content/scenes/menu/MenuScreens.h"

#include <array>
#include <string>

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/menu/MenuScreen.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PerkKeys.h"
#include "game/economy/UpgradesPanel.h"

namespace content::menu {

using engine::GameObject;
using engine::TextAnchor;
using engine::World;

namespace {

// A card shows either a glyph or an icon. Entries that have a glyph set the icon to None, and the
// others leave the glyph null.
struct PerkCard {
    const char* title;
    engine::SpriteIcon icon;
    const char* glyph;
};

// By perk number; the glyphs stand for what the icon set has no picture of.
constexpr std::array<PerkCard, game::kPerkCount> kCards = {{
    {"Sharpshooter", engine::SpriteIcon::None, "HS"},
    {"Rocketeer", engine::SpriteIcon::ArrowUp, nullptr},
    {"Hollow Points", engine::SpriteIcon::None, "DMG"},
    {"Vitality", engine::SpriteIcon::Plus, nullptr},
    {"Invincible", engine::SpriteIcon::Star, nullptr},
    {"Shield", engine::SpriteIcon::Check, nullptr},
    {"Ammo Bag", engine::SpriteIcon::None, "AMO"},
    {"Kevlar Vest", engine::SpriteIcon::Lock, nullptr},
}};

// Entry L: the price of going from level L to L + 1; five levels per perk.
const std::vector<int> kPerkPrices = {250, 600, 1200, 2200, 4000};

// The glyph wins when there is one; the icon is looked at only when it is null.
std::string CardIcon(World& world, const PerkCard& card) {
    return card.glyph ? GlyphSprite(world, card.glyph) : IconSprite(world, card.icon);
}

}  // namespace

engine::GameObject& BuildPerksScreen(engine::World& world, engine::GameObject& root) {
    ScreenParts parts = MakeScreen(world, root, game::UIScreenType::Perks, "PERKS");
    GameObject& body = *parts.body;

    GameObject& grid = MakeElement(world, "Cards", body, {{0.5f, 0.5f}, {-250, 0}, {700, 480}});
    std::vector<std::string> titles;
    std::vector<engine::Handle<engine::Text>> levels;
    std::vector<engine::Button*> cards;
    for (int perk = 0; perk < game::kPerkCount; ++perk) {
        const PerkCard& card = kCards[perk];
        // The title must not be null, since a std::string is made from it. If kPerkCount grows,
        // kCards needs a new row, or the missing entry is zero-filled and has a null title.
        titles.emplace_back(card.title);
        // Four columns, 175 apart and centred on 0: -262.5, -87.5, 87.5, 262.5. Cards are 160
        // wide, which leaves gaps of 15. Perk 5 has 5 % 4 = 1 and lands at x -87.5 in the lower
        // row.
        const float x = -262.5f + 175.0f * static_cast<float>(perk % 4);
        // There are just two rows. A ninth perk would get the place of perk 4, so more perks need
        // a new layout.
        const float y = perk < 4 ? 118.0f : -118.0f;
        engine::Button& button = MakeIconButton(world, "Perk" + std::to_string(perk), grid,
                                                {{0.5f, 0.5f}, {x, y}, {160, 220}}, card.title, CardIcon(world, card),
                                                palette::Choice, 18);
        // Appended once per perk, so levels[perk] is the text on that perk's card; "Lv.0" is what
        // it shows until updated.
        levels.emplace_back(&MakeText(world, "Level", button.gameObject(), {{0.5f, 1}, {0, -10}, {150, 30}}, "Lv.0", 18,
                                      TextAnchor::MiddleCenter, palette::Bonus));
        // Kept because the click listeners can't be added until the panel exists, after this loop.
        cards.push_back(&button);
    }

    GameObject& detail = MakeImage(world, "Detail", body, {{1, 0.5f}, {-40, 0}, {470, 480}}, palette::Panel,
                                   sprites::Panel)
                             .gameObject();
    // The title, description and price start empty; the panel gets pointers to them below.
    engine::Text& title = MakeText(world, "Title", detail, {{0.5f, 1}, {0, -50}, {430, 50}}, "", 32);
    engine::Text& desc = MakeText(world, "Description", detail, {{0.5f, 1}, {0, -150}, {420, 120}}, "", 21,
                                  TextAnchor::MiddleCenter, palette::MutedText);
    MakeText(world, "PriceCaption", detail, {{0.5f, 0}, {0, 190}, {430, 30}}, "Price (more cash than this)", 17,
             TextAnchor::MiddleCenter, palette::MutedText);
    engine::Text& price = MakeText(world, "Price", detail, {{0.5f, 0}, {0, 150}, {430, 48}}, "", 34,
                                   TextAnchor::MiddleCenter, palette::Bonus);
    engine::Button& upgrade = MakeButton(world, "Upgrade", detail, {{0.5f, 0}, {0, 64}, {300, 70}}, "Upgrade",
                                         palette::Go, 26);

    auto& panel = body.AddComponent<game::UpgradesPanel>([&](game::UpgradesPanel& p) {
        p.Upgrade_btn = &upgrade;
        p.upgrade_cash = &price;
        p.titles = titles;
        // One price list serves every perk. A perk at level 2 costs entry 2, 1200, to raise to
        // level 3, and the list ends after the step from 4 to 5.
        p.prices = kPerkPrices;
        p.title_txt = &title;
        p.desc_txt = &desc;
        p.cardLevels = levels;
    });
    // The listeners stay on the buttons after this function returns, so they hold a handle and
    // check it before the call.
    const engine::Handle<game::UpgradesPanel> handle(&panel);
    // The perk number is captured by value, so each card keeps its own; a reference would point at
    // a loop variable that is gone by the time of the click.
    for (int perk = 0; perk < game::kPerkCount; ++perk)
        cards[perk]->onClick.AddListener([handle, perk] {
            if (handle) handle->onItemClick(perk);
        });
    return body;
}

}  // namespace content::menu
