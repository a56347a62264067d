#pragma once
// The bridge to the phone's Java classes. Off the phone there is no Java: every object is null, every call
// does nothing and answers the type's empty value (a null JavaObject for objects), so code written for the
// phone runs unchanged and skips what needs the plug-in. Calls are counted and logged at debug level.
//
//     JavaClass player("com.example.Player");
//     JavaObject activity = player.GetStatic<JavaObject>("currentActivity");   // null here
//     if (!activity.isNull()) activity.Call("SetHandler", activity);
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

class JavaBridge {
public:
    // Whether Java classes can be reached (never on the desktop).
    static bool isAvailable();
    // Calls made through the bridge since the last runtime reset.
    static std::uint64_t callCount();

    // Records one call (the templates below use it).
    static void Note(std::string_view owner, std::string_view member);
};

class JavaObject {
public:
    JavaObject() = default;
    // Creating an object of a class: null off the phone.
    template <typename... Args>
    explicit JavaObject(std::string className, const Args&... args) : className_(std::move(className)) {
        (void)sizeof...(args);
        JavaBridge::Note(className_, "<init>");
    }

    bool isNull() const { return true; }
    explicit operator bool() const { return !isNull(); }
    const std::string& className() const { return className_; }

    template <typename R = void, typename... Args>
    R Call(std::string_view method, const Args&... args) const {
        (void)sizeof...(args);
        JavaBridge::Note(className_, method);
        if constexpr (!std::is_void_v<R>) return R{};
    }
    template <typename R>
    R Get(std::string_view field) const {
        JavaBridge::Note(className_, field);
        return R{};
    }
    template <typename T>
    void Set(std::string_view field, const T& value) const {
        (void)value;
        JavaBridge::Note(className_, field);
    }

protected:
    std::string className_;
};

// A class's static members.
class JavaClass : public JavaObject {
public:
    explicit JavaClass(std::string className) { className_ = std::move(className); }

    template <typename R = void, typename... Args>
    R CallStatic(std::string_view method, const Args&... args) const {
        (void)sizeof...(args);
        JavaBridge::Note(className_, method);
        if constexpr (!std::is_void_v<R>) return R{};
    }
    template <typename R>
    R GetStatic(std::string_view field) const {
        JavaBridge::Note(className_, field);
        return R{};
    }
};

}  // namespace Engine
