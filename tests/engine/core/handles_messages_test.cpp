/*
 * Drives a World through its public calls and checks what callers can rely on: when handles stop
 * pointing at objects, who receives a message, how operations and fields are reached by name, what
 * lookups find, and how prefabs are built. Most tests create objects, attach a Recorder and read
 * back the counters it keeps. Destroy takes effect at the end of a frame, so tests that expect an
 * object to be gone call Step first. Operations are exposed through Fields, which is where a
 * message name meets a member function.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"

namespace engine::test {
namespace {

TEST(Handles, AHandleReadsAsNoneOnceItsTargetIsDestroyed) {
    World world;
    auto& go = world.CreateObject("a");
    auto& r = go.AddComponent<Recorder>();
    Handle<GameObject> object(&go);
    Handle<Recorder> component(&r);
    // A handle to a derived component converts to one of its base type. The converted copy must go
    // dead with the target as well, so it is checked separately.
    Handle<Component> base = component;
    world.Destroy(&go);
    // Destroy only marks the object; the handles turn to none when this frame ends.
    world.Step(0.01f);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_FALSE(base);
    // stale separates a handle whose target has gone from one that was never set. Both test false,
    // but only the first is stale.
    EXPECT_TRUE(object.stale());
    EXPECT_TRUE(object == nullptr);
    EXPECT_FALSE(Handle<GameObject>().stale());
}

TEST(Handles, AHandleFromAnEndedWorldReadsAsNoneInTheNextOne) {
    // Declared outside the block so that it outlives the world its target belongs to.
    Handle<Recorder> instance;
    {
        World first;
        instance = &first.CreateObject("a").AddComponent<Recorder>();
        EXPECT_TRUE(instance);
    }
    // With another world alive, the handle must not resolve to something in the new world.
    World second;
    EXPECT_FALSE(instance);
}

TEST(Handles, ACheckedCastGivesNoneForTheWrongType) {
    struct Other : Component {
        ZED_COMPONENT(Other)
    };
    World world;
    // The handle is typed as Component, so the cast has to go by the real type of the target:
    // Recorder succeeds and Other gives none.
    Handle<Component> h(&world.CreateObject("a").AddComponent<Recorder>());
    EXPECT_TRUE(HandleCast<Recorder>(h));
    EXPECT_FALSE(HandleCast<Other>(h));
}

TEST(Messages, SendMessageReachesEveryComponentOfTheObjectWithTheOperation) {
    World world;
    auto& go = world.CreateObject("a");
    auto& a = go.AddComponent<Recorder>();
    auto& b = go.AddComponent<Recorder>();
    EXPECT_TRUE(go.SendMessage("HitWith", Value(3)));
    // Both components sit on the same object and have the same operation, so delivery must not
    // stop at the first receiver.
    EXPECT_EQ(a.hits, 3);
    EXPECT_EQ(b.hits, 3);
}

TEST(Messages, BroadcastGoesDownAndUpwardsGoesUpTheHierarchy) {
    World world;
    auto& root = world.CreateObject("root");
    auto& mid = world.CreateObject("mid", &root);
    auto& leaf = world.CreateObject("leaf", &mid);
    auto& rr = root.AddComponent<Recorder>();
    auto& rm = mid.AddComponent<Recorder>();
    auto& rl = leaf.AddComponent<Recorder>();
    mid.BroadcastMessage("Hit");
    // The counts are listed as root, mid, leaf. A broadcast includes the object it starts from and
    // never goes above it, hence 0, 1, 1.
    EXPECT_EQ((std::vector<int>{rr.hits, rm.hits, rl.hits}), (std::vector<int>{0, 1, 1}));
    mid.SendMessageUpwards("Hit");
    // Going upwards also starts with the sender: mid rises from 1 to 2, root from 0 to 1, and leaf
    // keeps its earlier 1.
    EXPECT_EQ((std::vector<int>{rr.hits, rm.hits, rl.hits}), (std::vector<int>{1, 2, 1}));
}

TEST(Messages, SendMessageUpwardsReachesEveryAncestorOfADeepChainOnce) {
    World world;
    std::vector<Recorder*> recorders;
    GameObject* parent = nullptr;
    for (int i = 0; i < 20; ++i) {
        // The first link gets a null parent and becomes a root; later ones hang below the previous
        // link. After the loop, parent is the deepest of the 20.
        GameObject& link = world.CreateObject("link" + std::to_string(i), parent);
        recorders.push_back(&link.AddComponent<Recorder>());
        parent = &link;
    }
    EXPECT_TRUE(parent->SendMessageUpwards("Hit"));
    for (std::size_t i = 0; i < recorders.size(); ++i) EXPECT_EQ(recorders[i]->hits, 1) << "link " << i;
}

TEST(Messages, AReceiverDestroyingTheRestAtOnceLeavesThemUnreachedAndGoneAfterTheFrame) {
    struct Demolisher : Component {
        ZED_COMPONENT(Demolisher)
    public:
        GameObject* victim = nullptr;
        // Runs in the middle of a delivery and removes the root above the object that is handling
        // the message, along with that object itself.
        void Hit() { world().DestroyImmediate(victim); }
        // Binds the message name to the member function; without this entry the send would find no
        // receiver here.
        void Fields(FieldVisitor& v) override { v.op("Hit", this, &Demolisher::Hit); }
    };
    World world;
    auto& root = world.CreateObject("root");
    auto& leaf = world.CreateObject("leaf", &root);
    auto& rootRecorder = root.AddComponent<Recorder>();
    leaf.AddComponent<Demolisher>([&](Demolisher& d) { d.victim = &root; });
    // Still true, because the Demolisher on the leaf did receive the message before the tree was
    // destroyed.
    EXPECT_TRUE(leaf.SendMessageUpwards("Hit"));
    // Read before the step, while the destroyed recorder can still be inspected. The count of 0
    // shows that delivery did not go on to the root.
    EXPECT_EQ(rootRecorder.hits, 0);
    world.Step(0.01f);
    EXPECT_EQ(world.Find("root"), nullptr);
    EXPECT_EQ(world.Find("leaf"), nullptr);
}

TEST(Messages, AReceiverLoadingASceneAtOnceEndsTheDeliveryWithTheObjectsItFreed) {
    struct Loader : Component {
        ZED_COMPONENT(Loader)
    public:
        // Replaces the current objects while the message is still being delivered to one of them.
        void Hit() { world().LoadScene(1); }
        void Fields(FieldVisitor& v) override { v.op("Hit", this, &Loader::Hit); }
    };
    World world;
    world.RegisterScene(1, "Next", [](World& w) { w.CreateObject("next"); });
    auto& root = world.CreateObject("root");
    auto& leaf = world.CreateObject("leaf", &root);
    leaf.AddComponent<Loader>();
    // Two more receivers stand after the Loader, one on the same object and one on the parent. A
    // delivery that carried on would run into objects the scene load has already freed.
    leaf.AddComponent<Recorder>();
    root.AddComponent<Recorder>();
    EXPECT_TRUE(leaf.SendMessageUpwards("Hit"));
    // No Step comes between, so the old objects are gone and the new scene is built by the time
    // the send returns.
    EXPECT_EQ(world.Find("root"), nullptr);
    EXPECT_NE(world.Find("next"), nullptr);
}

TEST(Messages, InactiveDescendantsDoNotReceiveABroadcast) {
    World world;
    auto& root = world.CreateObject("root");
    auto& leaf = world.CreateObject("leaf", &root);
    auto& rl = leaf.AddComponent<Recorder>();
    leaf.SetActive(false);
    // The only receiver is inactive, so the broadcast finds nobody. The option keeps that from
    // being logged as an error.
    root.BroadcastMessage("Hit", Value(), SendOptions::DontRequireReceiver);
    EXPECT_EQ(rl.hits, 0);
}

TEST(Messages, AMissingRequiredReceiverIsALoggedErrorAndAnOptionalOneIsSilent) {
    World world;
    auto& go = world.CreateObject("lonely");
    // Remembers the current place in the log so that the searches below look only at what this
    // test adds.
    auto mark = world.log().mark();
    // The optional send has to come first: once the required one has logged its error, the name
    // would be in the log and the silence could not be checked.
    EXPECT_FALSE(go.SendMessage("Nobody", Value(), SendOptions::DontRequireReceiver));
    EXPECT_FALSE(world.log().contains("Nobody", mark));
    EXPECT_FALSE(go.SendMessage("Nobody"));
    EXPECT_TRUE(world.log().contains("SendMessage Nobody has no receiver", mark));
}

TEST(Messages, AMistypedArgumentIsReportedAndTheOperationIsNotCalled) {
    World world;
    auto& go = world.CreateObject("a");
    auto& r = go.AddComponent<Recorder>();
    auto mark = world.log().mark();
    go.SendMessage("HitWith", Value("lots"));
    // The text cannot become the number the operation takes, so the call is dropped instead of
    // being made with a default value.
    EXPECT_EQ(r.hits, 0);
    EXPECT_TRUE(world.log().contains("does not fit", mark));
}

TEST(Operations, CallingByNameConvertsArgumentsAndReturnsTheResult) {
    World world;
    auto& r = world.CreateObject("a").AddComponent<Recorder>();
    Value out;
    // A float with a whole value is accepted for an int parameter: 21.0 becomes 21, and Twice
    // returns 42.
    Value args[] = {Value(21.0f)};
    EXPECT_EQ(r.callOperation("Twice", args, &out), CallStatus::Ok);
    ASSERT_TRUE(out.is<int>());
    EXPECT_EQ(*out.as<int>(), 42);
    EXPECT_EQ(r.callOperation("Twice", {}, &out), CallStatus::WrongCount);
    // 1.5 has no exact int form, so the call is refused as WrongType and not cut down to 1.
    Value fractional[] = {Value(1.5f)};
    EXPECT_EQ(r.callOperation("Twice", fractional, &out), CallStatus::WrongType);
    EXPECT_EQ(r.callOperation("Nope", {}, &out), CallStatus::NotFound);
}

TEST(Fields, TheInspectionTableReadsAndWritesFieldsByName) {
    struct Collect : FieldVisitor {
        std::vector<std::string> names;
        void visitField(std::string_view n, const FieldRef& ref) override {
            names.emplace_back(n);
            if (n == "authored") {
                // Writing through the reference changes the component itself, which is why
                // r.authored reads 9 afterwards.
                EXPECT_TRUE(ref.set(Value(9)));
            }
            if (n == "hits") {
                // A value of the wrong type is refused and the field keeps its old value, so hits
                // is still 0 below.
                EXPECT_FALSE(ref.set(Value("x")));
            }
        }
    } visitor;
    World world;
    auto& r = world.CreateObject("a").AddComponent<Recorder>();
    r.Fields(visitor);
    // Names arrive in the order Fields lists them. The operations Recorder also has do not come
    // through visitField.
    EXPECT_EQ(visitor.names, (std::vector<std::string>{"authored", "hits"}));
    EXPECT_EQ(r.authored, 9);
    EXPECT_EQ(r.hits, 0);
}

TEST(Lookups, ObjectsAreFoundByNamePathTagAndTypeWhileActive) {
    World world;
    auto& canvas = world.CreateObject("Canvas");
    auto& hud = world.CreateObject("HUD", &canvas);
    auto& count = world.CreateObject("ZombieCount", &hud);
    count.setTag("Counter");
    count.AddComponent<Recorder>();
    EXPECT_EQ(world.Find("ZombieCount"), &count);
    EXPECT_EQ(world.FindByPath("/Canvas/HUD/ZombieCount"), &count);
    // A path has to start at a root object; HUD lies under Canvas, so this one matches nothing.
    EXPECT_EQ(world.FindByPath("/HUD/ZombieCount"), nullptr);
    EXPECT_EQ(world.FindWithTag("Counter"), &count);
    EXPECT_EQ(world.FindObjectOfType<Recorder>()->gameObject().name(), "ZombieCount");
    EXPECT_EQ(count.path(), "/Canvas/HUD/ZombieCount");
    // Only the middle object is switched off, yet ZombieCount drops out of the plain lookups,
    // because activity depends on the ancestors too. Passing true includes inactive objects.
    hud.SetActive(false);
    EXPECT_EQ(world.Find("ZombieCount"), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(world.FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(world.FindByPath("/Canvas/HUD/ZombieCount", true), &count);
}

TEST(Lookups, TagLookupsFollowRetaggingAndDestructionInCreationOrder) {
    World world;
    auto& first = world.CreateObject("first");
    auto& second = world.CreateObject("second");
    auto& third = world.CreateObject("third");
    third.setTag("Enemy");
    first.setTag("Enemy");
    second.setTag("Drop");
    // third was tagged before first, but the result follows creation order and not the order of
    // tagging.
    EXPECT_EQ(world.FindGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{&first, &third}));
    EXPECT_EQ(world.FindWithTag("Enemy"), &first);
    second.setTag("Enemy");
    first.setTag("Untagged");
    // second has moved in from Drop and first has left, so the list must be in creation order
    // again after both changes.
    EXPECT_EQ(world.FindGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{&second, &third}));
    EXPECT_TRUE(world.FindGameObjectsWithTag("Drop").empty());
    EXPECT_EQ(world.FindWithTag("Untagged"), &first);
    world.Destroy(&second);
    world.Step(0.01f);
    EXPECT_EQ(world.FindGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{&third}));
    third.SetActive(false);
    EXPECT_EQ(world.FindWithTag("Enemy"), nullptr);
}

TEST(Lookups, GetComponentFindsAComponentByAnyOfItsTypesAndNoOther) {
    struct Base : Component {
        ZED_COMPONENT(Base)
    };
    struct Derived : Base {
        ZED_COMPONENT(Derived)
    };
    World world;
    auto& a = world.CreateObject("a");
    auto& recorder = a.AddComponent<Recorder>();
    // Added after the recorder on purpose: the lookup by Component below matches both and must
    // return the one added first.
    auto& derived = a.AddComponent<Derived>();
    auto& b = world.CreateObject("b");
    auto& base = b.AddComponent<Base>();
    // Asked twice: the second answer comes from what the first learned.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(a.GetComponent<Base>(), &derived);
        EXPECT_EQ(a.GetComponent<Derived>(), &derived);
        EXPECT_EQ(a.GetComponent<Recorder>(), &recorder);
        EXPECT_EQ(a.GetComponent<Component>(), &recorder);
        EXPECT_EQ(b.GetComponent<Base>(), &base);
        // Matching goes from derived to base only: a plain Base does not count as a Derived.
        EXPECT_EQ(b.GetComponent<Derived>(), nullptr);
        EXPECT_EQ(b.GetComponent<Recorder>(), nullptr);
        EXPECT_EQ(derived.as<Base>(), &derived);
        EXPECT_EQ(base.as<Derived>(), nullptr);
        EXPECT_EQ(static_cast<const Component&>(recorder).as<Base>(), nullptr);
    }
    EXPECT_EQ(a.GetComponents<Base>().size(), 1u);
}

TEST(Lookups, GetComponentInParentAndChildrenSearchTheTree) {
    World world;
    auto& root = world.CreateObject("root");
    auto& leaf = world.CreateObject("leaf", &root);
    auto& r = root.AddComponent<Recorder>();
    auto& l = leaf.AddComponent<Recorder>();
    EXPECT_EQ(leaf.GetComponentInParent<Recorder>(), &l);
    // The new object has no Recorder, so the search climbs to leaf and stops there. The check
    // above shows that the starting object itself is looked at first.
    EXPECT_EQ(world.CreateObject("x", &leaf).GetComponentInParent<Recorder>(), &l);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>().size(), 2u);
    leaf.SetActive(false);
    // The root's own component counts as well, so switching off the leaf takes the result from 2
    // to 1.
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 2u);
    (void)r;
}

TEST(Prefabs, InstantiatingATemplateBuildsItWithAuthoredValuesBeforeAwake) {
    World world;
    Prefab crate{"Crate", [](World& w) -> GameObject& {
                     auto& go = w.CreateObject("Crate");
                     auto& r = go.AddComponent<Recorder>();
                     // Set after AddComponent has returned. On an active object Awake would
                     // normally have run by then, so seeing 5 in Awake proves that Instantiate
                     // holds it back until the builder is done.
                     r.authored = 5;
                     w.CreateObject("Lid", &go);
                     return go;
                 }};
    GameObject* a = world.Instantiate(crate, Vector3(1, 2, 3), Quaternion::identity());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetComponent<Recorder>()->seenAuthoredInAwake, 5);
    EXPECT_EQ(a->transform().position(), Vector3(1, 2, 3));
    EXPECT_NE(a->transform().Find("Lid"), nullptr);
    auto mark = world.log().mark();
    // A prefab with an empty builder yields null and an error naming the prefab, so callers have
    // to check the result.
    EXPECT_EQ(world.Instantiate(Prefab{"Missing", {}}), nullptr);
    EXPECT_TRUE(world.log().contains("Missing", mark));
}

}  // namespace
}  // namespace engine::test
