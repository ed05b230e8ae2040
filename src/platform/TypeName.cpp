/*
 * Demangles a type's name and strips the namespaces in front of it, falling back to the raw name
 * when demangling fails.
 */
#include "platform/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

std::string PlainTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop namespaces, but not those inside template arguments.
    const auto angle = name.find('<');
    // Without a '<' the whole name is searched; "a::B<c::D>" becomes "B<c::D>".
    const auto scope = name.rfind("::", angle);
    if (scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}
