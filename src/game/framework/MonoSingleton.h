#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeName.h"

// Gives the scene component T (the deriving class) one instance, found lazily over the loaded
// scenes. InstanceOverride() registers a copy explicitly and keeps it across scene loads.
template <class T>
class MonoSingleton : public engine::Component {
public:
    // The stored T; when it is missing or destroyed, the first active T of the loaded scenes.
    static T* Instance() {
        if (!instance_) instance_ = engine::FindObjectOfType<T>();
        return instance_.Get();
    }
    static void SetInstance(T* value) { instance_ = value; }

    // An instance exists (a destroyed one reads as none).
    static bool IsAlive() { return Instance() != nullptr; }

    // Registers this component and keeps its object across scene loads; a second copy removes
    // itself instead.
    void InstanceOverride() {
        T* self = static_cast<T*>(this);
        const T* current = Instance();
        if (current != nullptr && current != self) {
            engine::Destroy(this);
            LogError("An instance of this singleton already exists.");
            return;
        }
        SetInstance(self);
        engine::DontDestroyOnLoad(gameObject);
    }

    virtual void Log(const std::string& str) { engine::Log::Info(LogStr(str)); }
    virtual void LogError(const std::string& str) { engine::Log::Error(LogStr(str)); }
    virtual void LogWarning(const std::string& str) { engine::Log::Warning(LogStr(str)); }
    // str prefixed with the type's name: "T. str".
    virtual std::string LogStr(const std::string& str) { return engine::TypeName<T>() + ". " + str; }

private:
    static inline engine::Ref<T> instance_;
};
