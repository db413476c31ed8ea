/*
 * Builds the weapon selection screen under a given body and wires it into one NewWeaponSelection
 * component. The helpers each make one piece (tabs, a card, a category, a stat row, a price chip)
 * and return pointers or handles to the parts that change later. BuildWeaponSelectionPanel gathers
 * these in vectors matched by index, by category or by stat, and adds the component once all the
 * widgets exist. Weapon data is read from game::Profiles, and the cards keep pointers into it. A
 * last child object carries the profile the screen opens on.
 */
#include "content/scenes/menu/WeaponSelectionPanel.h"

#include <string>
#include <vector>

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/menu/FillLayer.h"
#include "content/scenes/menu/ScrollingList.h"
#include "content/scenes/menu/ShopSprites.h"
#include "content/scenes/menu/WeaponSilhouette.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/economy/Profiles.h"
#include "game/economy/WeaponEquip.h"
#include "game/menu/NewWeaponSelection.h"
#include "game/menu/WeaponCardScript.h"
#include "game/menu/WeaponSelectionStart.h"

namespace content::menu {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::World;

// The order must match `kinds` in BuildWeaponSelectionPanel, because both are read with the same
// index. Each entry is a tab's caption and object name, the name of its card list and, with
// "Models" added, the name of its drawing holder.
constexpr const char* kCategoryNames[] = {"ASSAULT", "SNIPER", "PISTOLS"};
constexpr Color kNextUpgrade{0.45f, 0.85f, 0.5f, 0.55f};
constexpr Color kStage{0.08f, 0.085f, 0.105f, 1};
// At alpha 0.78 the veil darkens the stage but lets the weapon's drawing show through.
constexpr Color kVeil{0.03f, 0.03f, 0.04f, 0.78f};
constexpr Color kBlueprint{0.3f, 0.55f, 0.95f, 1};
constexpr Color kFragment{0.62f, 0.42f, 0.9f, 1};
const Color kStatColors[] = {palette::Accent, palette::Bonus, Color(0.35f, 0.6f, 0.95f, 1), palette::Go};
// Distance from the top of one stat row to the next; a row is 46 high, so 8 units stay free
// between two rows.
constexpr float kStatRowHeight = 54;

// Reaches the text through the child named "Label" and uses the result of Find unchecked, so it
// may only be given buttons that have such a child.
engine::Text* LabelOf(engine::Button& b) {
    return b.transform().Find("Label")->gameObject().GetComponent<engine::Text>();
}

// An image that takes no part in raycasts, so an icon laid over a button does not catch the click
// meant for that button.
engine::Image& Picture(World& world, std::string name, GameObject& parent, const Place& place,
                       const std::string& sprite, Color color = Color::white()) {
    engine::Image& image = MakeImage(world, std::move(name), parent, place, color, sprite.c_str());
    image.raycastTarget = false;
    return image;
}

// `buttons` and `labels` run in parallel, one entry per category. The two strings are sprite
// names, which become the selected and unselected sprites of NewWeaponSelection.
struct Tabs {
    std::vector<engine::Handle<engine::Button>> buttons;
    std::vector<engine::Handle<engine::Text>> labels;
    std::string chosen, plain;
};

// Three tabs of 140 and two gaps of 10 make 440, exactly the width of the row, so a fourth
// category would need narrower tabs.
Tabs MakeTabs(World& world, GameObject& column) {
    Tabs tabs{{}, {}, TabSprite(world, true), TabSprite(world, false)};
    GameObject& row = MakeElement(world, "Categories", column, {{0, 1}, {0, 0}, {440, 52}});
    row.AddComponent<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& g) { g.spacing = 10; });
    for (const char* name : kCategoryNames) {
        engine::Button& tab = MakeButton(world, name, row, {{0, 0.5f}, {}, {140, 52}}, name, Color::white(), 21);
        // Every tab starts with the plain sprite, the first one included; marking the chosen tab
        // is left to the component that gets both sprites.
        tab.GetComponent<engine::Image>()->sprite = engine::Sprite(tabs.plain);
        tabs.buttons.emplace_back(&tab);
        tabs.labels.emplace_back(LabelOf(tab));
    }
    return tabs;
}

