#pragma once
// The readable name of a type, without namespaces ("PoolManager"), for objects named after their manager.
#include <string>
#include <typeinfo>

namespace lf {

std::string ShortTypeName(const std::type_info& type);

template <typename T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace lf
