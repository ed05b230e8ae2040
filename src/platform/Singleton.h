#pragma once
// Base of a service that lives on a scene object, one per type, found or made on first use.
// Reading Instance with nothing stored looks for live components of type T: exactly one is taken
// (its object renamed after T); several are all destroyed with their objects and, as with none,
// a new object named after T is made with a fresh T, kept across scene unloads.
//
// The stored instance is a handle: once its object is destroyed, Instance finds or makes another
// one instead of handing out a dangling pointer.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "platform/TypeName.h"

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        if (T* stored = instance.Get()) return stored;
        auto found = engine::Scene::Get().FindObjectsOfType<T>();
        if (found.size() == 1) {
            found.front()->gameObject()->name = TypeName<T>();
            instance = found.front();
            return found.front();
        }
        for (T* duplicate : found) engine::Destroy(duplicate->gameObject());
        engine::GameObject* object = engine::Scene::Get().Create(TypeName<T>());
        T* created = object->template AddComponent<T>();
        engine::DontDestroyOnLoad(object);
        instance = created;
        return created;
    }
    static void SetInstance(T* value) { instance = value; }

protected:
    static inline engine::Handle<T> instance;
};