// The card is itself a button, with the texts and pictures as its children. It stores the address
// of `profile`, not a copy, so the profile has to stay where it is for as long as the card exists.
game::WeaponCardScript& MakeCard(World& world, GameObject& content, game::WeaponProfile& profile,
                                 const std::string& lock) {
    engine::Button& b = MakeButton(world, profile.id, content, {{0, 1}, {}, {420, 86}}, "", palette::Panel);
    // The button's own centred label is switched off, since the card lays out its number, picture
    // and name itself.
    b.transform().Find("Label")->gameObject().SetActive(false);
    GameObject& card = b.gameObject();
    auto& number = MakeText(world, "Number", card, {{0, 0.5f}, {12, 0}, {30, 40}}, "", 22, TextAnchor::MiddleCenter,
                            palette::MutedText);
    MakeWeaponSilhouette(world, "Picture", card, {{0, 0.5f}, {48, 0}, {130, 52}}, profile.id);
    auto& name = MakeText(world, "Name", card, {{0, 0.5f}, {192, 10}, {200, 34}}, "", 23, TextAnchor::MiddleLeft);
    // Sits below the name: the name is raised by 10 from the card's middle and this mark lowered
    // by 20, both starting at x 192.
    GameObject& equipped = MakeText(world, "Equipped", card, {{0, 0.5f}, {192, -20}, {160, 24}}, "EQUIPPED", 16,
                                    TextAnchor::MiddleLeft, palette::Go)
                               .gameObject();
    GameObject& locked =
        Picture(world, "Locked", card, {{1, 0.5f}, {-16, 0}, {34, 34}}, lock, palette::MutedText).gameObject();
    return card.AddComponent<game::WeaponCardScript>([&](game::WeaponCardScript& c) {
        c.profile = &profile;
        c.weaponName = &name;
        c.weaponNumber = &number;
        c.cardButton = &b;
        c.lockedMark = &locked;
        c.equippedMark = &equipped;
    });
}

/// Per category: a scrolling list of cards, and a holder with one drawing per weapon.
struct Category {
    // The two belong together and are switched on or off as a pair, so the cards and the drawings
    // on the stage come from the same category.
    engine::Handle<GameObject> list, holder;
};

// One pass over the profiles makes both the card and the stage drawing, so the two follow the same
// order and the n-th drawing belongs to the n-th card.
Category MakeCategory(World& world, GameObject& column, GameObject& stage, game::WeaponList which, const char* name,
                      const std::string& lock) {
    engine::ScrollRect& list = MakeScrollingList(world, name, column, {{0, 0}, {0, 0}, {440, 488}}, ListAxis::Column,
                                                 8);
    // Without a content object the cards go straight onto the list's own object.
    GameObject& content = list.content ? list.content->gameObject() : list.gameObject();
    GameObject& holder = MakeFullScreen(world, std::string(name) + "Models", stage);
    for (game::WeaponProfile& profile : game::Profiles::Get().weapons().list(which)) {
        MakeCard(world, content, profile, lock);
        // Drawings of a category all share one spot on the stage, so each starts hidden; otherwise
        // they would lie on top of each other.
        MakeWeaponSilhouette(world, profile.id, holder, {{0.5f, 0.45f}, {}, {340, 136}}, profile.id).SetActive(false);
    }
    return {&list.gameObject(), &holder};
}

// Raw pointers to the parts of one row, meant only for the short trip from MakeStatRow to the
// builder, which turns them into handles.
struct StatRow {
    game::NewWeaponSelection::Upgrades bars;
    engine::Button* upgrade = nullptr;
    engine::Text* value = nullptr;
    engine::Text* price = nullptr;
    GameObject* full = nullptr;
    engine::RectTransform* cap = nullptr;
};

