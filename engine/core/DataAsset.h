#pragma once
// Data assets: plain objects registered by name (many of one kind), created once on first request, shared by
// every scene that names them. OnEnable runs at creation, OnDisable when the runtime resets (which drops the
// instances; the registrations stay).
#include "engine/core/Error.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class DataAsset : public Object {
public:
    using Object::Object;

    virtual void OnEnable() {}
    virtual void OnDisable() {}
};

class DataAssets {
public:
    using Factory = std::function<std::unique_ptr<DataAsset>()>;

    // T is default-constructed, named `name`, then `init` fills its fields.
    template <typename T>
    static void Register(std::string name, std::function<void(T&)> init = {}) {
        static_assert(std::is_base_of_v<DataAsset, T>, "data assets derive from DataAsset");
        RegisterFactory(std::move(name), [init = std::move(init)]() -> std::unique_ptr<DataAsset> {
            auto asset = std::make_unique<T>();
            if (init) init(*asset);
            return asset;
        });
    }
    static void RegisterFactory(std::string name, Factory factory);
    static bool Has(std::string_view name);

    // Unknown name, or an asset of another type → Engine::Error naming it.
    template <typename T>
    static T* Get(std::string_view name) {
        DataAsset* a = GetAsset(name);
        T* t = dynamic_cast<T*>(a);
        if (!t) ThrowWrongType(name, a);
        return t;
    }
    template <typename T>
    static T* TryGet(std::string_view name) {
        if (!Has(name)) return nullptr;
        return dynamic_cast<T*>(GetAsset(name));
    }
    // Every registered asset that is a T, in registration order (creating those not made yet).
    template <typename T>
    static std::vector<T*> All() {
        std::vector<T*> out;
        for (DataAsset* a : AllAssets()) {
            if (T* t = dynamic_cast<T*>(a)) out.push_back(t);
        }
        return out;
    }

    static DataAsset* GetAsset(std::string_view name);
    static std::vector<DataAsset*> AllAssets();
    static std::vector<std::string> names();

private:
    [[noreturn]] static void ThrowWrongType(std::string_view name, const DataAsset* a);
};

}  // namespace Engine
