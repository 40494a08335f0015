#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "game/framework/PoolObject.h"

// Copies of one template, handed out and taken back instead of being made and destroyed. Copies
// waiting in the pool sit under the pool's parent, either deactivated or hidden by their opacity
// group (still active, transparent and letting touches through).
class ObjectPool {
public:
    enum class PoolBehaviour { ActiveState = 0, OpacityGroup = 1 };

    // Makes initialSize copies at once. The template must not be empty; parent null: the copies
    // wait at the scene root.
    ObjectPool(engine::Prefab objectTemplate, int initialSize, engine::RectTransform* parent,
               PoolBehaviour poolBehaviour);
    // Copies left behind no longer point to this pool.
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // The first waiting copy in creation order, or a new one (instantiated = true). The forms with
    // a parent move it under that parent, keeping its local layout.
    engine::GameObject* GetObject();
    engine::GameObject* GetObject(bool& instantiated);
    engine::GameObject* GetObject(engine::RectTransform* parent);
    engine::GameObject* GetObject(engine::RectTransform* parent, bool& instantiated);
    template <class T>
    T* GetObject() {
        return GetObject()->GetComponent<T>();
    }
    template <class T>
    T* GetObject(bool& instantiated) {
        return GetObject(instantiated)->GetComponent<T>();
    }
    template <class T>
    T* GetObject(engine::RectTransform* parent) {
        return GetObject(parent)->GetComponent<T>();
    }
    template <class T>
    T* GetObject(engine::RectTransform* parent, bool& instantiated) {
        return GetObject(parent, instantiated)->GetComponent<T>();
    }

    // Puts a copy of this pool back under the pool's parent and hides it.
    void ReturnObjectToPool(PoolObject& poolObject);
    // Returns a pooled copy to the pool it came from; anything else is logged and left alone.
    static void ReturnObjectToPool(engine::GameObject* object);
    void ReturnAllObjectsToPool();
    // Removes the pool marker from every copy and forgets them; the copies stay in the scene.
    void DestroyAllObjects();
    // Destroys every copy and forgets them.
    void DestroyAllCopies();

    // Every copy still alive, in creation order.
    std::vector<PoolObject*> PoolObjects() const;

    // A new inactive object under parent, to hold waiting copies.
    static engine::RectTransform* CreatePoolContainer(engine::RectTransform* parent, const std::string& name);

private:
    PoolObject* CreateObject();
    void TakeOut(PoolObject& poolObject);

    engine::Prefab objectTemplate_;
    std::vector<engine::Ref<PoolObject>> poolObjects_;
    engine::Ref<engine::RectTransform> parent_;
    PoolBehaviour poolBehaviour_;
};