// The next-upgrade bar sits under the current one, so its lighter end shows what a step adds.
StatRow MakeStatRow(World& world, GameObject& panel, const std::string& label, float y, Color color,
                    const std::string& fragment) {
    GameObject& row = MakeElement(world, label, panel, {{0, 1}, {24, y}, {720, 46}});
    MakeText(world, "Label", row, {{0, 0.5f}, {0, 0}, {120, 36}}, label, 21, TextAnchor::MiddleLeft,
             palette::MutedText);
    engine::Image& track = MakeImage(world, "Bar", row, {{0, 0.5f}, {124, 0}, {330, 20}}, palette::Track, sprites::Bar);
    track.raycastTarget = false;
    StatRow r;
    r.bars.name = label;
    // Made before the current bar because siblings draw in the order they are made; swapping the
    // two lines would let the next step cover the current value.
    r.bars.nextBar = &MakeFillLayer(world, "Next", track.gameObject(), kNextUpgrade);
    r.bars.baseBar = &MakeFillLayer(world, "Current", track.gameObject(), color);
    GameObject& cap = world.CreateObject("Cap", &track.gameObject());
    // A thin mark at the right end of the track. Its anchors span the track's height, so the 10 in
    // sizeDelta is added to it: 20 + 10 = 30 high and 3 wide, standing out 5 above and below.
    r.cap = &cap.AddComponent<engine::RectTransform>([](engine::RectTransform& t) {
        t.anchorMin = {1, 0};
        t.anchorMax = {1, 1};
        t.sizeDelta = {3, 10};
    });
    cap.AddComponent<engine::Image>([](engine::Image& i) {
        i.color = Color(1, 1, 1, 0.8f);
        i.raycastTarget = false;
    });
    r.value = &MakeText(world, "Value", row, {{0, 0.5f}, {466, 0}, {70, 36}}, "0.00", 22, TextAnchor::MiddleLeft);
    engine::Button& upgrade = MakeButton(world, "Upgrade", row, {{1, 0.5f}, {0, 0}, {160, 44}}, "", palette::Choice,
                                         20);
    LabelOf(upgrade)->gameObject().SetActive(false);
    // The plus and the fragment sit on the price, so they go with it once the stat is full.
    r.price = &MakeText(world, "Price", upgrade.gameObject(), {{0, 0.5f}, {78, 0}, {76, 32}}, "", 21,
                        TextAnchor::MiddleLeft);
    // Offsets count from the price text, which starts at x 78 in the button, hence the negative
    // values: the plus begins at 78 - 70 = 8 and the fragment at 78 - 34 = 44, ending at 72 just
    // before the number.
    Picture(world, "Plus", r.price->gameObject(), {{0, 0.5f}, {-70, 0}, {26, 26}},
            IconSprite(world, engine::SpriteIcon::Plus), palette::Go);
    Picture(world, "Fragment", r.price->gameObject(), {{0, 0.5f}, {-34, 0}, {28, 28}}, fragment);
    r.full = &MakeText(world, "Max", upgrade.gameObject(), {{0.5f, 0.5f}, {}, {150, 36}}, "MAX", 21,
                       TextAnchor::MiddleCenter, palette::Bonus)
                  .gameObject();
    // Starts hidden because it lies over the same button as the price, and the two would otherwise
    // overlap.
    r.full->SetActive(false);
    r.upgrade = &upgrade;
    return r;
}

/// A coin and an amount, `name` at `place`.
engine::Text& PriceChip(World& world, const char* name, GameObject& parent, const Place& place,
                        const std::string& coin) {
    // The coin takes 34 units and the amount starts at 42, so the text gets what is left of the
    // width: 150 leaves 108 and 100 leaves 58. The place must be wider than 42.
    GameObject& chip = MakeElement(world, name, parent, place);
    Picture(world, "Coin", chip, {{0, 0.5f}, {0, 0}, {34, 34}}, coin);
    return MakeText(world, "Amount", chip, {{0, 0.5f}, {42, 0}, {place.size.x - 42, 34}}, "", 24,
                    TextAnchor::MiddleLeft);
}

