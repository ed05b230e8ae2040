#pragma once
// What a test needs to exist before it can look further: a component on an object, a live
// instance. A missing one fails the test with its name, through an exception the test framework
// reports as that test's failure, where a null dereference would end the whole test program.
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "platform/TypeName.h"

class MissingInTest : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// `*found`, or the test fails naming `what`.
template <class T>
[[nodiscard]] T& Required(T* found, const std::string& what) {
    if (!found) throw MissingInTest("missing: " + what);
    return *found;
}

// The object a component is looked up on.
template <class T>
[[nodiscard]] const engine::GameObject& HolderOf(const engine::GameObject* object) {
    return Required(object, "an object to hold " + TypeName<T>());
}

// The object's first component of type T (GetComponent), or the test fails naming the type and
// the object.
template <class T>
[[nodiscard]] T& ComponentOf(const engine::GameObject* object) {
    const engine::GameObject& holder = HolderOf<T>(object);
    return Required(holder.GetComponent<T>(), TypeName<T>() + " on '" + holder.name + "'");
}

// The first T on the object or below it, inactive objects included (GetComponentInChildren).
template <class T>
[[nodiscard]] T& ComponentBelow(const engine::GameObject* object) {
    const engine::GameObject& holder = HolderOf<T>(object);
    return Required(holder.GetComponentInChildren<T>(true), TypeName<T>() + " on or below '" + holder.name + "'");
}
