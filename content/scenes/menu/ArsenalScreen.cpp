/*
 * Builds the weapon shop page: category tabs on top, room for weapon lists on the left, and a
 * detail panel with stat bars, upgrade pips and two buttons on the right. The widgets are then
 * bound to a store manager on the page body. Tabs, lists and weapon tiles are not made during the
 * build; the manager receives three factories for them, which hold the world by reference. The
 * weapon catalogue is used twice, first to make a silhouette per weapon and then moved into the
 * manager, so those two steps must keep their order.
 */
#include "content/scenes/menu/MenuScreens.h"

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/menu/ArsenalCatalogue.h"
#include "content/scenes/menu/FillLayer.h"
#include "content/scenes/menu/MenuScreen.h"
#include "content/scenes/menu/ScrollingList.h"
#include "content/scenes/menu/ShopSprites.h"
#include "content/scenes/menu/WeaponSilhouette.h"
#include "engine/core/World.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/menu/WeaponStoreManager.h"

namespace content::menu {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::World;

constexpr engine::Color kNextUpgrade{0.45f, 0.85f, 0.5f, 0.55f};
// Number of pips in the detail panel. It has to match the four steps the catalogue builds per
// weapon; the two constants are separate, so change them together.
constexpr int kMaxSteps = 4;

// The button must have a child named "Label", as neither lookup is checked.
engine::Text* LabelOf(engine::Button& b) {
    return b.transform().Find("Label")->gameObject().GetComponent<engine::Text>();
}

/// A price: a coin and an amount, on `parent` at `place`.
GameObject& PricePanel(World& world, GameObject& parent, const Place& place, engine::Image*& coin,
                       engine::Text*& amount) {
    // The coin takes the first 30 units and the amount starts at 36 with the remaining width, so a
    // panel 100 wide leaves 64 for the number. `coin` and `amount` are outputs, both set before
    // the return.
    GameObject& panel = MakeElement(world, "Price", parent, place);
    coin = &MakeImage(world, "Coin", panel, {{0, 0.5f}, {0, 0}, {30, 30}}, engine::Color::white());
    // Keeps the coin out of hit tests, so the button it lies on gets the pointer.
    coin->raycastTarget = false;
    amount = &MakeText(world, "Amount", panel, {{0, 0.5f}, {36, 0}, {place.size.x - 36, 30}}, "", 21,
                       TextAnchor::MiddleLeft);
    return panel;
}

// The item gets both tab sprites so it can switch between the selected and unselected look. The
// button's white tint leaves the sprites' own colours unchanged.
game::CategoryItem& CategoryButton(World& world, GameObject& parent) {
    engine::Button& b = MakeButton(world, "Category", parent, {{0, 0.5f}, {}, {190, 52}}, "", engine::Color::white(),
                                   22);
    return b.gameObject().AddComponent<game::CategoryItem>([&](game::CategoryItem& c) {
        c.btn_Category = &b;
        c.txt_CategoryName = LabelOf(b);
        c.spr_Selected = engine::Sprite(TabSprite(world, true));
        c.spr_UnSelected = engine::Sprite(TabSprite(world, false));
    });
}

// The whole tile is a button with a second, smaller select button inside it. From `weapon` just
// the name is used, for the object and the silhouette; the visible texts stay blank for the item
// to fill.
game::WeaponItem& WeaponTile(World& world, GameObject& content, const game::WeaponAttributes& weapon) {
    engine::Button& b = MakeButton(world, weapon.weaponName, content, {{0, 1}, {}, {430, 112}}, "", palette::Panel);
    // The tile shows its name in a text of its own beside the picture, so the label that comes
    // with the button is switched off.
    b.transform().Find("Label")->gameObject().SetActive(false);
    GameObject& tile = b.gameObject();
    MakeWeaponSilhouette(world, "Picture", tile, {{0, 0.5f}, {14, 0}, {150, 60}}, weapon.weaponName);
    auto& name = MakeText(world, "Name", tile, {{0, 1}, {176, -10}, {240, 36}}, "", 24, TextAnchor::MiddleLeft);
    engine::Button& select = MakeButton(world, "Select", tile, {{1, 0}, {-12, 12}, {200, 48}}, "", palette::Choice, 21);
    // PricePanel fills these two pointers, so it has to run before they are bound to the item
    // below.
    engine::Image* coin = nullptr;
    engine::Text* price = nullptr;
    GameObject& pricePanel = PricePanel(world, select.gameObject(), {{1, 0.5f}, {-8, 0}, {100, 34}}, coin, price);
    return tile.AddComponent<game::WeaponItem>([&](game::WeaponItem& w) {
        w.txt_Name = &name;
        w.btn_Weapon = &b;
        w.btn_SelectWeapon = &select;
        w.txt_SelectWeapon = LabelOf(select);
        w.pnl_WeaponPrice = &pricePanel;
        w.txt_WeaponPrice = price;
        w.img_PriceIcon = coin;
    });
}

// Non-owning pointers to the parts of a stat row that change later; its label and track are fixed
// and not kept.
struct StatRow {
    engine::Image* current = nullptr;
    engine::Image* next = nullptr;
    engine::Text* value = nullptr;
};

// The next-upgrade bar sits under the current one, so its lighter end shows what a step adds.
StatRow MakeStatRow(World& world, GameObject& panel, const char* label, float y, engine::Color color) {
    GameObject& row = MakeElement(world, label, panel, {{0, 1}, {24, y}, {720, 40}});
    MakeText(world, "Label", row, {{0, 0.5f}, {0, 0}, {130, 36}}, label, 22, TextAnchor::MiddleLeft,
             palette::MutedText);
    // The bar spans 140 to 600 and the value 620 to 720, which uses the row's full width of 720.
    engine::Image& track = MakeImage(world, "Bar", row, {{0, 0.5f}, {140, 0}, {460, 22}}, palette::Track, sprites::Bar);
    StatRow r;
    // Siblings draw in creation order, so Next has to be made before Current. The other way round,
    // the half-transparent layer would cover the current bar.
    r.next = &MakeFillLayer(world, "Next", track.gameObject(), kNextUpgrade);
    r.current = &MakeFillLayer(world, "Current", track.gameObject(), color);
    r.value = &MakeText(world, "Value", row, {{0, 0.5f}, {620, 0}, {100, 36}}, "", 24, TextAnchor::MiddleLeft);
    return r;
}

}  // namespace

