/*
 * Checks how two singleton bases and a UI component base find, keep and replace what they hold,
 * using small local subclasses on a test host. SingletonComponent registers itself in its creation
 * hook and warns when a read finds nothing or a second copy tries to register; MonoSingleton
 * searches on demand and stays quiet on a null read. Tests build objects, add components, then
 * compare the static accessors with the host's captured log. The order of activation, destruction
 * and reads matters, because it decides whether registration or a search supplies the instance.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/SingletonComponent.h"
#include "game/framework/TemplateRegistry.h"
#include "game/framework/UIComponent.h"
#include "support/TestHost.h"

namespace singleton_test {

class Manager : public SingletonComponent<Manager> {
public:
    // The count shows whether a copy still receives frames after it failed to register.
    void Update() override { ++updates; }
    int updates = 0;
};

// Hides the creation hook without chaining to the base: never registered, found by the search.
class Unchained : public SingletonComponent<Unchained> {
public:
    void Awake() override { woke = true; }
    bool woke = false;
};

class Service : public MonoSingleton<Service> {};

class Panel : public UIComponent {};

}  // namespace singleton_test

namespace {

using namespace singleton_test;
using engine::GameObject;

constexpr const char* kNullManager =
    "[SingletonComponent] Returning null instance for component of type singleton_test::Manager.";
constexpr const char* kSecondManager = "[SingletonComponent] Instance already set for type singleton_test::Manager";

class SingletonTest : public ::testing::Test {
protected:
    // Counts log lines that contain the fragment, so a line holding it twice still adds one.
    int CountLines(const std::string& fragment) const {
        int count = 0;
        for (const auto& line : host.Lines()) count += line.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }

    testing_support::TestHost host;
};

// The second read must warn again, which shows that a failed search is neither remembered nor
// silenced.
TEST_F(SingletonTest, NoInstanceAnywhereReturnsNullWithAWarningPerRead) {
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(CountLines(kNullManager), 2);
    EXPECT_FALSE(Manager::Exists());
}

TEST_F(SingletonTest, InactiveCopiesAreNotFound) {
    GameObject* go = GameObject::Create("manager");
    // Deactivating before AddComponent keeps the creation hook from registering the copy, so
    // Instance depends on its search, and that search skips inactive objects.
    go->SetActive(false);
    go->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_TRUE(host.Logged(kNullManager));
}

TEST_F(SingletonTest, InstanceReadBeforeTheCreationHookFindsTheComponentSilently) {
    // While the batch is in scope the added component's creation hook has not run. Exists is
    // therefore false until Instance searches and stores what it found.
    engine::ActivationBatch batch;
    auto* manager = GameObject::Create("manager")->AddComponent<Manager>();
    EXPECT_FALSE(Manager::Exists()) << "Exists never searches";
    EXPECT_EQ(Manager::Instance(), manager);
    EXPECT_TRUE(Manager::Exists());
    EXPECT_FALSE(host.Logged("[SingletonComponent]"));
}

TEST_F(SingletonTest, CreationHookRegistersTheFirstCopyOnly) {
    auto* first = GameObject::Create("first")->AddComponent<Manager>();
    EXPECT_TRUE(Manager::Exists());
    auto* second = GameObject::Create("second")->AddComponent<Manager>();
    // The one line comes from the second copy's own creation hook, which found the first already
    // registered.
    EXPECT_EQ(CountLines(kSecondManager), 1);
    EXPECT_EQ(Manager::Instance(), first);

    // The second copy is neither destroyed nor disabled.
    host.Step(2);
    EXPECT_TRUE(second->IsAlive());
    EXPECT_EQ(second->updates, 2);
    // A direct call is refused in the same way as the hook: it returns false and logs once more,
    // taking the count from 1 to 2.
    EXPECT_FALSE(second->SetInstance());
    EXPECT_EQ(CountLines(kSecondManager), 2);
}

TEST_F(SingletonTest, SetInstanceTwiceOnTheRegisteredCopyIsQuiet) {
    auto* manager = GameObject::Create("manager")->AddComponent<Manager>();
    EXPECT_TRUE(manager->SetInstance());
    EXPECT_TRUE(manager->SetInstance());
    EXPECT_FALSE(host.Logged("[SingletonComponent]"));
}

TEST_F(SingletonTest, DestroyedInstanceIsReplacedByTheNextSearch) {
    GameObject* old = GameObject::Create("old");
    old->AddComponent<Manager>();
    // No frame is stepped before the two reads below, so they cover the time right after Destroy.
    engine::Destroy(old);
    EXPECT_FALSE(Manager::Exists());
    EXPECT_EQ(Manager::Instance(), nullptr) << "a destroyed instance reads null at once";
    host.Step();

    auto* fresh = GameObject::Create("fresh")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), fresh);
    // A destroyed instance must not count as already set, or the fresh copy's hook would log this
    // line.
    EXPECT_FALSE(host.Logged(kSecondManager));
}

TEST_F(SingletonTest, ASecondCopyRegistersOnceTheFirstIsDestroyed) {
    GameObject* first = GameObject::Create("first");
    first->AddComponent<Manager>();
    GameObject* later = GameObject::Create("later");
    // Keeping the object inactive delays the second copy's creation hook until SetActive(true).
    // The first copy has to be destroyed before that, otherwise the hook would find it registered
    // and log the refusal.
    later->SetActive(false);
    auto* second = later->AddComponent<Manager>();
    engine::Destroy(first);
    later->SetActive(true);
    EXPECT_EQ(Manager::Instance(), second);
    EXPECT_FALSE(host.Logged(kSecondManager));
}

TEST_F(SingletonTest, UnchainedCreationHookIsFoundBySearch) {
    auto* unchained = GameObject::Create("unchained")->AddComponent<Unchained>();
    // Proves that the hook did run, so the false Exists below is due to the missing base call and
    // not to a hook still pending.
    EXPECT_TRUE(unchained->woke);
    EXPECT_FALSE(Unchained::Exists());
    EXPECT_EQ(Unchained::Instance(), unchained);
    EXPECT_FALSE(host.Logged("[SingletonComponent]"));
}

TEST_F(SingletonTest, TemplateRegistryIsASingletonOfTemplates) {
    auto* registry = GameObject::Create("registry")->AddComponent<TemplateRegistry>();
    // The lambda builds the root of a copy. Finding the name "trail" on the instantiated object
    // shows that it ran for that copy.
    registry->trailTemplate = engine::Prefab("Trail", [](GameObject& root) { root.name = "trail"; });
    ASSERT_EQ(TemplateRegistry::Instance(), registry);
    GameObject* copy = engine::Instantiate(TemplateRegistry::Instance()->trailTemplate);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "trail");
    // A template that was never assigned converts to false, so callers can test for it before
    // instantiating.
    EXPECT_FALSE(static_cast<bool>(registry->levelItemTemplate));
}

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class MonoSingletonTest : public SingletonTest {};

TEST_F(MonoSingletonTest, InstanceSearchesLazilyWithoutWarning) {
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_FALSE(Service::IsAlive());
    // The null read above must leave the log empty, unlike SingletonComponent, which warns on each
    // such read.
    EXPECT_TRUE(host.Lines().empty());

    GameObject* go = GameObject::Create("service");
    auto* service = go->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), service);
    EXPECT_TRUE(Service::IsAlive());

    engine::Destroy(go);
    EXPECT_FALSE(Service::IsAlive());
    EXPECT_EQ(Service::Instance(), nullptr);
}

TEST_F(MonoSingletonTest, SetInstanceStoresTheValue) {
    auto* a = GameObject::Create("a")->AddComponent<Service>();
    auto* b = GameObject::Create("b")->AddComponent<Service>();
    // This read settles on the first copy, so the assignment below has to replace a held instance,
    // not just fill an empty one.
    EXPECT_EQ(Service::Instance(), a);
    Service::SetInstance(b);
    EXPECT_EQ(Service::Instance(), b);
}

TEST_F(MonoSingletonTest, InstanceOverrideKeepsTheFirstAcrossSceneLoadsAndRemovesASecond) {
    // Registers a scene with nothing in it, so that the load further down can only keep or remove
    // objects that already exist.
    engine::SceneManager::Register("Scenes/Empty", [](engine::Scene&) {});
    GameObject* firstObject = GameObject::Create("first");
    auto* first = firstObject->AddComponent<Service>();
    first->InstanceOverride();
    // The move to the persistent scene is what carries the first copy through the scene load
    // below.
    EXPECT_EQ(firstObject->GetScene(), &engine::SceneManager::PersistentScene());

    GameObject* secondObject = GameObject::Create("second");
    auto* second = secondObject->AddComponent<Service>();
    // A Ref turns false once its target is destroyed, so it can be tested after InstanceOverride,
    // when the raw pointer may no longer be used.
    const engine::Ref<Service> secondRef = second;
    second->InstanceOverride();
    EXPECT_FALSE(secondRef) << "the second copy destroys itself";
    EXPECT_TRUE(secondObject->IsAlive()) << "only the component goes";
    EXPECT_EQ(host.Errors(),
              (std::vector<std::string>{"singleton_test::Service. An instance of this singleton already exists."}));

    engine::SceneManager::LoadSceneNow("Scenes/Empty");
    host.Step();
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_TRUE(Service::IsAlive());
}

TEST_F(MonoSingletonTest, LogLinesCarryTheTypeName) {
    auto* service = GameObject::Create("service")->AddComponent<Service>();
    // LogStr only formats the text. The exact list below has no "ready" line, so nothing was
    // written here.
    EXPECT_EQ(service->LogStr("ready"), "singleton_test::Service. ready");
    service->Log("info");
    service->LogWarning("warning");
    service->LogError("error");
    EXPECT_EQ(host.Lines(), (std::vector<std::string>{"singleton_test::Service. info", "singleton_test::Service. warning",
                                                      "singleton_test::Service. error"}));
    // An error is recorded twice by the host: among all lines and in the separate error list.
    EXPECT_EQ(host.Errors(), (std::vector<std::string>{"singleton_test::Service. error"}));
}

class UIComponentTest : public SingletonTest {};

TEST_F(UIComponentTest, CGAddsOneGroupAndCachesIt) {
    GameObject* go = GameObject::Create("panel");
    auto* panel = go->AddComponent<Panel>();
    // The cached group stays empty until CG is first called.
    EXPECT_FALSE(panel->opacityGroup);
    engine::CanvasGroup* group = panel->CG();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(panel->CG(), group);
    int groups = 0;
    // Walks the whole component list, since a lookup that returns a single group would not reveal
    // a duplicate.
    for (const auto& c : go->Components()) groups += dynamic_cast<engine::CanvasGroup*>(c.get()) != nullptr ? 1 : 0;
    EXPECT_EQ(groups, 1);
}

TEST_F(UIComponentTest, CGUsesAnExistingGroup) {
    GameObject* go = GameObject::Create("panel");
    // The group is added before the panel, so CG has to look on the object before it adds one of
    // its own.
    auto* existing = go->AddComponent<engine::CanvasGroup>();
    auto* panel = go->AddComponent<Panel>();
    EXPECT_EQ(panel->CG(), existing);
}

TEST_F(UIComponentTest, RectTIsTheObjectsRectangle) {
    GameObject* go = GameObject::Create("panel");
    auto* panel = go->AddComponent<Panel>();
    EXPECT_EQ(panel->RectT(), go->transform);
}

}  // namespace
