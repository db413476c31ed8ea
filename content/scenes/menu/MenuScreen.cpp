/*
 * Makes the common frame of a menu screen and the placard card that can fill it. MakeScreen takes
 * its layout from the screen type: whether there is a top bar to leave room for, and whether it is
 * Main, which has no shade, header or back button and is the one that starts visible. It returns
 * the screen object and the body, and callers put their content in the body.
 */
#include "content/scenes/menu/MenuScreen.h"

#include "content/scenes/MenuWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/UIScreen.h"

namespace content::menu {

using engine::GameObject;
using engine::TextAnchor;
using engine::World;

namespace {

constexpr float kScreenFade = 0.08f;

/// Stretched over the parent but `top` canvas units short of its top edge.
GameObject& BelowTop(World& world, const std::string& name, GameObject& parent, float top, float bottom) {
    // For a stretched, centred rectangle, sizeDelta shrinks the height and the offset moves the
    // centre. With top 152 and bottom 0 the height loses 152 and the centre drops 76, so the
    // bottom edge stays put and the top edge comes down by 152.
    GameObject& go = world.CreateObject(name, &parent);
    go.AddComponent<engine::RectTransform>([&](engine::RectTransform& t) {
        t.StretchToParent();
        t.anchoredPosition = {0, (bottom - top) / 2};
        t.sizeDelta = {0, -(top + bottom)};
    });
    return go;
}

}  // namespace

ScreenParts MakeScreen(World& world, GameObject& root, game::UIScreenType type, const std::string& title) {
    // Comes first, so the menu's sprites are registered before the widgets below refer to them.
    RegisterMenuSprites(world);
    GameObject& screen = MakeFullScreen(world, std::string(game::UIScreenTypeName(type)), root);
    screen.AddComponent<engine::CanvasGroup>();
    const bool isMain = type == game::UIScreenType::Main;
    if (!isMain)
        MakeFullScreen(world, "Shade", screen).AddComponent<engine::Image>([](engine::Image& i) {
            i.color = engine::Color(0.03f, 0.035f, 0.05f, 0.78f);
        });

    // The space the top bar takes, 88 or 0; the header and the body are both placed from it.
    const float top = game::ShowsTopPanel(type) ? kTopBarHeight : 0;
    engine::Button* back = nullptr;
    if (!isMain) {
        GameObject& header = world.CreateObject("Header", &screen);
        header.AddComponent<engine::RectTransform>([&](engine::RectTransform& t) {
            t.anchorMin = {0, 1};
            t.anchorMax = {1, 1};
            t.pivot = {0.5f, 1};
            // The pivot is on the header's top edge, so this hangs it directly under the bar, or
            // at the screen's top where there is no bar.
            t.anchoredPosition = {0, -top};
            t.sizeDelta = {0, kHeaderHeight};
        });
        back = &MakeWideIconButton(world, "Back", header, {{0, 0.5f}, {24, 0}, {150, 50}}, "Back",
                                   IconSprite(world, engine::SpriteIcon::ArrowLeft), palette::Choice, 21);
        MakeText(world, "Title", header, {{0, 0.5f}, {196, 0}, {800, 56}}, title, 36, TextAnchor::MiddleLeft,
                 palette::Text);
    }
    // Main has no header, so its body begins right under the bar. Other screens start at 88 + 64 =
    // 152 with the bar and at 64 without it.
    GameObject& body = BelowTop(world, "Body", screen, isMain ? top : top + kHeaderHeight, 0);

    screen.AddComponent<game::UIScreen>([&](game::UIScreen& s) {
        s.screenID = type;
        s.visibility = isMain;
        // Brisk: the next screen fades in only once this one has faded out.
        s.timeToFade = kScreenFade;
        // Main leaves the field at its default, so code that reads backButton has to allow for a
        // screen without one.
        if (back) s.backButton = back;
    });
    return {&screen, &body};
}

// The card has a fixed size and sits in the middle of the body, and the texts hang from its top
// edge at fixed offsets. A heading or text much longer than one or two lines has no room to grow.
void MakePlacard(World& world, GameObject& body, const std::string& icon, const std::string& heading,
                 const std::string& text, engine::Color accent) {
    GameObject& card = MakeImage(world, "Placard", body, {{0.5f, 0.5f}, {0, 10}, {640, 300}}, palette::Panel,
                                 sprites::Panel)
                           .gameObject();
    // The badge sprite has one fixed name and no colour of its own; the accent is applied as the
    // image's tint, so placards of different colours can share it. The string behind c_str() lives
    // until this statement ends.
    engine::Image& badge = MakeImage(world, "Badge", card, {{0.5f, 1}, {0, -30}, {110, 110}}, accent,
                                     EnsureSprite(world,
                                                  [] {
                                                      engine::SpriteDef d;
                                                      d.name = "menu/badge";
                                                      d.shape = engine::SpriteShape::Circle;
                                                      d.size = {128, 128};
                                                      return d;
                                                  }())
                                         .c_str());
    badge.raycastTarget = false;
    // The icon is passed by sprite name, in the form IconSprite and GlyphSprite return.
    engine::Image& glyph = MakeImage(world, "Icon", badge.gameObject(), {{0.5f, 0.5f}, {}, {76, 76}}, palette::Text,
                                     icon.c_str());
    glyph.raycastTarget = false;
    MakeText(world, "Heading", card, {{0.5f, 1}, {0, -156}, {600, 44}}, heading, 30, TextAnchor::MiddleCenter,
             palette::Text);
    MakeText(world, "Text", card, {{0.5f, 1}, {0, -206}, {580, 70}}, text, 19, TextAnchor::MiddleCenter,
             palette::MutedText);
}

}  // namespace content::menu
