/*
 * Builds the loading screen's object tree in code and hands it out as a prefab that carries the
 * build function, so asking for the template creates no objects. The widgets are made first, and
 * the two that change while loading are then wired into the component that drives them.
 */
#include "content/scenes/LoadingScreenTemplate.h"

#include "content/scenes/MenuWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/Loading.h"

namespace content {

using engine::GameObject;
using engine::World;

namespace {

GameObject& BuildLoadingScreen(World& world) {
    RegisterMenuSprites(world);
    GameObject& root = world.CreateObject("LoadingScreen");
    root.AddComponent<engine::RectTransform>([](engine::RectTransform& t) { t.StretchToParent(); });
    root.AddComponent<engine::Image>([](engine::Image& i) { i.color = palette::Backdrop; });

    MakeText(world, "Title", root, {{0.5f, 0.5f}, {0, 90}, {800, 90}}, "ZEDLINE", 72, engine::TextAnchor::MiddleCenter,
             palette::Accent);
    MakeText(world, "Hint", root, {{0.5f, 0.5f}, {0, 10}, {800, 40}}, "Loading...", 26,
             engine::TextAnchor::MiddleCenter, palette::MutedText);
    // The returned image is the bar's fill child, not its track, so it can go straight to
    // LoadingFiller below.
    engine::Image& fill = MakeFilledBar(world, "Bar", root, {{0.5f, 0.5f}, {0, -50}, {640, 22}}, palette::Accent);
    engine::Text& percentage = MakeText(world, "Percentage", root, {{0.5f, 0.5f}, {0, -95}, {300, 40}}, "0 %", 26);

    // Added last because it needs both widgets to exist.
    root.AddComponent<game::Loading>([&](game::Loading& l) {
        l.LoadingFiller = &fill;
        l.LoadingPercentage = &percentage;
    });
    return root;
}

}  // namespace

engine::Prefab LoadingScreenTemplate() { return engine::Prefab{"LoadingScreen", &BuildLoadingScreen}; }

}  // namespace content
