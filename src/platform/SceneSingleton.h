#pragma once
// Base of a scene service with a life-cycle it reports: awakened, started and destroyed happen
// once each per process, each with a hook and a trace line. The first T to wake becomes the
// instance and is kept across scene unloads; a later one is a duplicate and is handed to
// NotifyInstanceRepeated (which destroys it). Once the instance is destroyed, Instance stays null.
//
// The life-cycle runs in Awake, Start and OnDestroy, which are therefore closed to T: T puts its
// own set-up in the hooks. Scene::Reset puts the flags back so that each test starts afresh.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "platform/Trace.h"
#include "platform/TypeName.h"

template <class T>
class SceneSingleton : public engine::Component {
public:
    static T* Instance() {
        RegisterReset();
        if (T* stored = _instance.Get()) return stored;
        if (isDestroyed_) return nullptr;
        T* found = engine::Scene::Get().FindObjectOfType<T>();
        if (!found) found = engine::Scene::Get().Create("__" + TypeName<T>() + " (Singleton)")->template AddComponent<T>();
        _instance = found;
        return found;
    }
    [[nodiscard]] static bool IsAwakened() { return isAwakened_; }
    [[nodiscard]] static bool IsStarted() { return isStarted_; }
    [[nodiscard]] static bool IsDestroyed() { return isDestroyed_; }

    // Whether this instance writes its trace lines.
    bool PrintTrace = false;

    void Awake() final {
        RegisterReset();
        T* own = gameObject()->template GetComponent<T>();
        if (!_instance.Get()) {
            _instance = own;
            engine::DontDestroyOnLoad(gameObject());
        } else if (own != _instance.Get()) {
            PrintWarn("duplicate instance on '{0}'", gameObject()->name);
            NotifyInstanceRepeated();
            return;
        }
        if (!isAwakened_) {
            PrintLog("awakened on '{0}'", gameObject()->name);
            SingletonAwakened();
            isAwakened_ = true;
        }
    }
    void Start() final {
        if (isStarted_) return;
        PrintLog("started");
        SingletonStarted();
        isStarted_ = true;
    }
    void OnDestroy() final {
        if (static_cast<Component*>(_instance.Get()) != this) return;
        isDestroyed_ = true;
        PrintLog("destroyed");
        SingletonDestroyed();
    }

protected:
    virtual void SingletonAwakened() {}
    virtual void SingletonStarted() {}
    virtual void SingletonDestroyed() {}
    // A second T appeared; by default it is destroyed.
    virtual void NotifyInstanceRepeated() { engine::Destroy(gameObject()->template GetComponent<T>()); }

    template <class... Args>
    void Print(bool doPrint, std::string_view format, const Args&... args) const {
        if (doPrint) WriteTrace(TypeName<T>(), FormatMessage(format, args...));
    }
    template <class... Args>
    void PrintLog(std::string_view format, const Args&... args) const { Print(PrintTrace, format, args...); }
    template <class... Args>
    void PrintWarn(std::string_view format, const Args&... args) const { Print(PrintTrace, format, args...); }
    template <class... Args>
    void PrintError(std::string_view format, const Args&... args) const { Print(PrintTrace, format, args...); }

    static inline engine::Handle<T> _instance;

private:
    static void RegisterReset() {
        static const bool registered = [] {
            engine::Scene::AddResetHook([] {
                _instance = nullptr;
                isAwakened_ = isStarted_ = isDestroyed_ = false;
            });
            return true;
        }();
        (void)registered;
    }

    static inline bool isAwakened_ = false;
    static inline bool isStarted_ = false;
    static inline bool isDestroyed_ = false;
};
