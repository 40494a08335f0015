/*
 * Lends out copies of a template and takes them back, growing by one copy when none is waiting.
 * The isInPool flag on each copy's PoolObject decides whether it can be lent; TakeOut clears it
 * and ReturnObjectToPool sets it, each switching the copy's visibility along with it. The list
 * holds references that read as empty once a copy is destroyed, so code walking it has to check
 * them.
 */
#include "game/framework/ObjectPool.h"

#include <utility>

#include "engine/core/Log.h"

namespace {

engine::GameObject* ObjectOf(engine::RectTransform* rect) { return rect != nullptr ? rect->gameObject : nullptr; }

}  // namespace

ObjectPool::ObjectPool(engine::Prefab objectTemplate, int initialSize, engine::RectTransform* parent,
                       PoolBehaviour poolBehaviour)
    : objectTemplate_(std::move(objectTemplate)), parent_(parent), poolBehaviour_(poolBehaviour) {
    for (int i = 0; i < initialSize; ++i) CreateObject();
}

ObjectPool::~ObjectPool() {
    // Copies can outlive the pool; with a null pool, a later return through the static
    // ReturnObjectToPool logs a warning instead of calling into a destroyed object.
    for (PoolObject* poolObject : PoolObjects()) poolObject->pool = nullptr;
}

PoolObject* ObjectPool::CreateObject() {
    engine::GameObject* copy = engine::Instantiate(objectTemplate_, ObjectOf(parent_.Get()), true);
    auto* poolObject = copy->AddComponent<PoolObject>();
    poolObject->pool = this;
    if (poolBehaviour_ == PoolBehaviour::OpacityGroup) poolObject->opacityGroup = copy->GetOrAddComponent<engine::CanvasGroup>();
    poolObjects_.emplace_back(poolObject);
    // A new copy starts out as a waiting one, hidden and flagged, so GetObject can pass it through
    // TakeOut like a reused one.
    ReturnObjectToPool(*poolObject);
    return poolObject;
}

engine::GameObject* ObjectPool::GetObject() {
    bool instantiated = false;
    return GetObject(instantiated);
}

engine::GameObject* ObjectPool::GetObject(bool& instantiated) {
    instantiated = false;
    PoolObject* found = nullptr;
    for (const auto& entry : poolObjects_) {
        // A copy destroyed elsewhere leaves an empty entry, which is skipped here.
        if (entry && entry->isInPool) {
            found = entry.Get();
            break;
        }
    }
    if (found == nullptr) {
        found = CreateObject();
        instantiated = true;
    }
    TakeOut(*found);
    return found->gameObject;
}

engine::GameObject* ObjectPool::GetObject(engine::RectTransform* parent) {
    bool instantiated = false;
    return GetObject(parent, instantiated);
}

engine::GameObject* ObjectPool::GetObject(engine::RectTransform* parent, bool& instantiated) {
    engine::GameObject* object = GetObject(instantiated);
    // By now TakeOut has shown the copy, still under the pool's parent; the forms without a parent
    // argument leave it there.
    object->SetParent(ObjectOf(parent), false);
    return object;
}

void ObjectPool::TakeOut(PoolObject& poolObject) {
    if (poolBehaviour_ == PoolBehaviour::ActiveState) {
        poolObject.gameObject->SetActive(true);
    } else if (engine::CanvasGroup* group = poolObject.opacityGroup.Get()) {
        group->alpha = 1.0f;
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    poolObject.isInPool = false;
}

void ObjectPool::ReturnObjectToPool(PoolObject& poolObject) {
    poolObject.gameObject->SetParent(ObjectOf(parent_.Get()), false);
    if (poolBehaviour_ == PoolBehaviour::ActiveState) {
        poolObject.gameObject->SetActive(false);
    } else if (engine::CanvasGroup* group = poolObject.opacityGroup.Get()) {
        group->alpha = 0.0f;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    poolObject.isInPool = true;
}

// The marker component leads back to the owning pool, so callers need no pool at hand. A null
// object, one without a marker and one whose pool is gone all end in the warning.
void ObjectPool::ReturnObjectToPool(engine::GameObject* object) {
    PoolObject* poolObject = object != nullptr ? object->GetComponent<PoolObject>() : nullptr;
    if (poolObject == nullptr || poolObject->pool == nullptr) {
        const std::string name = object != nullptr ? object->name : "null object";
        engine::Log::Warning("[ObjectPool] ReturnToPool: The " + name + " does not belong to any pool.");
        return;
    }
    poolObject->pool->ReturnObjectToPool(*poolObject);
}

void ObjectPool::ReturnAllObjectsToPool() {
    for (PoolObject* poolObject : PoolObjects()) ReturnObjectToPool(*poolObject);
}

void ObjectPool::DestroyAllObjects() {
    // Destroys the marker component, not its game object, which is what DestroyAllCopies destroys.
    for (PoolObject* poolObject : PoolObjects()) engine::Destroy(poolObject);
    poolObjects_.clear();
}

void ObjectPool::DestroyAllCopies() {
    for (PoolObject* poolObject : PoolObjects()) engine::Destroy(poolObject->gameObject);
    poolObjects_.clear();
}

// The result is a separate list of plain pointers, good only while the copies live; later changes
// to the pool do not show in it.
std::vector<PoolObject*> ObjectPool::PoolObjects() const {
    std::vector<PoolObject*> alive;
    for (const auto& entry : poolObjects_) {
        if (PoolObject* poolObject = entry.Get()) alive.push_back(poolObject);
    }
    return alive;
}

engine::RectTransform* ObjectPool::CreatePoolContainer(engine::RectTransform* parent, const std::string& name) {
    engine::GameObject* container = engine::GameObject::Create(name, ObjectOf(parent));
    // Copies placed under an inactive container stay inactive in the scene, whatever their own
    // active state.
    container->SetActive(false);
    return container->transform;
}