engine::GameObject& BuildArsenalScreen(engine::World& world, engine::GameObject& root) {
    ScreenParts parts = MakeScreen(world, root, game::UIScreenType::Arsenal, "ARSENAL");
    GameObject& body = *parts.body;
    GameObject& tabs = MakeElement(world, "Categories", body, {{0, 1}, {24, -8}, {620, 56}});
    // Three tabs of 190 with two gaps of 12 take 594 of the 620 available, so a fourth category
    // would not fit.
    tabs.AddComponent<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& g) { g.spacing = 12; });
    GameObject& showcases = MakeElement(world, "Showcases", body, {{0, 0}, {16, 14}, {450, 476}});

    GameObject& panel =
        MakeImage(world, "Weapon", body, {{1, 0}, {-24, 14}, {770, 476}}, palette::Panel, sprites::Panel).gameObject();
    auto& name = MakeText(world, "Name", panel, {{0, 1}, {24, -14}, {500, 48}}, "", 34, TextAnchor::MiddleLeft);
    GameObject& models = MakeElement(world, "Models", panel, {{0.5f, 1}, {0, -60}, {420, 140}});
    // The three rows are 44 apart and 40 high, which leaves a gap of 4 between them.
    StatRow damage = MakeStatRow(world, panel, "Damage", -214, palette::Accent);
    StatRow clip = MakeStatRow(world, panel, "Clip", -258, palette::Bonus);
    StatRow range = MakeStatRow(world, panel, "Range", -302, engine::Color(0.35f, 0.6f, 0.95f, 1));

    GameObject& steps = MakeElement(world, "Steps", panel, {{0, 1}, {24, -350}, {720, 36}});
    auto& stepsText = MakeText(world, "Count", steps, {{0, 0.5f}, {0, 0}, {200, 34}}, "", 21, TextAnchor::MiddleLeft,
                               palette::MutedText);
    std::vector<engine::Handle<engine::Image>> pips;
    for (int i = 0; i < kMaxSteps; ++i) {
        // Pips start at 210, 274, 338 and 402; at 54 wide they leave gaps of 10 and end at 456,
        // inside the 720 wide strip.
        engine::Image& pip = MakeImage(world, "Step" + std::to_string(i + 1), steps,
                                       {{0, 0.5f}, {210 + 64.0f * i, 0}, {54, 18}}, palette::Track, sprites::Bar);
        // The dark track stays as the unlit pip. The list keeps just the lit layer on top of it,
        // in step order from left to right.
        pips.emplace_back(&MakeFillLayer(world, "Lit", pip.gameObject(), palette::Go));
    }

    engine::Button& select = MakeButton(world, "SelectWeapon", panel, {{0, 0}, {24, 20}, {300, 60}}, "", palette::Go,
                                        26);
    engine::Button& upgrade = MakeButton(world, "UpgradeWeapon", panel, {{1, 0}, {-24, 20}, {360, 60}}, "Upgrade",
                                         palette::Bonus, 26);
    // Moves the label to the left end, because the price takes the right one: its panel starts at
    // 360 - 12 - 130 = 218.
    LabelOf(upgrade)->alignment = TextAnchor::MiddleLeft;
    LabelOf(upgrade)->GetComponent<engine::RectTransform>()->anchoredPosition = {24, 0};
    engine::Image* upgradeCoin = nullptr;
    engine::Text* upgradePrice = nullptr;
    GameObject& upgradePanel = PricePanel(world, upgrade.gameObject(), {{1, 0.5f}, {-12, 0}, {130, 34}}, upgradeCoin,
                                          upgradePrice);

    // Not const, because the catalogue is moved into the manager further down.
    auto catalogue = ArsenalCatalogue();
    // All silhouettes share one spot in the models panel, so they overlap until the unwanted ones
    // are hidden. Each carries its weapon's name as object name, which is how one can be told from
    // another.
    for (const auto& category : catalogue)
        for (const auto& weapon : category.weapons)
            MakeWeaponSilhouette(world, weapon.weaponName, models, {{0.5f, 0.5f}, {}, {350, 140}}, weapon.weaponName);

    const std::string cash = CashCoinSprite(world), gold = GoldCoinSprite(world);
    body.AddComponent<game::WeaponStoreManager>([&](game::WeaponStoreManager& m) {
        m.spr_Cash = engine::Sprite(cash);
        m.spr_Gold = engine::Sprite(gold);
        // Leaves the local catalogue moved-from; anything that still needs the weapons has to come
        // before this line.
        m.weaponCategories = std::move(catalogue);
        // This factory and the next two are used after the build has returned, so they capture the
        // world and none of the locals.
        m.item_WeaponCategory = [&world](GameObject& parent) -> game::CategoryItem& {
            return CategoryButton(world, parent);
        };
        m.item_WeaponShowcase = [&world](GameObject& parent, const std::string& showcase) -> engine::ScrollRect& {
            // Same size as the showcase panel, so a list fills it completely and several lists lie
            // on top of each other.
            return MakeScrollingList(world, showcase, parent, {{0.5f, 0.5f}, {}, {450, 476}}, ListAxis::Column, 8);
        };
        m.item_Weapon = [&world](GameObject& content, const game::WeaponAttributes& weapon) -> game::WeaponItem& {
            return WeaponTile(world, content, weapon);
        };
        m.pnl_WeaponCategory = &tabs;
        m.pnl_WeaponShowcase = &showcases;
        m.txt_WeaponName = &name;
        m.pnl_WeaponModels = &models;
        // The `current` layers go to the Current bars and the `next` layers to the Upgrade bars.
        // All are plain Image pointers, so the compiler would not notice a mix-up.
        m.img_WeaponCurrentDamageBar = damage.current;
        m.img_WeaponCurrentClipBar = clip.current;
        m.img_WeaponCurrentRangeBar = range.current;
        m.img_WeaponUpgradeDamageBar = damage.next;
        m.img_WeaponUpgradeClipBar = clip.next;
        m.img_WeaponUpgradeRangeBar = range.next;
        m.txt_WeaponDamage = damage.value;
        m.txt_WeaponClip = clip.value;
        m.txt_WeaponRange = range.value;
        m.img_UpgradeSteps = pips;
        m.txt_UpgradeSteps = &stepsText;
        m.btn_SelectWeapon = &select;
        m.txt_SelectWeapon = LabelOf(select);
        m.btn_UpgradeWeapon = &upgrade;
        m.txt_UpgradeBtn = LabelOf(upgrade);
        m.pnl_UpgradePrice = &upgradePanel;
        m.txt_CurrentUpgradePrice = upgradePrice;
        m.img_CurrentUpgradePriceIcon = upgradeCoin;
    });
    return body;
}

}  // namespace content::menu
