/*
 * Checks how ObjectPool hands out, takes back and lets go of copies of a prefab, both when waiting
 * copies are deactivated and when they are only made transparent. Copies wait under an inactive
 * holder and move to a second object when a parent is asked for. The static return call gets just
 * the game object, so several tests follow the link from a copy through its PoolObject back to the
 * pool, including what is left once that link is gone. Each pool lives on the test's stack, while
 * the objects belong to the scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/ObjectPool.h"
#include "support/TestHost.h"

namespace {

using Behaviour = ObjectPool::PoolBehaviour;

// Counts its wake-ups, so tests can tell where a copy came to life.
class Marker final : public engine::Component {
public:
    void OnEnable() override { ++enables; }
    int enables = 0;
};

// The lambda captures the flag by value because the returned prefab outlives this call's argument.
engine::Prefab MarkedTemplate(bool withGroup = false) {
    return engine::Prefab("Coin", [withGroup](engine::GameObject& root) {
        // An uneven offset, so that a copy whose layout was reset or recomputed on a change of
        // parent would show it.
        root.transform->anchoredPosition = {12.0f, -34.0f};
        root.AddComponent<Marker>();
        // Half opacity is neither the 0 of a waiting copy nor the 1 of one in use, so the opacity
        // checks cannot pass on the authored value.
        if (withGroup) root.AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    });
}

class ObjectPoolTest : public ::testing::Test {
protected:
    // Waiting copies sit under an inactive holder, as in a pool container.
    ObjectPoolTest() { holder->SetActive(false); }

    // Declared first, so it is constructed before the two objects below are created.
    testing_support::TestHost host;
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    engine::GameObject* user = engine::GameObject::Create("User");
};

TEST_F(ObjectPoolTest, InitialCopiesWaitUnderTheParentInCreationOrder) {
    struct Case {
        Behaviour behaviour;
        bool activeWhileWaiting;
    };
    // A waiting copy is switched off under ActiveState; under OpacityGroup it stays active itself
    // and is hidden through its group.
    for (const Case& c : {Case{Behaviour::ActiveState, false}, Case{Behaviour::OpacityGroup, true}}) {
        SCOPED_TRACE(static_cast<int>(c.behaviour));
        ObjectPool pool(MarkedTemplate(), 3, holder->transform, c.behaviour);
        const std::vector<PoolObject*> copies = pool.PoolObjects();
        ASSERT_EQ(copies.size(), 3u);
        for (PoolObject* copy : copies) {
            EXPECT_TRUE(copy->isInPool);
            EXPECT_EQ(copy->pool, &pool);
            EXPECT_EQ(copy->gameObject->Parent(), holder);
            EXPECT_EQ(copy->gameObject->ActiveSelf(), c.activeWhileWaiting);
            EXPECT_EQ(copy->opacityGroup.Get() != nullptr, c.behaviour == Behaviour::OpacityGroup);
        }
        pool.DestroyAllCopies();
    }
}

TEST_F(ObjectPoolTest, GetObjectTakesTheFirstWaitingCopyAndMakesNewOnesWhenNoneWaits) {
    ObjectPool pool(MarkedTemplate(), 3, holder->transform, Behaviour::ActiveState);
    // A snapshot taken before any copy leaves, so made[0] to made[2] keep naming the first three
    // copies in creation order.
    const std::vector<PoolObject*> made = pool.PoolObjects();

    // Starts as true so that the checks in the loop prove GetObject writes false and does not just
    // leave the flag alone.
    bool instantiated = true;
    std::vector<engine::GameObject*> taken;
    for (int i = 0; i < 3; ++i) {
        taken.push_back(pool.GetObject(instantiated));
        EXPECT_FALSE(instantiated);
    }
    EXPECT_EQ(taken, (std::vector<engine::GameObject*>{made[0]->gameObject, made[1]->gameObject, made[2]->gameObject}));

    // Returned out of order, they come back in creation order.
    pool.ReturnObjectToPool(*made[1]);
    // With made[1] returned before made[0], a queue of returns would hand out made[1] first; the
    // expected order follows the pool's list.
    pool.ReturnObjectToPool(*made[0]);
    EXPECT_EQ(pool.GetObject(instantiated), made[0]->gameObject);
    EXPECT_FALSE(instantiated);
    EXPECT_EQ(pool.GetObject(instantiated), made[1]->gameObject);
    EXPECT_FALSE(instantiated);

    // All three copies are out again, so a fourth is made and appended to the list.
    engine::GameObject* extra = pool.GetObject(instantiated);
    EXPECT_TRUE(instantiated);
    EXPECT_EQ(pool.PoolObjects().size(), 4u);
    EXPECT_EQ(pool.PoolObjects().back()->gameObject, extra);
    EXPECT_FALSE(pool.PoolObjects().back()->isInPool);
}

TEST_F(ObjectPoolTest, TakingOutAndReturningFollowTheBehaviour) {
    {
        ObjectPool pool(MarkedTemplate(), 1, holder->transform, Behaviour::ActiveState);
        engine::GameObject* copy = pool.GetObject();
        EXPECT_TRUE(copy->ActiveSelf());
        EXPECT_FALSE(copy->GetComponent<PoolObject>()->isInPool);
        ObjectPool::ReturnObjectToPool(copy);
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_TRUE(copy->GetComponent<PoolObject>()->isInPool);
    }
    {
        // The template's own opacity group is the one used.
        ObjectPool pool(MarkedTemplate(true), 1, holder->transform, Behaviour::OpacityGroup);
        PoolObject* poolObject = pool.PoolObjects().front();
        auto* group = poolObject->gameObject->GetComponent<engine::CanvasGroup>();
        EXPECT_EQ(poolObject->opacityGroup.Get(), group);
        EXPECT_EQ(poolObject->gameObject->GetComponentsInChildren<engine::CanvasGroup>(true).size(), 1u);
        const auto hidden = [group] { return group->alpha == 0.0f && !group->interactable && !group->blocksRaycasts; };
        const auto shown = [group] { return group->alpha == 1.0f && group->interactable && group->blocksRaycasts; };
        EXPECT_TRUE(hidden());
        pool.GetObject();
        EXPECT_TRUE(shown());
        EXPECT_TRUE(poolObject->gameObject->ActiveSelf());
        pool.ReturnObjectToPool(*poolObject);
        EXPECT_TRUE(hidden());
        EXPECT_TRUE(poolObject->gameObject->ActiveSelf());
    }
}

TEST_F(ObjectPoolTest, ParentFormsMoveTheCopyKeepingItsLocalLayout) {
    ObjectPool pool(MarkedTemplate(), 0, holder->transform, Behaviour::ActiveState);
    // Keeping the world position instead would turn the copy's {12, -34} into an offset from this
    // far-off parent.
    user->transform->anchoredPosition = {500.0f, 500.0f};
    bool instantiated = false;
    // The pool starts empty, so the copy has to be made, and this form returns the requested
    // component, not the game object.
    Marker* marker = pool.GetObject<Marker>(user->transform, instantiated);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(instantiated);
    EXPECT_EQ(marker->gameObject->Parent(), user);
    EXPECT_EQ(marker->transform->anchoredPosition, (engine::Vector2{12.0f, -34.0f}));
    EXPECT_EQ(marker->enables, 1);  // woke once, in its new place

    ObjectPool::ReturnObjectToPool(marker->gameObject);
    EXPECT_EQ(marker->gameObject->Parent(), holder);
    EXPECT_EQ(marker->transform->anchoredPosition, (engine::Vector2{12.0f, -34.0f}));
}

TEST_F(ObjectPoolTest, StaticReturnSendsACopyToItsOwnPool) {
    engine::GameObject* otherHolder = engine::GameObject::Create("Other holder");
    ObjectPool first(MarkedTemplate(), 0, holder->transform, Behaviour::ActiveState);
    ObjectPool second(MarkedTemplate(), 0, otherHolder->transform, Behaviour::ActiveState);
    engine::GameObject* copy = second.GetObject(user->transform);
    // Both pools use equal templates, so only the copy itself can tell where it belongs.
    ObjectPool::ReturnObjectToPool(copy);
    EXPECT_EQ(copy->Parent(), otherHolder);
    EXPECT_TRUE(second.PoolObjects().front()->isInPool);
    EXPECT_TRUE(first.PoolObjects().empty());
}

TEST_F(ObjectPoolTest, ReturningAForeignObjectLogsAndChangesNothing) {
    engine::GameObject* stranger = engine::GameObject::Create("Stranger", user);
    ObjectPool::ReturnObjectToPool(stranger);
    EXPECT_TRUE(host.Logged("[ObjectPool] ReturnToPool: The Stranger does not belong to any pool."));
    EXPECT_EQ(stranger->Parent(), user);
    EXPECT_TRUE(stranger->ActiveSelf());
    EXPECT_EQ(stranger->GetComponent<PoolObject>(), nullptr);
}

TEST_F(ObjectPoolTest, ReturnAllObjectsToPoolCollectsEveryCopy) {
    ObjectPool pool(MarkedTemplate(), 0, holder->transform, Behaviour::ActiveState);
    for (int i = 0; i < 3; ++i) pool.GetObject(user->transform);
    // Makes sure all three copies are out, or the count of 0 below would prove nothing.
    EXPECT_EQ(user->ChildCount(), 3u);
    pool.ReturnAllObjectsToPool();
    EXPECT_EQ(user->ChildCount(), 0u);
    for (PoolObject* copy : pool.PoolObjects()) EXPECT_TRUE(copy->isInPool);
}

TEST_F(ObjectPoolTest, DestroyAllObjectsKeepsTheCopiesButForgetsThem) {
    ObjectPool pool(MarkedTemplate(), 2, holder->transform, Behaviour::ActiveState);
    // A Ref turns false once its object is destroyed, so it can show after the next frame that the
    // copy survived.
    engine::Ref<engine::GameObject> copy = pool.GetObject(user->transform);
    pool.DestroyAllObjects();
    host.Step();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetComponent<PoolObject>(), nullptr);
    EXPECT_TRUE(pool.PoolObjects().empty());
    EXPECT_EQ(holder->ChildCount(), 1u);  // the copy that was waiting stays where it was

    // With its PoolObject gone, the copy is now treated like any foreign object.
    ObjectPool::ReturnObjectToPool(copy.Get());
    EXPECT_TRUE(host.Logged("does not belong to any pool."));
    EXPECT_EQ(copy->Parent(), user);

    bool instantiated = false;
    // One old copy still sits under the holder, but the pool no longer knows it and makes a new
    // one.
    pool.GetObject(instantiated);
    EXPECT_TRUE(instantiated);
}

TEST_F(ObjectPoolTest, DestroyAllCopiesRemovesThemFromTheScene) {
    ObjectPool pool(MarkedTemplate(), 2, holder->transform, Behaviour::OpacityGroup);
    engine::Ref<engine::GameObject> outside = pool.GetObject(user->transform);
    engine::Ref<engine::GameObject> waiting = pool.PoolObjects().back()->gameObject;
    pool.DestroyAllCopies();
    EXPECT_FALSE(outside);
    EXPECT_FALSE(waiting);
    EXPECT_TRUE(pool.PoolObjects().empty());
    // The references are already false before this frame; the child counts are read only after it.
    host.Step();
    EXPECT_EQ(holder->ChildCount(), 0u);
    EXPECT_EQ(user->ChildCount(), 0u);
}

TEST_F(ObjectPoolTest, CopiesOutlivingTheirPoolNoLongerReturnToIt) {
    engine::GameObject* copy = nullptr;
    {
        ObjectPool pool(MarkedTemplate(), 0, holder->transform, Behaviour::ActiveState);
        // The copy hangs under user, not the pool, so it is still there when the pool goes out of
        // scope.
        copy = pool.GetObject(user->transform);
    }
    ObjectPool::ReturnObjectToPool(copy);
    EXPECT_TRUE(host.Logged("[ObjectPool] ReturnToPool: The Coin does not belong to any pool."));
    EXPECT_EQ(copy->Parent(), user);
}

TEST_F(ObjectPoolTest, CreatePoolContainerMakesAnInactiveChild) {
    engine::RectTransform* container = ObjectPool::CreatePoolContainer(user->transform, "pool_container");
    EXPECT_EQ(container->gameObject->name, "pool_container");
    EXPECT_EQ(container->gameObject->Parent(), user);
    EXPECT_FALSE(container->gameObject->ActiveSelf());
}

}  // namespace
