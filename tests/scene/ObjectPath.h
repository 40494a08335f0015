#pragma once
#include <string>

#include "engine/core/GameObject.h"

namespace object_path {

// The object's path from its scene root, for a report.
inline std::string PathOf(const engine::GameObject* object) {
    std::string path = object->name;
    for (const engine::GameObject* o = object->Parent(); o != nullptr; o = o->Parent()) path = o->name + "/" + path;
    return path;
}

// The object is ancestor or lies under it.
inline bool Below(const engine::GameObject* object, const engine::GameObject* ancestor) {
    for (const engine::GameObject* o = object; o != nullptr; o = o->Parent()) {
        if (o == ancestor) return true;
    }
    return false;
}

}  // namespace object_path
