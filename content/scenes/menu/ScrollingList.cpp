/*
 * Builds a three-level list: an outer view that takes the drags, a viewport that clips, and a
 * content object that holds the children. The layout group on the content arranges the children
 * and the fitter sizes the content to suit, while the ScrollRect on the view moves it. The levels
 * are created from the outside in, and the ScrollRect comes last because it points at the other
 * two.
 */
#include "content/scenes/menu/ScrollingList.h"

#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace content::menu {

engine::ScrollRect& MakeScrollingList(engine::World& world, const std::string& name, engine::GameObject& parent,
                                      const Place& place, ListAxis axis, float spacing) {
    engine::GameObject& view = MakeElement(world, name, parent, place);
    // A clear image so drags on the gaps between tiles still scroll.
    view.AddComponent<engine::Image>([](engine::Image& i) { i.color = engine::Color(0, 0, 0, 0); });
    engine::GameObject& viewport = MakeFullScreen(world, "Viewport", view);
    viewport.AddComponent<engine::RectMask2D>();
    engine::GameObject& content = world.CreateObject("Content", &viewport);
    // Anchors and pivot share the top-left corner, so the content grows to the right and down from
    // there as children are added.
    auto& rect = content.AddComponent<engine::RectTransform>([](engine::RectTransform& t) {
        t.anchorMin = {0, 1};
        t.anchorMax = {0, 1};
        t.pivot = {0, 1};
    });
    const bool row = axis == ListAxis::Row;
    auto configure = [&](engine::LayoutGroup& g) {
        g.spacing = spacing;
        g.padding = {8, 8, 8, 8};
    };
    if (row) content.AddComponent<engine::HorizontalLayoutGroup>(configure);
    else content.AddComponent<engine::VerticalLayoutGroup>(configure);
    content.AddComponent<engine::ContentSizeFitter>([](engine::ContentSizeFitter& f) {
        f.horizontalFit = engine::FitMode::PreferredSize;
        f.verticalFit = engine::FitMode::PreferredSize;
    });
    return view.AddComponent<engine::ScrollRect>([&](engine::ScrollRect& s) {
        s.content = &rect;
        s.viewport = viewport.GetComponent<engine::RectTransform>();
        // Scrolling is allowed only along the axis the children run in, so a row cannot be dragged
        // up or down.
        s.horizontal = row;
        s.vertical = !row;
    });
}

}  // namespace content::menu
