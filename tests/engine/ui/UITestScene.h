#pragma once
// A world with one pixel-exact canvas (1280 x 720, one canvas unit per pixel) and helpers that
// place elements by their bottom-left corner, so expected screen rects read off the set-up.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine::test {

class UITestScene : public ::testing::Test {
protected:
    UITestScene() : ui(world.system<UISystem>()) {
        ui.routeInput = false;
        canvasObject = &world.CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>(
            [](Canvas& c) { c.scaleMode = CanvasScaleMode::ConstantPixelSize; });
    }

    /// An element with its bottom-left corner at (x, y) of its parent's rect.
    GameObject& Element(std::string name, GameObject* parent, Rect r) {
        GameObject& go = world.CreateObject(std::move(name), parent ? parent : canvasObject);
        go.AddComponent<RectTransform>([&](RectTransform& t) {
            t.AnchorAt({0, 0});
            t.anchoredPosition = r.min();
            t.sizeDelta = r.size();
        });
        return go;
    }
    /// An element with an Image, which makes it a ray-cast target.
    GameObject& Panel(std::string name, GameObject* parent, Rect r) {
        GameObject& go = Element(std::move(name), parent, r);
        go.AddComponent<Image>();
        return go;
    }
    /// A panel with a Button that counts its clicks.
    GameObject& CountingButton(std::string name, GameObject* parent, Rect r, int& clicks) {
        GameObject& go = Panel(std::move(name), parent, r);
        go.AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
        return go;
    }

    World world;
    UISystem& ui;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

inline ::testing::AssertionResult RectNear(const std::optional<Rect>& actual, const Rect& expected, float tol = 1e-3f) {
    if (!actual) return ::testing::AssertionFailure() << "no rect";
    const Rect& a = *actual;
    if (std::abs(a.x - expected.x) <= tol && std::abs(a.y - expected.y) <= tol &&
        std::abs(a.width - expected.width) <= tol && std::abs(a.height - expected.height) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.width << ", " << a.height
                                         << ") is not (" << expected.x << ", " << expected.y << ", " << expected.width
                                         << ", " << expected.height << ")";
}

}  // namespace engine::test
