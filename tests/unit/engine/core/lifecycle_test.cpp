/*
 * Covers the life of objects and components: waking, enabling, updating, destruction, parenting,
 * lookup, prefabs and scene loads. Recorder components write their hooks to the shared gCalls,
 * which SetUp empties, and the tests compare it with the exact sequence expected. The recurring
 * question is what happens inside a call and what waits for the next Step: activation hooks run at
 * once, while Start, the updates, the destruction hooks and scene loads belong to the frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

std::vector<std::string> gCalls;

class Recorder : public Component {
public:
    // Stands in front of each recorded hook. The default shows up in the log if a component wakes
    // before its creator has set the field.
    std::string label = "r";
    void Awake() override { gCalls.push_back(label + ".Awake"); }
    void OnEnable() override { gCalls.push_back(label + ".OnEnable"); }
    void Start() override { gCalls.push_back(label + ".Start"); }
    // Counted and not logged: at 50 steps a second and 60 frames a second some frames have no
    // fixed step, which would make the exact sequences depend on timing.
    void FixedUpdate() override { ++fixedUpdates; }
    void Update() override { gCalls.push_back(label + ".Update"); }
    void LateUpdate() override { gCalls.push_back(label + ".LateUpdate"); }
    void OnDisable() override { gCalls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(label + ".OnDestroy"); }
    int fixedUpdates = 0;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    testing_support::TestHost host;
};

TEST_F(LifecycleTest, HooksRunInOrderOverALife) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    // On an active object, AddComponent runs Awake and OnEnable before it returns; Start waits for
    // the first frame.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    host.Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
    gCalls.clear();
    Destroy(go);
    EXPECT_TRUE(gCalls.empty()) << "destruction is deferred to the end of the frame";
    host.Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    // Frames pass without a single hook, since a component added to an inactive object has not
    // even had its Awake.
    host.Step(2);
    EXPECT_TRUE(gCalls.empty());
    go->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    go->SetActive(false);
    go->SetActive(true);
    // Awake comes once in a life, OnEnable and OnDisable with each switch. Start is absent because
    // no frame has run since the activation.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable"}));
    EXPECT_TRUE(r->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, ActiveInHierarchyFollowsAncestors) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", root);
    GameObject* leaf = GameObject::Create("leaf", mid);
    auto* r = leaf->AddComponent<Recorder>();
    root->SetActive(false);
    // ActiveSelf is the object's own switch and ignores the ancestors; ActiveInHierarchy needs the
    // object and all its ancestors to be on.
    EXPECT_TRUE(leaf->ActiveSelf());
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_FALSE(r->IsActiveAndEnabled());
    // The leaf is already inactive through root, so this switch brings no second OnDisable.
    // Turning root on next brings no OnEnable either, because mid still blocks it; the log below
    // holds just one off and on pair.
    mid->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(leaf->ActiveInHierarchy()) << "mid is still inactive";
    mid->SetActive(true);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdatesButAwakes) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->SetEnabled(false);
    // Awake depends on the object being active, while OnEnable, Start and the updates also need
    // the component to be enabled. The first Step therefore logs nothing beyond Awake.
    go->SetActive(true);
    host.Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake"}));
    r->SetEnabled(true);
    host.Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, BatchDefersWakeUntilFieldsAreSet) {
    GameObject* go = nullptr;
    {
        // Holds back the hooks of what is created in this scope and releases them when it is
        // destroyed at the closing brace. Fields that Awake reads must be set before then.
        ActivationBatch batch;
        go = GameObject::Create("a");
        auto* r = go->AddComponent<Recorder>();
        r->label = "configured";
        EXPECT_TRUE(gCalls.empty());
    }
    EXPECT_EQ(gCalls, (std::vector<std::string>{"configured.Awake", "configured.OnEnable"}));
    EXPECT_NE(go, nullptr);
}

TEST_F(LifecycleTest, DestroyNullsRefsAtOnceAndFreesAtFrameEnd) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    auto* r = child->AddComponent<Recorder>();
    Ref<GameObject> parentRef = parent;
    Ref<GameObject> childRef = child;
    Ref<Recorder> recorderRef = r;
    const size_t liveBefore = Object::LiveCount();
    // Only the parent is destroyed by name; the child, both transforms and the recorder go with
    // it, so references to any of them read null without a Step.
    Destroy(parent);
    EXPECT_EQ(parentRef, nullptr);
    EXPECT_EQ(childRef, nullptr);
    EXPECT_EQ(recorderRef, nullptr);
    EXPECT_EQ(Object::LiveCount(), liveBefore - 5) << "2 objects, 2 transforms, 1 recorder";
    // The scene lookup stops finding the object at once as well, although its memory stays until
    // the end of the frame.
    EXPECT_EQ(SceneManager::ActiveScene().Find("parent"), nullptr);
    host.Step();
    EXPECT_EQ(SceneManager::ActiveScene().RootCount(), 0u);
    // A new object may reuse the slot; the old handle still reads null.
    GameObject* fresh = GameObject::Create("fresh");
    EXPECT_EQ(parentRef, nullptr);
    EXPECT_NE(Ref<GameObject>(fresh), nullptr);
}

TEST_F(LifecycleTest, DestroyedComponentStopsUpdating) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    host.Step();
    gCalls.clear();
    // Destroys the component alone and leaves its object. The following frame logs no Update: a
    // destroyed component is skipped even in the frame that finishes it off.
    Destroy(r);
    host.Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, FixedUpdateRunsAtFiftyHertz) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    host.Step(60);  // one second at 60 fps
    // 60 frames of 1/60 second hold 50 steps of 0.02 seconds; rounding in the summed time may
    // shift one step across the end.
    EXPECT_NEAR(r->fixedUpdates, 50, 1);
}

TEST_F(LifecycleTest, PrefabCopiesWakeWithTheirFields) {
    // The label is set after AddComponent, yet the log below reads tile.Awake and not r.Awake, so
    // instantiating must hold back the hooks until the copy is built.
    Prefab prefab("Tile", [](GameObject& root) {
        auto* r = root.AddComponent<Recorder>();
        r->label = "tile";
        GameObject::Create("letter", &root)->tag = "Letter";
    });
    GameObject* parent = GameObject::Create("board");
    GameObject* a = Instantiate(prefab, parent);
    // Naming a component type returns that component of the new copy in place of its root object.
    Recorder* b = Instantiate<Recorder>(prefab, parent);
    EXPECT_EQ(a->name, "Tile");
    EXPECT_EQ(parent->ChildCount(), 2u);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a->GetComponent<Recorder>(), b);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"tile.Awake", "tile.OnEnable", "tile.Awake", "tile.OnEnable"}));
    // One letter for each of the two copies, found by tag although they are nested two levels
    // deep.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Letter").size(), 2u);
}

TEST_F(LifecycleTest, SiblingOrderAndFind) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", root);
    GameObject::Create("c", b);
    EXPECT_EQ(a->GetSiblingIndex(), 0);
    // The children go from a, b to b, a, which changes the index of both.
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(1), a);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    // An index past the end is brought down to the last place: with two children, 5 becomes 1.
    b->SetSiblingIndex(5);
    EXPECT_EQ(root->GetChild(1), b);
    EXPECT_EQ(SceneManager::ActiveScene().Find("root/b/c"), b->GetChild(0));
    EXPECT_EQ(root->Find("missing"), nullptr);
}

TEST_F(LifecycleTest, SetParentRefusesCyclesAndMovesActivation) {
    GameObject* inactive = GameObject::Create("inactive");
    inactive->SetActive(false);
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Recorder>();
    GameObject* child = GameObject::Create("child", go);
    // Neither the object itself nor one of its descendants is accepted as parent. Both calls leave
    // the tree as it was, so go remains a root.
    child->SetParent(child);
    go->SetParent(child);
    EXPECT_EQ(go->Parent(), nullptr);
    gCalls.clear();
    // Moving under an inactive parent switches the object off within the call, just as
    // SetActive(false) on an ancestor would.
    go->SetParent(inactive);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.OnDisable"}));
    EXPECT_FALSE(go->ActiveInHierarchy());
}

TEST_F(LifecycleTest, FindObjectOfTypeSkipsInactiveUnlessAsked) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    auto* hidden = off->AddComponent<Recorder>();
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(true), hidden);
    auto* shown = GameObject::Create("on")->AddComponent<Recorder>();
    // The hidden recorder was created first and is still passed over in favour of the active one.
    EXPECT_EQ(FindObjectOfType<Recorder>(), shown);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
}

TEST_F(LifecycleTest, SceneLoadIsDeferredAndKeepsPersistentObjects) {
    int builds = 0;
    // The builder is kept and runs later, inside Step, so the counter it captures by reference has
    // to live until then.
    SceneManager::Register("Scenes/Test", [&builds](Scene&) {
        ++builds;
        GameObject::Create("fromScene")->AddComponent<Recorder>()->label = "scene";
    });
    GameObject* keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    GameObject* doomed = GameObject::Create("doomed");
    Ref<GameObject> keeperRef = keeper;
    Ref<GameObject> doomedRef = doomed;
    // Only notes the request, which lets the running frame finish with its objects intact; the
    // Step below swaps the scenes.
    SceneManager::LoadScene("Scenes/Test");
    EXPECT_EQ(builds, 0);
    host.Step();
    EXPECT_EQ(builds, 1);
    // Both objects were made in the same scene; DontDestroyOnLoad is all that sets the survivor
    // apart.
    EXPECT_NE(keeperRef, nullptr);
    EXPECT_EQ(doomedRef, nullptr);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Scenes/Test");
    EXPECT_NE(SceneManager::ActiveScene().Find("fromScene"), nullptr);
    // A name that was never registered is reported in the log by the call itself, without waiting
    // for a frame.
    SceneManager::LoadScene("Scenes/Missing");
    EXPECT_TRUE(host.Logged("Scenes/Missing"));
}

}  // namespace
