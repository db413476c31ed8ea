/*
 * Builds two overlays in code and exposes each as a prefab. Both builders start from DimmedCard,
 * which makes a stretched, dimmed root with a centred panel, then hang their widgets on that panel
 * and return the root. The loader holds nothing but pictures and text, while the dialog's root
 * also gets a DialogBox component wired to the widgets just made.
 */
#include "content/scenes/AdOverlayTemplates.h"

#include "content/scenes/MenuWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/DialogBox.h"

namespace content {

using engine::GameObject;
using engine::World;

namespace {

constexpr engine::Color kDim{0, 0, 0, 0.6f};

/// A dimmed full-screen root holding a centred panel of `size`; the panel.
GameObject& DimmedCard(World& world, const char* name, engine::Vector2 size) {
    // Comes before the card is made, because the card asks for sprites::Panel.
    RegisterMenuSprites(world);
    GameObject& root = world.CreateObject(name);
    root.AddComponent<engine::RectTransform>([](engine::RectTransform& t) { t.StretchToParent(); });
    root.AddComponent<engine::Image>([](engine::Image& i) { i.color = kDim; });
    return MakeImage(world, "Card", root, {{0.5f, 0.5f}, {0, 0}, size}, palette::Panel, sprites::Panel).gameObject();
}

GameObject& BuildAdLoader(World& world) {
    GameObject& card = DimmedCard(world, "AdLoader", {420, 160});
    MakeText(world, "Message", card, {{0.5f, 0.5f}, {0, 25}, {380, 50}}, "Loading ad...", 30);
    // Filled to 1 and not touched again here, so the bar is decoration and reports no loading
    // progress.
    MakeFilledBar(world, "Bar", card, {{0.5f, 0.5f}, {0, -35}, {340, 14}}, palette::Accent).setFillAmount(1);
    // DimmedCard hands back the panel, so the root is its parent. Returning the card instead would
    // leave the backdrop outside the caller's control.
    return card.transform().parent()->gameObject();
}

GameObject& BuildDialogBox(World& world) {
    GameObject& card = DimmedCard(world, "DialogBox", {720, 420});
    engine::Text& heading = MakeText(world, "Heading", card, {{0.5f, 1}, {0, -55}, {660, 60}}, "", 36,
                                     engine::TextAnchor::MiddleCenter, palette::Accent);
    engine::Image& picture = MakeImage(world, "Picture", card, {{0, 0.5f}, {110, 20}, {160, 160}},
                                       engine::Color{1, 1, 1, 1});
    picture.gameObject().SetActive(false);
    engine::Text& instruction = MakeText(world, "Instruction", card, {{0.5f, 0.5f}, {0, 20}, {640, 150}}, "", 24);
    engine::Button& positive = MakeButton(world, "Positive", card, {{0.5f, 0}, {0, 90}, {220, 64}}, "Yes", palette::Go,
                                          26);
    engine::Button& negative = MakeButton(world, "Negative", card, {{0.5f, 0}, {0, 90}, {220, 64}}, "No",
                                          palette::Choice, 26);
    engine::Text& bottomLine = MakeText(world, "BottomLine", card, {{0.5f, 0}, {0, 30}, {660, 30}}, "", 18,
                                        engine::TextAnchor::MiddleCenter, palette::MutedText);
    GameObject& root = card.transform().parent()->gameObject();
    // Added last because it points at the widgets above, which must exist by then. It sits on the
    // root, so the component and the backdrop share one object.
    root.AddComponent<game::DialogBox>([&](game::DialogBox& d) {
        d.headingText = &heading;
        d.instructionText = &instruction;
        d.bottomLineText = &bottomLine;
        d.displayImage = &picture;
        d.positiveButton = &positive;
        d.negativeButton = &negative;
    });
    return root;
}

}  // namespace

engine::Prefab AdLoaderTemplate() { return engine::Prefab{"AdLoader", &BuildAdLoader}; }
engine::Prefab DialogBoxTemplate() { return engine::Prefab{"DialogBox", &BuildDialogBox}; }

}  // namespace content
