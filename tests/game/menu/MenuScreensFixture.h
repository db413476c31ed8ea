#pragma once
// A menu canvas built by hand with the smallest set of parts the screen manager works with:
// screens Main, Store, UserProfile and Settings (Main shown), the shared popup with its named
// children, the dimmer, the top panel and the profile button panel, and the manager on the
// root, added last as the scene builders do.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/FadeInOut.h"
#include "game/menu/UIManager.h"
#include "game/menu/UIPopup.h"
#include "game/menu/UIScreen.h"

namespace game::test {

class MenuScreensFixture : public ::testing::Test {
protected:
    MenuScreensFixture() {
        root = &world.CreateObject("MainCanvas");
        root->AddComponent<engine::Canvas>();
        for (UIScreenType type :
             {UIScreenType::Main, UIScreenType::Store, UIScreenType::UserProfile, UIScreenType::Settings})
            AddScreen(type);
        AddPopup();
        engine::GameObject& dim = Element("Dimmer", *root);
        dim.AddComponent<engine::Image>();
        dim.AddComponent<FadeInOut>();
        top = &Element("TopBar", *root);
        profileButtons = &Element("ProfileButton", *top);
        manager = &root->AddComponent<UIManager>([&](UIManager& m) {
            m.pnl_Top = top;
            m.pnl_UserProfile = profileButtons;
        });
        world.Step(kFrame);
    }

    engine::GameObject& Element(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& go = world.CreateObject(name, &parent);
        go.AddComponent<engine::RectTransform>([](engine::RectTransform& t) { t.StretchToParent(); });
        return go;
    }

    void AddScreen(UIScreenType type) {
        engine::GameObject& go = Element(std::string(UIScreenTypeName(type)), *root);
        go.AddComponent<engine::Image>();
        go.AddComponent<UIScreen>([&](UIScreen& s) {
            s.screenID = type;
            s.visibility = type == UIScreenType::Main;
        });
    }

    engine::GameObject& ButtonWithLabel(const std::string& name, engine::GameObject& row) {
        engine::GameObject& b = Element(name, row);
        b.AddComponent<engine::Image>();
        b.AddComponent<engine::Button>();
        Element("Label", b).AddComponent<engine::Text>();
        return b;
    }

    void AddPopup() {
        engine::GameObject& popupRoot = Element("Popup", *root);
        engine::GameObject& frame = Element("Frame", popupRoot);
        frame.AddComponent<engine::Image>();
        engine::GameObject& header = Element("Header", frame);
        Element("Title", header).AddComponent<engine::Text>();
        Element("Description", frame).AddComponent<engine::Text>();
        engine::GameObject& row = Element("Buttons", frame);
        for (const char* name : {"Button1", "Button2", "Button3"}) ButtonWithLabel(name, row);
        popupRoot.AddComponent<UIPopup>();
    }

    UIScreen& Screen(UIScreenType type) { return *manager->ScreenOf(type); }
    float Alpha(UIScreenType type) { return Screen(type).canvasGroup->alpha; }
    /// Steps until no screen fades and the popup does not scale (at most `maxFrames`).
    void Settle(int maxFrames = 240) {
        for (int i = 0; i < maxFrames; ++i) {
            world.Step(kFrame);
            bool moving = manager->popup && manager->popup->isScaling;
            for (const auto& s : manager->screenRefs) moving |= s && s->isFading;
            if (!moving && !manager->isChangingScreen()) return;
        }
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    engine::World world;
    engine::GameObject* root = nullptr;
    engine::GameObject* top = nullptr;
    engine::GameObject* profileButtons = nullptr;
    UIManager* manager = nullptr;
};

}  // namespace game::test
