#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/framework/MonoHandler.h"
#include "engine/core/TypeName.h"

// Gives the scene component T (the deriving class) one instance reached through Instance(). The
// first copy to wake registers itself; later copies keep running but are not reachable. Nothing
// keeps the instance across a scene change.
template <class T>
class SingletonComponent : public MonoHandler {
public:
    // The registered T; when it is missing or destroyed, the first active T of the loaded scenes.
    static T* Instance() {
        if (!instance) {
            instance = engine::FindObjectOfType<T>();
            if (!instance) {
                engine::Log::Warning("[SingletonComponent] Returning null instance for component of type " +
                                     engine::TypeName<T>() + ".");
            }
        }
        return instance.Get();
    }

    // Whether a live instance is registered; never searches.
    static bool Exists() { return static_cast<bool>(instance); }

    // Registers this object's T unless another live T is registered already.
    bool SetInstance() {
        T* own = gameObject->GetComponent<T>();
        if (instance && instance.Get() != own) {
            engine::Log::Warning("[SingletonComponent] Instance already set for type " + engine::TypeName<T>());
            return false;
        }
        instance = own;
        return true;
    }

    // Subclasses that override this call it first.
    void Awake() override { SetInstance(); }

protected:
    static inline engine::Ref<T> instance;
};