/// The weapon equipped as primary, which the screen opens on.
game::WeaponProfile* EquippedPrimary() {
    // Has to come before the search, which relies on the isEquipped flags.
    game::LoadEquipFlags();
    // Pistols are left out on purpose of the search for a primary. Assault comes first, so a
    // flagged assault weapon wins over a flagged sniper.
    for (game::WeaponList list : {game::WeaponList::Assault, game::WeaponList::Sniper})
        for (game::WeaponProfile& profile : game::Profiles::Get().weapons().list(list))
            if (profile.isEquipped) return &profile;
    // With no primary flagged, the first assault weapon stands in. The builder checks the same
    // lookup for null, so the result may be null too.
    return game::Profiles::Get().weapons().at(game::WeaponList::Assault, 0);
}

}  // namespace

void BuildWeaponSelectionPanel(World& world, GameObject& body) {
    const std::string lock = IconSprite(world, engine::SpriteIcon::Lock);
    const std::string fragment = BadgeSprite(world, "fragment", engine::SpriteShape::Diamond, kFragment, "");
    const std::string blueprint = BadgeSprite(world, "blueprint", engine::SpriteShape::RoundedRect, kBlueprint, "B");

    // Tabs hang from the top and the list stands on the bottom of this column: 552 - 52 - 488
    // leaves a gap of 12 between them.
    GameObject& column = MakeElement(world, "Weapons", body, {{0, 1}, {24, -8}, {440, 552}});
    Tabs tabs = MakeTabs(world, column);

    GameObject& panel =
        MakeImage(world, "Weapon", body, {{1, 1}, {-24, -8}, {768, 420}}, palette::Panel, sprites::Panel).gameObject();
    auto& name = MakeText(world, "Name", panel, {{0, 1}, {24, -12}, {330, 46}}, "", 34, TextAnchor::MiddleLeft);
    auto& description = MakeText(world, "Description", panel, {{0, 1}, {24, -60}, {330, 120}}, "", 18,
                                 TextAnchor::UpperLeft, palette::MutedText);
    GameObject& stage =
        MakeImage(world, "Stage", panel, {{1, 1}, {-16, -14}, {390, 176}}, kStage, sprites::Panel).gameObject();
    MakeImage(world, "Floor", stage, {{0.5f, 0}, {0, 22}, {330, 4}}, palette::PanelEdge).raycastTarget = false;

    std::vector<engine::Handle<GameObject>> lists, holders;
    const game::WeaponList kinds[] = {game::WeaponList::Assault, game::WeaponList::Sniper, game::WeaponList::Pistols};
    // The bound is written out, so a new category needs it raised along with `kinds` and
    // kCategoryNames.
    for (int c = 0; c < 3; ++c) {
        Category category = MakeCategory(world, column, stage, kinds[c], kCategoryNames[c], lock);
        lists.push_back(category.list);
        holders.push_back(category.holder);
        // All three categories are built up front, but only the first is visible at the start.
        category.list->SetActive(c == 0);
        category.holder->SetActive(c == 0);
    }

    // Over the drawing while the weapon is locked: a veil, the padlock and the unlock prices.
    GameObject& locked =
        MakeImage(world, "Locked", stage, {{0.5f, 0.5f}, {}, {390, 176}}, kVeil, sprites::Panel).gameObject();
    locked.GetComponent<engine::Image>()->raycastTarget = false;
    GameObject& padlock = Picture(world, "Padlock", locked, {{0.5f, 1}, {0, -14}, {56, 56}}, lock).gameObject();
    // A child of the locked overlay, so it disappears with it, yet it is also handed over
    // separately as unlockPanel and can be hidden while the veil and padlock stay.
    GameObject& prices = MakeElement(world, "Prices", locked, {{0.5f, 0}, {0, 16}, {300, 40}});
    engine::Text& cash = PriceChip(world, "Cash", prices, {{0, 0.5f}, {10, 0}, {150, 40}}, CashCoinSprite(world));
    engine::Text& blueprints = PriceChip(world, "Blueprints", prices, {{1, 0.5f}, {-40, 0}, {100, 40}}, blueprint);

    // From here to `caps` the vectors are filled together, one entry per stat, so the same index
    // always means the same row.
    std::vector<game::NewWeaponSelection::Upgrades> bars;
    std::vector<engine::Handle<engine::Button>> upgrades;
    std::vector<engine::Handle<engine::Text>> values, fragmentPrices;
    std::vector<engine::Handle<GameObject>> fulls;
    std::vector<engine::Handle<engine::RectTransform>> caps;
    // The first assault weapon sets the number, names and order of the rows for the whole panel. A
    // weapon whose stats differ in number or order would not fit them.
    const game::WeaponProfile* first = game::Profiles::Get().weapons().at(game::WeaponList::Assault, 0);
    // An empty assault list gives no rows, and the rest of the panel is still built. It also
    // guards the loop, which uses `first` without another check.
    const std::size_t statCount = first ? first->weaponStats.size() : 0;
    for (std::size_t i = 0; i < statCount; ++i) {
        // Rows start at -206, -260, -314 and -368. The fourth ends at -414, inside the panel's
        // 420, while a fifth would start at -422, below its edge. Colours repeat after four.
        StatRow row = MakeStatRow(world, panel, first->weaponStats[i].name,
                                  -206 - kStatRowHeight * static_cast<float>(i),
                                  kStatColors[i % std::size(kStatColors)], fragment);
        bars.push_back(row.bars);
        upgrades.emplace_back(row.upgrade);
        values.emplace_back(row.value);
        fragmentPrices.emplace_back(row.price);
        fulls.emplace_back(row.full);
        caps.emplace_back(row.cap);
    }

    // The equip and unlock buttons share a place and one label over them.
    GameObject& action = MakeElement(world, "Action", body, {{1, 0}, {-360, 28}, {432, 80}});
    engine::Button& equip = MakeButton(world, "Equip", action, {{0.5f, 0.5f}, {}, {432, 80}}, "", palette::Go);
    engine::Button& unlock = MakeButton(world, "Unlock", action, {{0.5f, 0.5f}, {}, {432, 80}}, "", palette::Bonus);
    // The shared text is a later sibling, drawn over both buttons, so their own labels are turned
    // off to keep two texts from overlapping.
    for (engine::Button* b : {&equip, &unlock}) LabelOf(*b)->gameObject().SetActive(false);
    engine::Text& label = MakeText(world, "Label", action, {{0.5f, 0.5f}, {}, {412, 70}}, "", 26);
    // Lets the text size move between 16 and 30 to fit captions of different length into the same
    // box.
    label.bestFit = true;
    label.minSize = 16;
    label.maxSize = 30;

    // The first four vectors are matched by category and the six from upgradeBars to capMarks by
    // stat. Filling one of them in another order would pair a button with the wrong text or list.
    body.AddComponent<game::NewWeaponSelection>([&](game::NewWeaponSelection& s) {
        s.nameText = &name;
        s.description = &description;
        s.unlockPanel = &prices;
        s.lockedPanel = &locked;
        s.lockedImage = &padlock;
        s.selected = engine::Sprite(tabs.chosen);
        s.unselected = engine::Sprite(tabs.plain);
        s.categoryButtons = tabs.buttons;
        s.buttonText = tabs.labels;
        s.weapon_Scroll = lists;
        s.weaponsHolder = holders;
        s.upgradeBars = bars;
        s.upgradeButtons = upgrades;
        s.upgradeText = values;
        s.fragmentText = fragmentPrices;
        s.fullyUpgraded = fulls;
        s.capMarks = caps;
        s.btnText = &label;
        s.cashText = &cash;
        s.blueprintsText = &blueprints;
        s.equipButton = &equip;
        s.unlockButton = &unlock;
    });
    // EquippedPrimary runs while the panel is being built, so the start profile reflects the equip
    // flags of that moment.
    world.CreateObject("Start", &body).AddComponent<game::WeaponSelectionStart>([](game::WeaponSelectionStart& s) {
        s.startProfile = EquippedPrimary();
    });
}

}  // namespace content::menu
