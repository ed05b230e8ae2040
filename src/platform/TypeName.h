#pragma once
// The plain class name of a type ("AudioManager", without namespaces or template arguments'
// mangling), used to name the scene objects of single-instance services and in trace lines.
#include <string>
#include <typeinfo>

// The demangled name of a type as the compiler reports it, namespaces stripped.
[[nodiscard]] std::string PlainTypeName(const std::type_info& type);

template <class T>
[[nodiscard]] const std::string& TypeName() {
    static const std::string name = PlainTypeName(typeid(T));
    return name;
}
