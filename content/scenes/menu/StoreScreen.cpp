/*
 * Builds the store screen together with the catalogue it sells from. BuildStoreScreen makes a
 * strip for the category tabs and an area for the lists, then hands UIStore the catalogue and
 * three factory functions. Through these UIStore can create tabs, item tiles and scrolling lists
 * without knowing their layout. Each tab or tile comes back as a component whose widget pointers
 * are already set, with its texts still empty.
 */
#include "content/scenes/menu/MenuScreens.h"

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/menu/MenuScreen.h"
#include "content/scenes/menu/ScrollingList.h"
#include "content/scenes/menu/ShopSprites.h"
#include "engine/core/World.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/menu/UIStore.h"

namespace content::menu {

namespace {

using engine::GameObject;
using engine::SpriteShape;
using engine::TextAnchor;
using engine::World;
using game::PurchaseType;
using game::StoreCategory;
using game::SubCategoryAttributes;
using Keys = game::GameConfiguration;

// A tile plus the list's padding of 8 above and 8 below takes 316 of the list's height of 340. A
// tile taller than 324 would be cut off by the viewport mask.
constexpr engine::Vector2 kTileSize{230, 300};

// Every item fills a counter the game reads: the two balances, the grenades thrown in play
// and the shields the HUD raises.
std::vector<StoreCategory> Catalogue(World& world) {
    const engine::Color cashGreen(0.36f, 0.78f, 0.42f, 1);
    const engine::Color steel(0.62f, 0.68f, 0.76f, 1);
    const engine::Color shieldBlue(0.35f, 0.6f, 0.95f, 1);
    auto picture = [&](const std::string& name, SpriteShape shape, engine::Color color, const std::string& glyph) {
        return engine::Sprite(BadgeSprite(world, name, shape, color, glyph));
    };
    // The quantity and the price are both ints, so swapping them compiles. "Cash pile" reads as
    // 500 added under gameCashKey for a price of 5 in Gold: the type is the currency paid, the key
    // is the counter filled.
    auto item = [](std::string name, PurchaseType type, int quantity, engine::Sprite sprite, int price,
                   const std::string& key) {
        return SubCategoryAttributes{std::move(name), type, quantity, std::move(sprite), price, key};
    };
    // These sprites are made once and copied into the categories, so the tabs share the same two
    // pictures.
    const engine::Sprite cash(CashCoinSprite(world)), gold(GoldCoinSprite(world));
    const engine::Sprite tab(TabSprite(world, false)), tabChosen(TabSprite(world, true));
    const engine::Sprite cashPile = picture("cashPile", SpriteShape::RoundedRect, cashGreen, "$$");
    const engine::Sprite cashCrate = picture("cashCrate", SpriteShape::RoundedRect, cashGreen, "$$$");
    const engine::Sprite goldPile = picture("goldPile", SpriteShape::Diamond, palette::Bonus, "G");
    const engine::Sprite goldChest = picture("goldChest", SpriteShape::RoundedRect, palette::Bonus, "GG");
    const engine::Sprite grenade = picture("grenade", SpriteShape::Circle, steel, "*");
    const engine::Sprite shield = picture("shield", SpriteShape::Diamond, shieldBlue, "+");

    std::vector<StoreCategory> c;
    // The guns category carries no items and no coin. Its name comes from the game's own constant
    // instead of a literal, so both sides keep using the same text.
    c.push_back({game::kGunsCategory, tabChosen, tab, {}, false, {}});
    // The fields are positional, with the chosen tab before the plain one. Both are sprites, so
    // the compiler would not notice a swap.
    c.push_back({"Cash",
                 tabChosen,
                 tab,
                 gold,
                 true,
                 {item("Cash pile", PurchaseType::Gold, 500, cashPile, 5, Keys::gameCashKey),
                  item("Cash bag", PurchaseType::Gold, 1500, cashPile, 12, Keys::gameCashKey),
                  item("Cash crate", PurchaseType::Gold, 4000, cashCrate, 25, Keys::gameCashKey)}});
    c.push_back({"Gold",
                 tabChosen,
                 tab,
                 cash,
                 true,
                 {item("Gold bar", PurchaseType::Cash, 5, goldPile, 600, Keys::gameGoldKey),
                  item("Gold stack", PurchaseType::Cash, 12, goldPile, 1300, Keys::gameGoldKey),
                  item("Gold chest", PurchaseType::Cash, 25, goldChest, 2500, Keys::gameGoldKey)}});
    // The larger cash offer is cheaper per grenade: 250 for 3 is about 83 each, 700 for 10 is 70
    // each. The pallet's 20 is in Gold, so its type and price have to be changed together.
    c.push_back({"Grenades",
                 tabChosen,
                 tab,
                 cash,
                 true,
                 {item("Grenades", PurchaseType::Cash, 3, grenade, 250, Keys::gameGrenadeKey),
                  item("Grenade crate", PurchaseType::Cash, 10, grenade, 700, Keys::gameGrenadeKey),
                  item("Grenade pallet", PurchaseType::Gold, 25, grenade, 20, Keys::gameGrenadeKey)}});
    c.push_back({"Shields",
                 tabChosen,
                 tab,
                 cash,
                 true,
                 {item("Shield", PurchaseType::Cash, 1, shield, 300, Keys::shieldKey),
                  item("Shield pack", PurchaseType::Cash, 3, shield, 800, Keys::shieldKey),
                  item("Shield crate", PurchaseType::Gold, 10, shield, 25, Keys::shieldKey)}});
    return c;
}

// Makes one tab from a standard button and reuses that button's "Label" child as the category
// name. The label lookup is not checked, so it depends on MakeButton creating a child of exactly
// that name.
game::CategoryItem& CategoryButton(World& world, GameObject& parent) {
    engine::Button& b = MakeButton(world, "Category", parent, {{0, 0.5f}, {}, {170, 52}}, "", engine::Color::white(),
                                   22);
    auto* label = b.transform().Find("Label")->gameObject().GetComponent<engine::Text>();
    return b.gameObject().AddComponent<game::CategoryItem>([&](game::CategoryItem& c) {
        c.btn_Category = &b;
        c.txt_CategoryName = label;
    });
}

game::UIStoreSubCategory& ItemTile(World& world, GameObject& content) {
    engine::Button& b = MakeButton(world, "Item", content, {{0, 1}, {}, kTileSize}, "", palette::Panel, 20);
    // The tile shows its texts in separate elements, so the button's built-in label is hidden.
    b.transform().Find("Label")->gameObject().SetActive(false);
    GameObject& tile = b.gameObject();
    auto& title = MakeText(world, "Title", tile, {{0.5f, 1}, {0, -28}, {210, 36}}, "", 22);
    // Measured from the tile's top, the title covers 28 to 64 and the picture 64 to 174. The
    // quantity starts at 184, which leaves a gap of 10, so resizing one of them means moving its
    // neighbours.
    auto& picture = MakeImage(world, "Picture", tile, {{0.5f, 1}, {0, -64}, {110, 110}}, engine::Color::white());
    // Pictures laid over the tile ignore the pointer, so that a press on them still reaches the
    // tile's button.
    picture.raycastTarget = false;
    picture.preserveAspect = true;
    auto& value = MakeText(world, "Quantity", tile, {{0.5f, 0}, {0, 82}, {210, 34}}, "", 26, TextAnchor::MiddleCenter,
                           palette::Bonus);
    GameObject& price =
        MakeImage(world, "Price", tile, {{0.5f, 0}, {0, 34}, {170, 46}}, palette::Go, sprites::Button).gameObject();
    price.GetComponent<engine::Image>()->raycastTarget = false;
    auto& coin = MakeImage(world, "Coin", price, {{0, 0.5f}, {8, 0}, {34, 34}}, engine::Color::white());
    coin.raycastTarget = false;
    // The shift of 16 makes room for the coin. In the 170 wide price plate the coin covers 8 to 42
    // and the amount 46 to 156.
    auto& priceText = MakeText(world, "Amount", price, {{0.5f, 0.5f}, {16, 0}, {110, 40}}, "", 24);
    return tile.AddComponent<game::UIStoreSubCategory>([&](game::UIStoreSubCategory& t) {
        t.txt_Tittle = &title;
        t.txt_Value = &value;
        t.spr_Image = &picture;
        t.txt_Price = &priceText;
        t.spr_Icon = &coin;
        t.btn_Category = &b;
    });
}

}  // namespace

engine::GameObject& BuildStoreScreen(engine::World& world, engine::GameObject& root) {
    ScreenParts parts = MakeScreen(world, root, game::UIScreenType::Store, "STORE");
    GameObject& body = *parts.body;
    // Five tabs of 170 with four gaps of 12 need 898 of the 1180 available. Six would still fit at
    // 1080, but seven would need 1262.
    GameObject& tabs = MakeElement(world, "Categories", body, {{0.5f, 1}, {0, -36}, {1180, 60}});
    tabs.AddComponent<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& g) {
        g.spacing = 12;
        g.childAlignment = TextAnchor::MiddleCenter;
    });
    GameObject& lists = MakeElement(world, "Lists", body, {{0.5f, 0}, {0, 40}, {1180, 340}});
    auto catalogue = Catalogue(world);
    // The header's back button already leads back through the screen history.
    body.AddComponent<game::UIStore>([&](game::UIStore& s) {
        // The catalogue is moved, not copied, so the local variable must not be used after this
        // call.
        s.mainCategories = std::move(catalogue);
        s.parent_MainCategory = &tabs;
        s.parent_SubCategory = &lists;
        // The factories are stored in the component and outlive this function. They capture
        // nothing but the world by reference, so the world has to outlive the store; capturing a
        // local here would leave a dangling reference.
        s.item_MainCategory = [&world](GameObject& parent) -> game::CategoryItem& {
            return CategoryButton(world, parent);
        };
        s.item_SubCategory = [&world](GameObject& content) -> game::UIStoreSubCategory& {
            return ItemTile(world, content);
        };
        s.pnl_SubCategory = [&world](GameObject& parent, const std::string& name) -> engine::ScrollRect& {
            // With tiles 230 wide and 18 apart, three items need 742 including padding, so they
            // fit in 1180 without scrolling.
            return MakeScrollingList(world, name, parent, {{0.5f, 0.5f}, {}, {1180, 340}}, ListAxis::Row, 18);
        };
    });
    return body;
}

}  // namespace content::menu
