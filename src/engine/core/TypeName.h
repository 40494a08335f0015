#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// The readable C++ name of a mangled type name, e.g. "GameManager" or "ns::Thing"; the mangled
// name itself when it cannot be read.
std::string DemangledTypeName(const char* mangled);

template <class T>
std::string TypeName() {
    return DemangledTypeName(typeid(T).name());
}

}  // namespace engine
