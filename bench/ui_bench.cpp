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

// A full-window sprite of four long bowed strokes, as a hit's claw marks are, at the largest
// size the UI rasterises (it stretches that over the window): rasterised the first time it
// shows, so its time is a hitch in that frame.
void BM_RasterizeFullWindowStrokes(benchmark::State& state) {
    SpriteDef def;
    def.name = "claws";
    def.shape = SpriteShape::Rect;
    def.color = Color::clear();
    def.strokeColor = Color(0.35f, 0.0f, 0.01f, 0.85f);
    for (int i = 0; i < 4; ++i) {
        const Vector2 shift{0.16f * static_cast<float>(i), 0.05f * static_cast<float>(i)};
        const Vector2 from = Vector2{-0.75f, 0.8f} + shift, to = Vector2{0.15f, -0.7f} + shift;
        def.strokes.push_back({from, (from + to) * 0.5f + Vector2{0.08f, 0.04f}, to, 0.07f});
    }
    for (auto _ : state) benchmark::DoNotOptimize(RasterizeSprite(def, 512, 512));
}
BENCHMARK(BM_RasterizeFullWindowStrokes)->Unit(benchmark::kMillisecond);

}  // namespace
