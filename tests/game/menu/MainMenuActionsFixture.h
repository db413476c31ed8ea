#pragma once
// The hand-built menu of MenuScreensFixture with the screens the main screen's buttons reach,
// a started ad facade (rewarded videos answer at once), and the main screen's UIMain.
#include <algorithm>
#include <string>

#include "MenuScreensFixture.h"
#include "engine/services/OfflineAdNetwork.h"
#include "engine/services/OfflineAnalytics.h"
#include "engine/services/PlatformService.h"
#include "engine/services/ServicesSystem.h"
#include "game/menu/UIMain.h"
#include "game/services/AdsManager.h"

namespace game::test {

class MainMenuActionsFixture : public MenuScreensFixture {
protected:
    MainMenuActionsFixture() {
        for (UIScreenType type : {UIScreenType::DailyBonus, UIScreenType::Achievements, UIScreenType::Arsenal,
                                  UIScreenType::ZombieUpgrade, UIScreenType::WeaponSelection})
            AddLateScreen(type);
        engine::AdScript script = net.script();
        script.loadDelay = 0;
        net.setScript(script);
        ads = &world.CreateObject("AdsManager").AddComponent<AdsManager>();
        starterPack = &world.CreateObject("StarterPack", root);
        starterPack->SetActive(false);
    }

    /// The screen joins the manager's table as if the scene had it from the start.
    void AddLateScreen(UIScreenType type) {
        AddScreen(type);
        manager->screenRefs[static_cast<int>(type)] =
            root->transform().GetChild(root->transform().childCount() - 1)->gameObject().GetComponent<UIScreen>();
    }

    /// Adds UIMain (its Start runs the greeting on the next frame) after `consented` answers.
    UIMain& AddMain(bool consented = true) {
        if (consented) {
            world.store().setString("ConsentReceived", "true");
            world.store().setString("UserConsent", "True");
        }
        main = &root->AddComponent<UIMain>([&](UIMain& m) { m.starter_pack = starterPack; });
        world.Step(kFrame);
        return *main;
    }

    std::string PopupTitle() { return manager->isPopupShown() ? manager->popup->title->text : std::string(); }
    /// Presses popup button `n` (1 … 3).
    void Press(int n) {
        engine::Button* b = n == 1   ? manager->popup->button1.get()
                            : n == 2 ? manager->popup->button2.get()
                                     : manager->popup->button3.get();
        ASSERT_NE(b, nullptr);
        b->onClick.Invoke();
    }
    bool Recorded(const std::string& event) {
        const auto& lines = services.offlineAnalytics()->lines();
        return std::find(lines.begin(), lines.end(), "event " + event) != lines.end();
    }
    const std::vector<std::string>& OpenedUrls() {
        return world.system<engine::PlatformService>().headless()->openedUrls();
    }

    engine::ServicesSystem& services = world.system<engine::ServicesSystem>();
    engine::OfflineAdNetwork& net = *services.offlineAds();
    AdsManager* ads = nullptr;
    UIMain* main = nullptr;
    engine::GameObject* starterPack = nullptr;
};

}  // namespace game::test
