/*
 * Builds the zombie upgrade screen: a stage with a drawn figure for each enemy type on one side,
 * and a column of upgrade panels on the other. Panels and figures are stored by the profile's
 * zombieIndex, and both vectors go to a ZombiePageUI on the body. The button listeners are
 * attached after that, since they call the page through a handle. Figures are put together from
 * flat rectangles using the same look data as the zombie templates.
 */
#include "content/scenes/menu/MenuScreens.h"

#include <string>

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/ZombieTemplates.h"
#include "content/scenes/menu/MenuScreen.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/Profiles.h"
#include "game/economy/ZombiePageUI.h"
#include "game/economy/ZombieUpgrade.h"

namespace content::menu {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::World;

namespace {

// Callers give the centre of a part, while the image is placed by its bottom edge, so half the
// height is taken off. A leg centred at leg / 2 thus ends up with its foot at 0.
void Part(World& world, const std::string& name, GameObject& parent, engine::Vector2 centre, engine::Vector2 size,
          Color color) {
    MakeImage(world, name, parent, {{0.5f, 0}, {centre.x, centre.y - size.y / 2}, size}, color, sprites::Button)
        .raycastTarget = false;
}

/// The type's zombie seen from the front, drawn from its template's look and proportions.
GameObject& Figure(World& world, GameObject& parent, game::EnemyType type) {
    const ZombieLook& look = LookOf(type);
    GameObject& figure = MakeElement(world, "Preview" + game::EnemyTypeName(type), parent,
                                     {{0.5f, 0}, {0, 20}, {300, 360}});
    const float unit = 300.0f / 1.6f;  // the brute, the tallest, fills the frame
    // Width is a share of the height, so a taller zombie also gets broader. A look with height 1.6
    // and width 1 gives 300 for both.
    const float h = unit * look.height, w = unit * look.height * look.width;
    // With h at 300 and a head factor of 1 this gives 138, 102 and 48. The head factor changes
    // only the head, which grows upward from the top of the torso.
    const float leg = h * 0.46f, torso = h * 0.34f, head = h * 0.16f * look.head;
    // An alpha of zero marks the head colour as not set, and the head then takes the skin colour.
    const Color headColor = look.headColor.a > 0 ? look.headColor : look.skin;
    // Later parts draw over earlier ones, so legs and arms come first and the torso hides their
    // joints. An arm's inner edge lies at 0.22 w and the torso's side at 0.23 w, which leaves no
    // gap.
    Part(world, "LegL", figure, {-w * 0.1f, leg / 2}, {w * 0.16f, leg}, look.pants);
    Part(world, "LegR", figure, {w * 0.1f, leg / 2}, {w * 0.16f, leg}, look.pants);
    Part(world, "ArmL", figure, {-w * 0.28f, leg + torso * 0.45f}, {w * 0.12f, torso * 0.95f}, look.skin);
    Part(world, "ArmR", figure, {w * 0.28f, leg + torso * 0.45f}, {w * 0.12f, torso * 0.95f}, look.skin);
    Part(world, "Torso", figure, {0, leg + torso / 2}, {w * 0.46f, torso}, look.shirt);
    Part(world, "Head", figure, {0, leg + torso + head / 2}, {head * 0.9f, head}, headColor);
    // Made after the head so that they show on it, one to each side of the middle and slightly
    // above half its height.
    for (float side : {-1.0f, 1.0f})
        Part(world, side < 0 ? "EyeL" : "EyeR", figure, {side * head * 0.2f, leg + torso + head * 0.55f},
             {head * 0.16f, head * 0.12f}, Color(0.9f, 0.15f, 0.1f, 1));
    return figure;
}

// Cards are 126 high and placed every 136, leaving 10 between them. Row 3 starts at 418 and ends
// at 544, so four rows fit the 560 of the column. The profile is kept by address and must outlive
// the panel.
game::ZombieUpgrade& Panel(World& world, GameObject& column, game::EnemyProfile& profile, int row) {
    GameObject& card = MakeImage(world, "Panel" + game::EnemyTypeName(profile.type), column,
                                 {{0.5f, 1}, {0, -10 - 136.0f * static_cast<float>(row)}, {440, 126}}, palette::Panel,
                                 sprites::Panel)
                           .gameObject();
    // Texts start at x 90 to leave the left side free for the "Show" button, which the screen
    // builder adds from 12 to 76.
    engine::Text& title = MakeText(world, "Title", card, {{0, 1}, {90, -12}, {150, 34}}, "", 24,
                                   TextAnchor::MiddleLeft);
    engine::Text& level = MakeText(world, "Level", card, {{0, 1}, {240, -12}, {80, 34}}, "", 22, TextAnchor::MiddleLeft,
                                   palette::Bonus);
    engine::Text& health = MakeText(world, "Health", card, {{0, 1}, {320, -12}, {110, 34}}, "", 17,
                                    TextAnchor::MiddleLeft, palette::MutedText);
    engine::Text& cash = MakeText(world, "Cash", card, {{0, 0}, {90, 44}, {76, 30}}, "", 19, TextAnchor::MiddleLeft);
    engine::Text& shards = MakeText(world, "Shards", card, {{0, 0}, {90, 12}, {76, 30}}, "", 17, TextAnchor::MiddleLeft,
                                    palette::MutedText);
    MakeText(world, "CashCaption", card, {{0, 0}, {170, 44}, {70, 30}}, "cash", 15, TextAnchor::MiddleLeft,
             palette::MutedText);
    MakeText(world, "ShardsCaption", card, {{0, 0}, {170, 12}, {70, 30}}, "shards", 15, TextAnchor::MiddleLeft,
             palette::MutedText);
    engine::Button& button = MakeButton(world, "Upgrade", card, {{1, 0}, {-14, 14}, {190, 52}}, "", palette::Go, 16);
    return card.AddComponent<game::ZombieUpgrade>([&](game::ZombieUpgrade& z) {
        z.enemyProfile = &profile;
        z.panelTitle = &title;
        z.levelText = &level;
        z.healthText = &health;
        z.requiredCashText = &cash;
        z.requiredShardsText = &shards;
        z.upgradeButton = &button;
        // Uses the button's own label, found by its child name, so the caption can be changed
        // later.
        z.buttonText = button.gameObject().transform().Find("Label")->gameObject().GetComponent<engine::Text>();
    });
}

}  // namespace

engine::GameObject& BuildZombieUpgradeScreen(engine::World& world, engine::GameObject& root) {
    ScreenParts parts = MakeScreen(world, root, game::UIScreenType::ZombieUpgrade, "ZOMBIES");
    GameObject& body = *parts.body;
    game::Profiles& profiles = game::Profiles::Get();

    GameObject& stage =
        MakeImage(world, "Stage", body, {{0, 0.5f}, {40, 0}, {560, 560}}, palette::Panel, sprites::Panel).gameObject();
    engine::Text& name = MakeText(world, "Name", stage, {{0.5f, 1}, {0, -20}, {520, 44}}, "", 30);
    engine::Text& desc = MakeText(world, "Description", stage, {{0.5f, 1}, {0, -70}, {510, 60}}, "", 18,
                                  TextAnchor::MiddleCenter, palette::MutedText);
    // Parent of the ground strip and all figures. The strip is made first and covers 14 to 30, so
    // the figures, whose feet are at 20, stand in front of it.
    GameObject& floor = MakeElement(world, "Floor", stage, {{0.5f, 0}, {0, 30}, {480, 400}});
    MakeImage(world, "Ground", floor, {{0.5f, 0}, {0, 14}, {360, 16}}, palette::Track, sprites::Bar).raycastTarget =
        false;

    GameObject& column = MakeElement(world, "Panels", body, {{1, 0.5f}, {-40, 20}, {460, 560}});
    engine::Text& balances = MakeText(world, "Balances", body, {{1, 0}, {-40, 14}, {460, 34}}, "", 20,
                                      TextAnchor::MiddleCenter, palette::Bonus);

    // Sized up front and filled by zombieIndex, not by loop order; a slot that no type claims
    // keeps an empty handle.
    std::vector<engine::Handle<game::ZombieUpgrade>> panels(game::kEnemyTypes.size());
    std::vector<engine::Handle<GameObject>> previews(game::kEnemyTypes.size());
    // Counts only the panels really made, so a skipped type leaves no hole in the column.
    int row = 0;
    for (game::EnemyType type : game::kEnemyTypes) {
        game::EnemyProfile& profile = profiles.enemy(type);
        // The cast turns a negative index into a huge number, so the single comparison below
        // refuses it as well as one that is too large. Two types must not share an index, or the
        // later would take over the slot of the earlier.
        const auto index = static_cast<std::size_t>(profile.zombieIndex);
        if (index >= panels.size()) continue;
        game::ZombieUpgrade& panel = Panel(world, column, profile, row++);
        panels[index] = &panel;
        previews[index] = &Figure(world, floor, type);
        // Tapping a panel shows its zombie.
        MakeButton(world, "Show", panel.gameObject(), {{0, 0.5f}, {12, 0}, {64, 100}}, "View", palette::Choice, 15);
    }

    // Added once both vectors are full, as it takes them over by assignment and would not see
    // entries put in afterwards.
    auto& page = body.AddComponent<game::ZombiePageUI>([&](game::ZombiePageUI& p) {
        p.startProfile = &profiles.enemy(game::EnemyType::Regular);
        p.zombieName = &name;
        p.zombieDescription = &desc;
        p.shardsText = &balances;
        p.zombieUpgrades = panels;
        p.zombiePreviews = previews;
    });
    // Listeners hold this handle instead of a reference, so a click after the page is gone does
    // nothing.
    const engine::Handle<game::ZombiePageUI> handle(&page);
    for (game::EnemyType type : game::kEnemyTypes) {
        game::ZombieUpgrade* panel = panels[static_cast<std::size_t>(profiles.enemy(type).zombieIndex)].get();
        if (!panel) continue;
        const int value = static_cast<int>(type);
        // UpgradeZombie takes no type, so the panel's own type has to be selected first; without
        // that call the upgrade would go to whichever zombie was on show.
        panel->upgradeButton->onClick.AddListener([handle, value] {
            if (!handle) return;
            handle->SelectZombieType(value);
            handle->UpgradeZombie();
        });
        // Looks the button up by the name given when it was made above; renaming one without the
        // other would leave the click without effect.
        if (engine::Transform* show = panel->gameObject().transform().Find("Show"))
            show->gameObject().GetComponent<engine::Button>()->onClick.AddListener([handle, value] {
                if (handle) handle->SelectZombieType(value);
            });
    }
    return body;
}

}  // namespace content::menu
