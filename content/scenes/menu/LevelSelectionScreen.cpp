/*
 * Builds the zone map screen from the zone table: a road, one button per zone, and a side panel
 * with its price and locked views. Each table entry becomes a record in the controller's level
 * list, holding the entry terms, the index and the button made for it. Taps travel back through
 * listeners that name the controller's component and method as strings, so renaming either one
 * there breaks the link without a compile error. The controller must exist before the buttons and
 * side panel, which store records and widget pointers in it.
 */
#include "content/scenes/menu/MenuScreens.h"

#include <array>
#include <cmath>
#include <string>

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/ZombieTemplates.h"
#include "content/scenes/menu/MapClips.h"
#include "content/scenes/menu/MenuScreen.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ContentPath.h"
#include "game/gameplay/ZoneTableAsset.h"
#include "game/menu/MapSettings.h"
#include "game/menu/NewLevelController.h"
#include "game/menu/ZoneButtons.h"

// The zone map: five zone buttons along a road, each with a picture made of plain shapes, and
// the side panel of the tapped zone with its price panel.
//
//   LevelSelection/Body
//     Map               MapSettings; Road dots, Zone0 … Zone4 (ZoneButtons with the "upDown"
//                       clip: Picture, Name, Progress, LockCover)
//     Hint              under the side panel while no zone is open
//     SidePanel         NewLevelController's side panel ("PanelIn" / "PanelOut" clips, CanvasGroup):
//                       Title, Completion bar and text,
//                       NextLevel, Entry, Play (OpenLevelPanel), Close (CloseSidePanel),
//                       Locked (padlock, requirement), Price (Cash, TravelPoints, Gold, PayCash,
//                       PayGold, Warning)
namespace content::menu {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
using engine::World;

namespace {

constexpr Vector2 kButtonSize{200, 176};
constexpr Vector2 kPictureSize{176, 100};

// Zone button centres on the map, zone 0 first, and where the map leans for each stored zone.
constexpr std::array<Vector2, 5> kZoneAt = {{{-288, -130}, {-125, 105}, {25, -135}, {165, 115}, {280, -125}}};
// Each outer lean opposes its zone's side of the map: zone 0 at x -288 leans by 8, zone 4 at x 280
// by -8. Keep this array as long as kZoneAt, because the zone count is capped by that array alone
// and indexes both.
constexpr std::array<Vector2, 5> kMapLean = {{{8, 0}, {4, 0}, {0, 0}, {-4, 0}, {-8, 0}}};

// Used modulo its length, so a sixth zone would reuse the first colour. The same colour tints the
// button and borders its unlocked face.
const Color kZoneColors[] = {{0.86f, 0.42f, 0.18f, 1},
                             {0.36f, 0.66f, 0.3f, 1},
                             {0.3f, 0.55f, 0.8f, 1},
                             {0.75f, 0.7f, 0.25f, 1},
                             {0.58f, 0.38f, 0.74f, 1}};

// Only the kind of shape goes into the sprite's name. Colour and size belong to the Image, so
// equal names always describe equal sprites and the pictures can share them.
std::string ShapeSprite(World& world, engine::SpriteShape shape, const char* name) {
    engine::SpriteDef d;
    d.name = std::string("map/") + name;
    d.shape = shape;
    d.cornerRadius = 0.35f;
    return EnsureSprite(world, d);
}

/// One flat shape of a picture; pictures only show, the button takes the tap.
void Shape(World& world, GameObject& picture, const char* name, engine::SpriteShape shape, Vector2 at, Vector2 size,
           Color color) {
    // Indexed by the enum's numeric value, so a shape numbered 6 or higher needs an entry here
    // first. Names must differ, or two shapes would ask for one sprite name.
    const char* kinds[] = {"rect", "rounded", "circle", "ring", "triangle", "diamond"};
    MakeImage(world, name, picture, {{0.5f, 0.5f}, at, size}, color,
              ShapeSprite(world, shape, kinds[static_cast<int>(shape)]).c_str())
        .raycastTarget = false;
}

using engine::SpriteShape;

// Coordinates run from the picture's centre, x -88 to 88 and y -50 to 50. Call order is painting
// order: the sky comes first, towers next, and windows after the towers they sit on. The road
// reaches up to y -20 and the sky down to -30, so their overlap leaves no gap.
void StreetPicture(World& w, GameObject& p) {
    Shape(w, p, "Sky", SpriteShape::Rect, {0, 10}, {176, 80}, {0.16f, 0.2f, 0.32f, 1});
    Shape(w, p, "TowerA", SpriteShape::Rect, {-58, 12}, {34, 62}, {0.3f, 0.32f, 0.38f, 1});
    Shape(w, p, "TowerB", SpriteShape::Rect, {-16, 22}, {40, 82}, {0.36f, 0.38f, 0.45f, 1});
    Shape(w, p, "TowerC", SpriteShape::Rect, {34, 4}, {46, 46}, {0.27f, 0.29f, 0.35f, 1});
    Shape(w, p, "Window", SpriteShape::Rect, {-16, 36}, {10, 10}, {0.98f, 0.82f, 0.35f, 1});
    Shape(w, p, "Window2", SpriteShape::Rect, {34, 12}, {10, 8}, {0.98f, 0.82f, 0.35f, 1});
    Shape(w, p, "Road", SpriteShape::Rect, {0, -35}, {176, 30}, {0.1f, 0.1f, 0.12f, 1});
    // Dashes land at x -66, -22, 22 and 66. Each is 22 wide, so the gaps between them are 22 as
    // well.
    for (int i = 0; i < 4; ++i)
        Shape(w, p, "Dash", SpriteShape::Rect, {-66.0f + 44.0f * static_cast<float>(i), -35}, {22, 4},
              {0.95f, 0.8f, 0.2f, 1});
}

void YardPicture(World& w, GameObject& p) {
    Shape(w, p, "Sky", SpriteShape::Rect, {0, 10}, {176, 80}, {0.22f, 0.34f, 0.46f, 1});
    Shape(w, p, "Grass", SpriteShape::Rect, {0, -32}, {176, 36}, {0.2f, 0.42f, 0.2f, 1});
    Shape(w, p, "House", SpriteShape::Rect, {-34, -4}, {60, 40}, {0.62f, 0.5f, 0.38f, 1});
    Shape(w, p, "Roof", SpriteShape::Triangle, {-34, 30}, {74, 30}, {0.55f, 0.22f, 0.18f, 1});
    Shape(w, p, "Door", SpriteShape::Rect, {-34, -14}, {14, 20}, {0.25f, 0.17f, 0.12f, 1});
    Shape(w, p, "Trunk", SpriteShape::Rect, {50, -6}, {8, 30}, {0.35f, 0.24f, 0.14f, 1});
    Shape(w, p, "Crown", SpriteShape::Circle, {50, 20}, {40, 40}, {0.26f, 0.55f, 0.24f, 1});
    // Eight pickets run from x -80 to 74 in steps of 22. The rail follows the loop so that it
    // crosses in front of them.
    for (int i = 0; i < 8; ++i)
        Shape(w, p, "Picket", SpriteShape::Rect, {-80.0f + 22.0f * static_cast<float>(i), -30}, {6, 20},
              {0.85f, 0.82f, 0.74f, 1});
    Shape(w, p, "Rail", SpriteShape::Rect, {0, -28}, {176, 4}, {0.85f, 0.82f, 0.74f, 1});
}

void WarehousePicture(World& w, GameObject& p) {
    Shape(w, p, "Sky", SpriteShape::Rect, {0, 10}, {176, 80}, {0.2f, 0.24f, 0.3f, 1});
    Shape(w, p, "Floor", SpriteShape::Rect, {0, -38}, {176, 24}, {0.22f, 0.22f, 0.24f, 1});
    Shape(w, p, "Hall", SpriteShape::Rect, {-10, -2}, {120, 52}, {0.45f, 0.48f, 0.52f, 1});
    Shape(w, p, "Roof", SpriteShape::Triangle, {-10, 34}, {132, 22}, {0.35f, 0.37f, 0.42f, 1});
    Shape(w, p, "Door", SpriteShape::Rect, {-10, -10}, {48, 36}, {0.2f, 0.22f, 0.25f, 1});
    // The slats lie at y -20, -10 and 0, inside the door, which spans -28 to 8, and match its
    // width of 48.
    for (int i = 0; i < 3; ++i)
        Shape(w, p, "Slat", SpriteShape::Rect, {-10, -20.0f + 10.0f * static_cast<float>(i)}, {48, 2},
              {0.35f, 0.37f, 0.4f, 1});
    Shape(w, p, "Crate", SpriteShape::Rect, {66, -20}, {26, 26}, {0.6f, 0.43f, 0.22f, 1});
    Shape(w, p, "Crate2", SpriteShape::Rect, {66, 6}, {20, 20}, {0.68f, 0.5f, 0.26f, 1});
}

void ParkingPicture(World& w, GameObject& p) {
    Shape(w, p, "Asphalt", SpriteShape::Rect, {0, 0}, {176, 100}, {0.17f, 0.18f, 0.2f, 1});
    for (int i = 0; i < 5; ++i)
        Shape(w, p, "Line", SpriteShape::Rect, {-72.0f + 36.0f * static_cast<float>(i), 22}, {4, 40},
              {0.9f, 0.9f, 0.9f, 1});
    const Color cars[] = {{0.8f, 0.2f, 0.18f, 1}, {0.25f, 0.45f, 0.8f, 1}, {0.9f, 0.75f, 0.2f, 1}};
    // The five lines leave bays centred at x -54, -18, 18 and 54. Cars fill three of them and the
    // bay at -18 stays empty. A car 26 wide has 3 units free on each side between the lines.
    // Positions pair with the colours above by index.
    const float carX[] = {-54, 18, 54};
    for (int i = 0; i < 3; ++i) {
        Shape(w, p, "Car", SpriteShape::RoundedRect, {carX[i], 22}, {26, 36}, cars[i]);
        Shape(w, p, "Glass", SpriteShape::Rect, {carX[i], 30}, {18, 8}, {0.6f, 0.75f, 0.85f, 1});
    }
    Shape(w, p, "Lane", SpriteShape::Rect, {0, -28}, {176, 4}, {0.95f, 0.8f, 0.2f, 1});
    Shape(w, p, "Lamp", SpriteShape::Circle, {-70, -34}, {14, 14}, {1, 0.9f, 0.55f, 1});
}

void GraveyardPicture(World& w, GameObject& p) {
    Shape(w, p, "Sky", SpriteShape::Rect, {0, 10}, {176, 80}, {0.18f, 0.12f, 0.26f, 1});
    Shape(w, p, "Moon", SpriteShape::Circle, {56, 26}, {28, 28}, {0.93f, 0.92f, 0.8f, 1});
    Shape(w, p, "Ground", SpriteShape::Rect, {0, -36}, {176, 28}, {0.16f, 0.22f, 0.14f, 1});
    const float stoneX[] = {-60, -22, 18};
    for (float x : stoneX) Shape(w, p, "Stone", SpriteShape::RoundedRect, {x, -14}, {24, 34}, {0.55f, 0.56f, 0.6f, 1});
    // The upright spans y -28 to 12, and the bar centred at 2 crosses it 10 below the top.
    Shape(w, p, "CrossUp", SpriteShape::Rect, {58, -8}, {6, 40}, {0.5f, 0.5f, 0.54f, 1});
    Shape(w, p, "CrossBar", SpriteShape::Rect, {58, 2}, {24, 6}, {0.5f, 0.5f, 0.54f, 1});
}

using PictureFn = void (*)(World&, GameObject&);
// Indexed by zone number, so the order has to follow the zones in the table. ZoneButton checks the
// length and leaves a zone beyond it without a picture.
constexpr PictureFn kPictures[] = {StreetPicture, YardPicture, WarehousePicture, ParkingPicture, GraveyardPicture};

// The border colour is part of the sprite itself, so callers must pair each colour with its own
// name. ZoneButton does this with open0, open1 and so on, plus one locked face shared by every
// zone.
std::string FaceSprite(World& world, const char* name, Color border) {
    engine::SpriteDef d;
    d.name = std::string("map/face/") + name;
    d.shape = SpriteShape::RoundedRect;
    d.cornerRadius = 0.14f;
    d.color = {0.14f, 0.15f, 0.19f, 1};
    d.borderWidth = 0.06f;
    d.borderColor = border;
    return EnsureSprite(world, d);
}

/// The dotted road between two zone buttons.
void Road(World& world, GameObject& map, Vector2 from, Vector2 to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    // Truncation keeps the spacing at 22 or more. From zone 1 to zone 2 the distance is about 283,
    // which gives 12 steps of roughly 23.6. The loop skips both ends, so 11 dots are drawn and
    // none sits on a button's centre. Points less than 44 apart get no dots, and equal points
    // never reach the division.
    const int dots = static_cast<int>(std::sqrt(dx * dx + dy * dy) / 22);
    for (int i = 1; i < dots; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(dots);
        Shape(world, map, "Dot", SpriteShape::Circle, {from.x + dx * t, from.y + dy * t}, {9, 9},
              {0.78f, 0.7f, 0.5f, 0.8f});
    }
}

// Requires a zone below the length of kZoneAt, which is indexed unchecked; the builder's count
// guarantees it. The returned component goes into the zone's record, so the controller can reach
// the button's face, lock cover, progress text and animation.
game::ZoneButtons& ZoneButton(World& world, GameObject& map, GameObject& controller, int zone,
                              const game::ZoneTableEntry& entry) {
    const Color color = kZoneColors[zone % std::size(kZoneColors)];
    engine::Button& button = MakeButton(world, "Zone" + std::to_string(zone), map,
                                        {kCentre, kZoneAt[zone], kButtonSize}, "", color, 18);
    // The zone number travels with the tap as the call's argument. It must equal the record's
    // zone_Index and its position in levelList, which the builder's loop ensures by using one
    // counter for all three.
    button.onClick.AddPersistentListener({&controller, "OpenSidePanel", "NewLevelController", engine::Value(zone)});
    GameObject& go = button.gameObject();
    GameObject& picture = MakeElement(world, "Picture", go, {kTop, {0, -12}, kPictureSize});
    if (zone < static_cast<int>(std::size(kPictures))) kPictures[zone](world, picture);
    // Players see zones counted from 1, so zone 0 is labelled 1. The text ignores raycasts because
    // the button beneath has to take the tap.
    MakeText(world, "Name", go, {{0.5f, 0}, {0, 34}, {190, 30}}, std::to_string(zone + 1) + "  " + entry.zone, 22,
             TextAnchor::MiddleCenter, palette::Text)
        .raycastTarget = false;
    engine::Text& progress = MakeText(world, "Progress", go, {{0.5f, 0}, {0, 10}, {190, 22}}, "", 16,
                                      TextAnchor::MiddleCenter, palette::MutedText);
    progress.raycastTarget = false;

    // Created after the picture's shapes so that it lies over them, dimming them to 28 percent. It
    // covers the picture alone, leaving the name and progress readable, and its padlock is a child
    // so that both show and hide together.
    GameObject& cover = MakeImage(world, "LockCover", picture, {kCentre, {}, kPictureSize},
                                  Color(0.03f, 0.03f, 0.05f, 0.72f))
                            .gameObject();
    cover.GetComponent<engine::Image>()->raycastTarget = false;
    MakeImage(world, "Padlock", cover, {kCentre, {}, {44, 44}}, palette::Bonus,
              IconSprite(world, engine::SpriteIcon::Lock).c_str())
        .raycastTarget = false;

    engine::LegacyAnimation& bob = AddZoneButtonClip(go);
    return go.AddComponent<game::ZoneButtons>([&](game::ZoneButtons& b) {
        b.buttonImage = go.GetComponent<engine::Image>();
        b.unlocked = engine::Sprite(FaceSprite(world, ("open" + std::to_string(zone)).c_str(), color));
        b.locked = engine::Sprite(FaceSprite(world, "locked", palette::PanelEdge));
        b.lockCover = &cover;
        b.progressTxt = &progress;
        b.anim = &bob;
    });
}

/// The price panel: both prices, the two pay controls and the warning line.
void PricePanel(World& world, GameObject& side, GameObject& controller, game::NewLevelController& c) {
    GameObject& price = MakeImage(world, "Price", side, {{0.5f, 0}, {0, 14}, {372, 196}}, Color(0.08f, 0.09f, 0.11f, 1),
                                  sprites::Panel)
                            .gameObject();
    MakeText(world, "Caption", price, {kTop, {0, -8}, {350, 26}}, "PAY THIS ZONE'S ENTRY", 17, TextAnchor::MiddleCenter,
             palette::MutedText);
    c.cashTxt = &MakeText(world, "Cash", price, {{0, 1}, {14, -40}, {170, 26}}, "", 18, TextAnchor::MiddleLeft);
    c.travelpointTxt = &MakeText(world, "TravelPoints", price, {{0, 1}, {14, -66}, {170, 26}}, "", 18,
                                 TextAnchor::MiddleLeft);
    c.goldTxt = &MakeText(world, "Gold", price, {{1, 1}, {-14, -52}, {160, 26}}, "", 18, TextAnchor::MiddleRight);
    engine::Button& payCash = MakeButton(world, "PayCash", price, {{0, 0}, {14, 46}, {168, 56}}, "Pay cash",
                                         palette::Go, 20);
    // Both pay buttons call the same method, and the flag picks the currency: false for cash here,
    // true for gold below. Swapping the two would charge the wrong one.
    payCash.onClick.AddPersistentListener({&controller, "PurchaseTime", "NewLevelController", engine::Value(false)});
    engine::Button& payGold = MakeButton(world, "PayGold", price, {{1, 0}, {-14, 46}, {168, 56}}, "Pay gold",
                                         palette::Bonus, 20);
    payGold.onClick.AddPersistentListener({&controller, "PurchaseTime", "NewLevelController", engine::Value(true)});
    c.warningTxt = &MakeText(world, "Warning", price, {{0.5f, 0}, {0, 14}, {350, 26}}, "", 18,
                             TextAnchor::MiddleCenter);
    c.pricePanel = &price;
}

// Creates the panel's widgets and stores in the controller those it has to update. Texts left
// empty here are placeholders for the selected zone's data, while fixed captions are not stored.
// Creation order matters, because the locked view must come after the controls it hides.
void SidePanel(World& world, GameObject& body, GameObject& controller, game::NewLevelController& c) {
    // Shares the side panel's anchor and offset and is created before it, so the 400 by 540 panel
    // covers this 392 by 120 text whenever it shows.
    MakeText(world, "Hint", body, {{1, 0.5f}, {-36, 0}, {392, 120}}, "Tap a zone on the map\nto see its levels.", 24,
             TextAnchor::MiddleCenter, palette::MutedText);
    engine::Image& holder = MakeImage(world, "SidePanel", body, {{1, 0.5f}, {-36, 0}, {400, 540}}, palette::Panel,
                                      sprites::Panel);
    GameObject& side = holder.gameObject();
    side.AddComponent<engine::CanvasGroup>();
    c.sidePanel = &AddSidePanelClips(side);
    c.sidePanelHolder = &holder;
    c.sidePanelTxt = &MakeText(world, "Title", side, {kTop, {0, -18}, {300, 44}}, "", 34, TextAnchor::MiddleCenter,
                               palette::Accent);
    engine::Button& close = MakeIconButton(world, "Close", side, {{1, 1}, {-12, -12}, {48, 48}}, "",
                                           IconSprite(world, engine::SpriteIcon::Cross), palette::Choice, 12);
    close.onClick.AddPersistentListener({&controller, "CloseSidePanel", "NewLevelController", {}});
    c.sidePanelCompletionFill = &MakeFilledBar(world, "Completion", side, {kTop, {0, -84}, {340, 20}}, palette::Go);
    c.sidePanelCompletionText = &MakeText(world, "CompletionText", side, {kTop, {0, -110}, {340, 28}}, "", 20,
                                          TextAnchor::MiddleCenter);
    c.nextLevelTxt = &MakeText(world, "NextLevel", side, {kTop, {0, -150}, {340, 34}}, "", 26, TextAnchor::MiddleCenter,
                               palette::Text);
    c.entryTxt = &MakeText(world, "Entry", side, {kTop, {0, -196}, {350, 54}}, "", 18, TextAnchor::MiddleCenter,
                           palette::MutedText);
    engine::Button& play = MakeWideIconButton(world, "Play", side, {kTop, {0, -258}, {300, 70}}, "PLAY",
                                              IconSprite(world, engine::SpriteIcon::Play), palette::Go, 30);
    play.onClick.AddPersistentListener({&controller, "OpenLevelPanel", "NewLevelController", {}});
    PricePanel(world, side, controller, c);

    // Created last to lie over the completion, play and price widgets. At 470 high and centred 30
    // below the middle of a 540 high panel, its top edge is 65 below the panel's top, so the title
    // and the Close button stay visible and usable on a locked zone.
    GameObject& locked =
        MakeImage(world, "Locked", side, {kCentre, {0, -30}, {380, 470}}, palette::Panel, sprites::Panel).gameObject();
    MakeImage(world, "Padlock", locked, {kTop, {0, -60}, {96, 96}}, palette::Bonus,
              IconSprite(world, engine::SpriteIcon::Lock).c_str());
    c.levelRequirement = &MakeText(world, "Requirement", locked, {kTop, {0, -190}, {340, 90}}, "", 24,
                                   TextAnchor::MiddleCenter, palette::Text);
    MakeText(world, "Advice", locked, {kTop, {0, -280}, {340, 60}}, "Win stage levels to gain experience.", 18,
             TextAnchor::MiddleCenter, palette::MutedText);
    c.lockedSidePanel = &locked;
}

}  // namespace

// Returns the body, which is also the object that carries the controller and the target of the
// listeners. Roads are drawn before buttons, so the dots near each end pass beneath them.
engine::GameObject& BuildLevelSelectionScreen(engine::World& world, engine::GameObject& root) {
    ScreenParts parts = MakeScreen(world, root, game::UIScreenType::LevelSelection, "ZONE MAP");
    GameObject& body = *parts.body;

    auto table = game::LoadZoneTable(game::ContentPath("data/zones.json"), static_cast<int>(OrdinaryZombies().size()));
    // A failed load is logged and the screen is still built from an empty table: no roads, buttons
    // or records, but a complete side panel, so the controller's widget pointers are set either
    // way.
    if (!table) world.log().error(table.error());
    const game::ZoneTable zones = table ? *table : game::ZoneTable{};
    // Caps the zones at the positions available: a table of 3 gives 3, a table of 7 gives 5. The
    // loops below rely on this to stay within the layout arrays.
    const int count = std::min(static_cast<int>(zones.size()), static_cast<int>(kZoneAt.size()));

    GameObject& map = MakeImage(world, "Map", body, {{0, 0.5f}, {24, 0}, {820, 540}}, Color(0.1f, 0.11f, 0.13f, 0.9f),
                                sprites::Panel)
                          .gameObject();
    map.AddComponent<game::MapSettings>([&](game::MapSettings& m) {
        for (int z = 0; z < count; ++z) m.startPosition.push_back({kMapLean[z].x, kMapLean[z].y, 0});
    });
    // Starts at 1 because each road joins a zone to the one before it; five zones need four roads.
    for (int z = 1; z < count; ++z) Road(world, map, kZoneAt[z - 1], kZoneAt[z]);

    GameObject& controllerObject = body;
    auto& controller = body.AddComponent<game::NewLevelController>([&](game::NewLevelController& c) {
        c.unselectedButtonScale = engine::Vector3::one();
        // A selected button grows from 200 by 176 to about 216 by 190.
        c.selectedButtonScale = {1.08f, 1.08f, 1};
    });
    for (int z = 0; z < count; ++z) {
        game::NewLevelController::Zones_Levels record;
        // Assigns only the ZoneEntryTerms base of the record, so all the terms arrive together and
        // a field added to that type needs no change here. The zone's own fields are set one by
        // one below.
        static_cast<game::ZoneEntryTerms&>(record) = zones[z].entry;
        record.zone_Name = zones[z].zone;
        record.zone_Index = z;
        record.zone_Button = &ZoneButton(world, map, controllerObject, z, zones[z]);
        controller.levelList.push_back(record);
    }
    // Taken from zone 0 alone, so it describes the other zones only while they all have equally
    // many levels. The check protects the access when the table is empty.
    if (count > 0) controller.max_Levels = static_cast<int>(zones[0].levels.size());
    SidePanel(world, body, controllerObject, controller);
    return body;
}

}  // namespace content::menu
