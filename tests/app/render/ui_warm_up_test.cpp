/*
 * Checks that pictures and glyphs lying under an opaque cover are rasterised while it is up, so
 * that showing them later adds nothing. SetUp builds one canvas holding a hidden flash, a counter
 * and the cover; each test then switches the cover, a sprite or a string and draws. The renderer's
 * uiRasterised count is read after a draw and speaks for that draw alone, so the order of draws
 * within a test matters.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace zedtest {
namespace {

using namespace engine;

// Differs from the black camera and the red claws, so a sampled pixel tells whether something came
// through the cover.
const Color kCoverColour(0.2f, 0.3f, 0.4f);

/// A flash over the whole window (hidden, one of two clawed pictures, as a blow shows it) and
/// an opaque cover over everything, as a level's loading screen lies over its first frames.
class UiWarmUpTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        addBlackCamera();
        GameObject& canvas = addPixelCanvas();
        ui = &world.system<UISystem>();
        for (const char* name : {"claws0", "claws1"}) {
            SpriteDef def;
            def.name = name;
            def.color = Color(0.6f, 0, 0, 0.4f);
            def.strokes.push_back({{-0.5f, 0.5f}, {0, 0.1f}, {0.5f, -0.5f}, 0.08f});
            def.strokeColor = Color(0.9f, 0.1f, 0.1f);
            // A fatal failure leaves SetUp here and gtest then skips the test body, so the
            // pointers still null are not used.
            ASSERT_TRUE(ui->sprites().Add(def).ok());
        }
        flash = &fullScreen("Flash", canvas).AddComponent<Image>([](Image& i) {
            i.sprite = Sprite("claws0");
            i.mayShow = {Sprite("claws0"), Sprite("claws1")};
        });
        flash->gameObject().SetActive(false);
        GameObject& counter = world.CreateObject("Counter", &canvas);
        counter.AddComponent<RectTransform>([](RectTransform& t) {
            t.AnchorAt({0, 0});
            t.anchoredPosition = {20, 20};
            t.sizeDelta = {200, 40};
        });
        count = &counter.AddComponent<Text>([](Text& t) {
            t.text = "x0";
            t.fontSize = 28;
            t.color = Color::white();
        });
        cover = &fullScreen("Cover", canvas);
        cover->AddComponent<Image>([](Image& i) { i.color = kCoverColour; });
    }
    GameObject& fullScreen(const std::string& name, GameObject& canvas) {
        GameObject& go = world.CreateObject(name, &canvas);
        go.AddComponent<RectTransform>([](RectTransform& t) { t.StretchToParent(); });
        return go;
    }
    Shot draw(const std::string& suffix) {
        ui->Layout();
        return shoot(suffix);
    }
    UISystem* ui = nullptr;
    Image* flash = nullptr;
    Text* count = nullptr;
    GameObject* cover = nullptr;
};

TEST_F(UiWarmUpTest, WhatAnImageMayShowIsRasterisedUnderACoverSoShowingItLaterPlacesNothingNew) {
    struct Case {
        bool coveredFirst;
        int rasterisedWhenShown;
    };
    // Covered first, the opening draw takes in claws1 through mayShow and showing it costs 0.
    // Never covered, the opening draw has the flash switched off and no cover, so claws1 is new
    // when shown and costs 1.
    for (const Case c : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(c.coveredFirst ? "covered first" : "never covered");
        // A renderer of its own each time, so its atlas starts empty.
        auto made = Renderer::Create();
        ASSERT_TRUE(made.ok()) << made.error();
        renderer = std::move(*made);
        // Both rounds share one world, so the state the first round left (claws1, flash on) is put
        // back.
        flash->sprite = Sprite("claws0");
        flash->gameObject().SetActive(false);
        count->text = "x0";
        cover->SetActive(c.coveredFirst);
        draw("first");
        cover->SetActive(false);
        // Not the sprite the flash held during the first draw, so a count of 0 depends on the
        // mayShow list.
        flash->sprite = Sprite("claws1");
        flash->gameObject().SetActive(true);
        const Shot shot = draw("shown");
        EXPECT_EQ(renderer->stats().uiRasterised, c.rasterisedWhenShown);
        EXPECT_GT(shot.distinctColors(), 1) << "the claw marks show over the tinted view";
    }
}

TEST_F(UiWarmUpTest, ACountersDigitsAreRasterisedUnderACoverSoItsNextValuesPlaceNothingNew) {
    draw("covered");
    cover->SetActive(false);
    draw("counter");
    // Only "x0" has been on the counter so far, so 9 and 7 must have come in during the covered
    // draw.
    count->text = "x97";
    draw("counted");
    EXPECT_EQ(renderer->stats().uiRasterised, 0);
    count->text = "xy";
    draw("lettered");
    EXPECT_EQ(renderer->stats().uiRasterised, 1) << "a letter it never showed is new";
}

TEST_F(UiWarmUpTest, TheFrameUnderTheCoverStaysTheCoversWhileItWarms) {
    const Shot shot = draw("");
    EXPECT_GT(renderer->stats().uiRasterised, 0) << "the warm-up ran";
    EXPECT_EQ(renderer->stats().triangles, 0) << "nothing but the cover's clear";
    // Twelve points, near the edges and inside, so a cover that misses a border is noticed too.
    for (int x : {5, kWidth / 3, kWidth / 2, kWidth - 5})
        for (int y : {5, kHeight / 2, kHeight - 5})
            EXPECT_LT(ColorDistance(shot.at(x, y), kCoverColour), 0.02f) << x << ", " << y;
}

}  // namespace
}  // namespace zedtest
