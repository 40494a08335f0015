#pragma once
#include <string>
#include <typeinfo>

// The readable C++ name of a type, e.g. "GameManager" or "ns::Thing".
std::string DemangledTypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return DemangledTypeName(typeid(T));
}
