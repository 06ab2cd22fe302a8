/*
 * Demangles a runtime type name and trims it to the bare class name.
 */
#include "foundation/singletons/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace lf {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Template arguments go first, or a "::" inside them would be taken for the last one:
    // "lf::Pool<lf::Enemy>" becomes "lf::Pool", then "Pool".
    if (const size_t angle = name.find('<'); angle != std::string::npos) name = name.substr(0, angle);
    if (const size_t colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

}  // namespace lf
