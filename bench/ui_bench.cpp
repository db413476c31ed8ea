// UI costs, compared within one run:
// - a headless frame (the layout pass and input routing) of a menu whose scroll list holds 20
//   or 200 rows, each a button with a label, against the same world with no canvas;
// - a tap on the list's last row (a full hit test and dispatch) for 20 and 200 rows;
// - rasterising one 128 x 128 procedural sprite, the atlas's unit of work, as a share of a
//   60 Hz frame (counter "share_of_frame").
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteRaster.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;

GameObject& Rect(World& world, const char* name, GameObject* parent, Vector2 size) {
    GameObject& go = world.CreateObject(name, parent);
    go.AddComponent<RectTransform>([&](RectTransform& r) { r.sizeDelta = size; });
    return go;
}

// Returns the last row.
GameObject* BuildMenu(World& world, int rows) {
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& view = Rect(world, "view", &canvas, {600, 500});
    view.AddComponent<Image>();
    view.AddComponent<RectMask2D>();
    GameObject& content = Rect(world, "content", &view, {600, 0});
    content.GetComponent<RectTransform>()->AnchorAt({0, 1});
    content.AddComponent<VerticalLayoutGroup>([](VerticalLayoutGroup& g) {
        g.spacing = 8;
        g.childControlWidth = g.childForceExpandWidth = true;
    });
    content.AddComponent<ContentSizeFitter>([](ContentSizeFitter& f) { f.verticalFit = FitMode::PreferredSize; });
    view.AddComponent<ScrollRect>(
        [&](ScrollRect& s) { s.content = Handle<RectTransform>(content.GetComponent<RectTransform>()); });
    GameObject* last = nullptr;
    for (int i = 0; i < rows; ++i) {
        GameObject& row = Rect(world, "row", &content, {600, 60});
        row.AddComponent<Image>();
        row.AddComponent<Button>();
        GameObject& label = Rect(world, "label", &row, {400, 40});
        label.AddComponent<Text>([](Text& t) { t.text = "Assault rifle"; });
        last = &row;
    }
    return last;
}

void BM_MenuFrame(benchmark::State& state) {
    World world;
    world.system<UISystem>();
    if (state.range(0) > 0) BuildMenu(world, static_cast<int>(state.range(0)));
    for (auto _ : state) world.Step(1.0f / 60.0f);
}
BENCHMARK(BM_MenuFrame)->Arg(0)->Arg(20)->Arg(200)->ArgNames({"rows"});

void BM_TapLastRow(benchmark::State& state) {
    World world;
    UISystem& ui = world.system<UISystem>();
    GameObject* last = BuildMenu(world, static_cast<int>(state.range(0)));
    auto* scroll = world.FindObjectOfType<ScrollRect>();
    world.Step(1.0f / 60.0f);
    scroll->setVerticalNormalizedPosition(0);
    for (auto _ : state) benchmark::DoNotOptimize(ui.TapObject(*last));
}
BENCHMARK(BM_TapLastRow)->Arg(20)->Arg(200)->ArgNames({"rows"});

void BM_RasterizeSprite(benchmark::State& state) {
    SpriteDef def;
    def.name = "button";
    def.shape = SpriteShape::RoundedRect;
    def.borderWidth = 0.1f;
    def.icon = SpriteIcon::Star;
    def.glyph = "42";
    for (auto _ : state) benchmark::DoNotOptimize(RasterizeSprite(def, 128, 128));
    state.counters["share_of_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RasterizeSprite);

}  // namespace
