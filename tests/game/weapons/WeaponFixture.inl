// Equip<W>: the template part of WeaponFixture.h.
#include "engine/core/Prefab.h"
#include "game/weapons/akimboShooter.h"

namespace game::test {

template <class W, class Tune>
W& WeaponRange::Equip(Tune&& tune) {
    engine::GameObject& go = BuildWeaponObject();
    const engine::Prefab spent{"SpentCase", [](engine::World& w) -> engine::GameObject& {
                                   engine::GameObject& c = w.CreateObject("SpentCase");
                                   w.Destroy(&c, 2);
                                   return c;
                               }};
    W& w = go.AddComponent<W>([&](W& c) {
        c.weaponName = "Test";
        c.sounds.myAudioSource = handling;
        c.sounds.emptySound = engine::MakeClip("click", 22050, std::vector<float>(2205, 0.1f));
        c.sounds.fireSound = engine::MakeClip("shot", 22050, std::vector<float>(2205, 0.1f));
        c.sounds.readySound = engine::MakeClip("ready", 22050, std::vector<float>(4410, 0.1f));
        c.readyAnim = TestClip("ready", TestClips::ready);
        c.hideAnim = TestClip("hide", TestClips::hide);
        c.cases.shell = spent;
        c.links.player = player;
        c.links.rayfirer = &hitScan->gameObject();
        c.links.recoilCamera = cameraObject;
        c.links.arms.grenadethrower = grenadeArm;
        c.links.arms.meleeweapon = meleeArm;
        c.magazine.ammo = 100;
        if constexpr (requires { c.gun1; }) {
            c.gun1.fireAudioSource = fireSource;
            c.gun2.fireAudioSource = fireSource2;
            c.gun1.fireAnim = TestClip("fire1", TestClips::fire);
            c.gun2.fireAnim = TestClip("fire2", TestClips::fire);
        } else {
            c.gun.fireAudioSource = fireSource;
            c.gun.fireAnim = TestClip("fire", TestClips::fire);
            c.gun.shellPos = weapon;
        }
        if constexpr (requires { c.reloadAnim; }) c.reloadAnim = TestClip("reload", TestClips::reload);
        if constexpr (requires { c.reloadSound; }) c.reloadSound = engine::MakeClip("reload", 22050, {0.1f});
        if constexpr (requires { c.clipShell; }) c.clipShell = magazineModel;
        if constexpr (requires { c.pumpAnim; }) c.pumpAnim = TestClip("pump", TestClips::pump);
        if constexpr (requires { c.ejectshellAnim; }) c.ejectshellAnim = TestClip("bolt", TestClips::bolt);
        if constexpr (requires { c.reload2Anim; }) c.reload2Anim = TestClip("reload2", TestClips::reload2);
        if constexpr (requires { c.toreloadAnim; }) {
            c.toreloadAnim = TestClip("toreload", TestClips::toreload);
            c.reloadonceAnim = TestClip("reloadonce", TestClips::reloadonce);
            c.reloadlastAnim = TestClip("reloadlast", TestClips::reloadlast);
        }
        tune(c);
    });
    Step();
    return w;
}

}  // namespace game::test
