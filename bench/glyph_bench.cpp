// Rasterising UI font glyphs, as the atlas does the first time a code point shows at a pixel
// size: the digits and letters of a HUD counter or a menu label, at HUD and menu sizes, both
// the coverage alone and the atlas's whole first-use path (coverage, RGBA expansion, upload into
// the GL texture). items_per_second counts glyphs; its inverse is what one new glyph adds to the
// frame it first shows in.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "engine/render/TrueTypeFont.h"
#include "engine/render/UiAtlas.h"
#include "engine/render/UiPass.h"
#include "engine/render/Window.h"

namespace {

using namespace engine;

const std::string kGlyphs = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

void BM_GlyphCoverage(benchmark::State& state) {
    auto font = TrueTypeFont::Load(kUiFontPath);
    if (!font.ok()) {
        state.SkipWithError(font.error().c_str());
        return;
    }
    const int pixelSize = static_cast<int>(state.range(0));
    for (auto _ : state)
        for (char c : kGlyphs) benchmark::DoNotOptimize((*font)->coverage(c, pixelSize));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kGlyphs.size()));
}
BENCHMARK(BM_GlyphCoverage)->Arg(14)->Arg(24)->Arg(48)->Arg(96)->ArgNames({"px"})->Unit(benchmark::kMicrosecond);

void BM_AtlasFirstGlyphs(benchmark::State& state) {
    WindowDef def;
    def.vsync = false;
    def.resizable = false;
    static auto window = Window::Open(def);
    auto font = TrueTypeFont::Load(kUiFontPath);
    if (!window.ok() || !font.ok()) {
        state.SkipWithError(window.ok() ? font.error().c_str() : window.error().c_str());
        return;
    }
    UiAtlas atlas;
    const int pixelSize = static_cast<int>(state.range(0));
    for (auto _ : state) {
        atlas.clear();
        for (char c : kGlyphs) benchmark::DoNotOptimize(atlas.glyph(**font, c, pixelSize));
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kGlyphs.size()));
}
BENCHMARK(BM_AtlasFirstGlyphs)->Arg(24)->Arg(48)->ArgNames({"px"})->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
