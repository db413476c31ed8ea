/*
 * Builds the profile screen, where the player edits a name and picks a picture. A card on the left
 * shows the large picture and the rank, and a column on the right holds the name field and the
 * icon row. NameField and IconRow build the two interactive parts and return what UIProfile needs.
 * That component is added last, on the screen object, and receives the widgets together with the
 * screen's back button.
 */
#include "content/scenes/menu/MenuScreens.h"

#include <string>
#include <vector>

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/menu/MenuScreen.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/menu/ItemProfileIcon.h"
#include "game/menu/PlayerName.h"
#include "game/menu/UIProfile.h"
#include "game/menu/UIScreen.h"

namespace content::menu {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::World;

namespace {

// Makes the input box with its two texts. They share one rectangle, so the placeholder stands
// exactly where the typed name appears, with a margin of 15 at either side of the 520 wide box.
engine::InputField& NameField(World& world, GameObject& body) {
    GameObject& field = MakeImage(world, "NameField", body, {{0.5f, 1}, {150, -86}, {520, 64}},
                                  Color(0.17f, 0.18f, 0.22f, 1), sprites::Button)
                            .gameObject();
    engine::Text& text = MakeText(world, "Text", field, {{0.5f, 0.5f}, {}, {490, 56}}, "", 28, TextAnchor::MiddleLeft);
    engine::Text& hint = MakeText(world, "Placeholder", field, {{0.5f, 0.5f}, {}, {490, 56}}, "", 28,
                                  TextAnchor::MiddleLeft, palette::MutedText);
    return field.AddComponent<engine::InputField>([&](engine::InputField& f) {
        f.textComponent = &text;
        f.placeholder = engine::Handle<engine::Graphic>(&hint);
        // The limit comes from the game's name rule, which the hint under the field also quotes,
        // so a change there updates both.
        f.characterLimit = static_cast<int>(game::PlayerName::kMaxLength);
    });
}

// Makes the row of selectable icons and returns handles to them in index order. Each icon carries
// a hidden tick, and its ItemProfileIcon starts out disabled.
std::vector<engine::Handle<game::ItemProfileIcon>> IconRow(World& world, GameObject& body) {
    GameObject& row = MakeElement(world, "Icons", body, {{0.5f, 1}, {150, -250}, {620, 100}});
    std::vector<engine::Handle<game::ItemProfileIcon>> icons;
    for (int i = 0; i < kProfileIconCount; ++i) {
        // The start of -260 centres six icons spaced 104 apart: they sit at -260, -156, -52, 52,
        // 156 and 260. Another icon count needs another start, which is minus 52 times the count
        // less one.
        const float x = -260 + 104.0f * static_cast<float>(i);
        GameObject& icon = MakeImage(world, "Icon" + std::to_string(i), row, {{0.5f, 0.5f}, {x, 0}, {92, 92}},
                                     Color::white(), ProfileIconSprite(world, i))
                               .gameObject();
        engine::Image& mark = MakeImage(world, "Tick", icon, {{1, 0}, {6, -6}, {38, 38}}, palette::Go,
                                        EnsureSprite(world,
                                                     [] {
                                                         engine::SpriteDef d;
                                                         d.name = "menu/tick";
                                                         d.shape = engine::SpriteShape::Circle;
                                                         d.color = palette::Go;
                                                         d.icon = engine::SpriteIcon::Check;
                                                         return d;
                                                     }())
                                            .c_str());
        // The tick sprite is already drawn in green, so the image tint goes back to white to show
        // that colour unchanged.
        mark.color = Color::white();
        mark.raycastTarget = false;
        // The tick stays hidden until its icon is marked as the chosen one.
        mark.gameObject().SetActive(false);
        icon.AddComponent<engine::Button>();
        icons.emplace_back(&icon.AddComponent<game::ItemProfileIcon>([&](game::ItemProfileIcon& item) {
            // The stored index is the one ProfileIconSprite was called with, which ties the item
            // to the picture it shows.
            item.index = i;
            item.setEnabled(false);
        }));
    }
    return icons;
}

}  // namespace

// Body: "Picture" (the large image) with "Rank" under it; "NameLabel", "NameField" (InputField
// with "Text" and "Placeholder"), "NameHint"; "IconsLabel" and the "Icons" row of
// ItemProfileIcon buttons, each with its "Tick".
GameObject& BuildUserProfileScreen(World& world, GameObject& root) {
    ScreenParts parts = MakeScreen(world, root, game::UIScreenType::UserProfile, "PROFILE");
    GameObject& body = *parts.body;
    auto* screen = parts.screen->GetComponent<game::UIScreen>();
    // The profile's own back stores nothing more but refreshes the top bar on the way.
    engine::Handle<engine::Button> back = screen->backButton;
    // The handle must be copied before it is cleared here. From then on the UIScreen no longer
    // refers to the button, and UIProfile receives it below as btn_Back.
    screen->backButton = nullptr;

    GameObject& card = MakeImage(world, "Card", body, {{0.5f, 1}, {-390, -40}, {300, 380}}, palette::Panel,
                                 sprites::Panel)
                           .gameObject();
    engine::Image& picture = MakeImage(world, "Picture", card, {{0.5f, 1}, {0, -30}, {220, 220}}, Color::white(),
                                       ProfileIconSprite(world, 0));
    picture.raycastTarget = false;
    engine::Text& rank = MakeText(world, "Rank", card, {{0.5f, 1}, {0, -280}, {260, 40}}, "", 28,
                                  TextAnchor::MiddleCenter, palette::Bonus);

    // The right-hand column is stacked by hand with gaps of 8: this label covers 44 to 78, the
    // field 86 to 150, and the hint starts at 158. Changing one height means moving everything
    // below it.
    MakeText(world, "NameLabel", body, {{0.5f, 1}, {150, -44}, {520, 34}}, "YOUR NAME", 22, TextAnchor::MiddleLeft,
             palette::MutedText);
    engine::InputField& field = NameField(world, body);
    MakeText(world, "NameHint", body, {{0.5f, 1}, {150, -158}, {520, 26}},
             "Up to " + std::to_string(game::PlayerName::kMaxLength) + " characters. Enter saves it.", 17,
             TextAnchor::MiddleLeft, palette::MutedText);
    MakeText(world, "IconsLabel", body, {{0.5f, 1}, {150, -208}, {520, 34}}, "YOUR PICTURE", 22, TextAnchor::MiddleLeft,
             palette::MutedText);
    std::vector<engine::Handle<game::ItemProfileIcon>> icons = IconRow(world, body);

    parts.screen->AddComponent<game::UIProfile>([&](game::UIProfile& p) {
        p.input_PlayerName = &field;
        p.img_UserProfile = &picture;
        p.btn_Back = back;
        p.txt_userRank = &rank;
        // The icon handles are moved into the component, so the local vector must not be used
        // afterwards.
        p.itemProfile = std::move(icons);
    });
    return body;
}

}  // namespace content::menu
