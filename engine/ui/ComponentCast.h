#pragma once
// ComponentCast<T>(component): dynamic_cast for the interface's hot loops. A failing dynamic_cast walks the
// whole class hierarchy comparing type names, and the interface asks every component of every element
// "are you a graphic / a layout element / a handler of this event?" every frame. The answer only depends on
// the component's most-derived type, and so does the offset of the T inside it, so both are worked out once
// per type and kept. Main thread only, like the rest of the interface.
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Engine::Detail {

inline constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;

// Open addressing on the type_info address (unique per type in one statically linked program).
class CastTable {
public:
    std::ptrdiff_t* Find(const std::type_info* type) {
        if (slots_.empty()) return nullptr;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = Hash(type) & mask;; i = (i + 1) & mask) {
            if (slots_[i].type == type) return &slots_[i].offset;
            if (!slots_[i].type) return nullptr;
        }
    }
    void Insert(const std::type_info* type, std::ptrdiff_t offset) {
        if ((used_ + 1) * 2 > slots_.size()) Grow();
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = Hash(type) & mask;
        while (slots_[i].type) i = (i + 1) & mask;
        slots_[i] = Slot{type, offset};
        ++used_;
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    static std::size_t Hash(const std::type_info* t) {
        const auto v = reinterpret_cast<std::uintptr_t>(t);
        return static_cast<std::size_t>((v >> 3) ^ (v >> 11));
    }
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 32 : old.size() * 2, Slot{});
        used_ = 0;
        for (const Slot& s : old)
            if (s.type) Insert(s.type, s.offset);
    }
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

template <typename T>
std::ptrdiff_t CastOffset(const Component* c) {
    static CastTable table;
    const std::type_info* type = &typeid(*c);
    if (const std::ptrdiff_t* known = table.Find(type)) return *known;
    const T* t = dynamic_cast<const T*>(c);
    const std::ptrdiff_t offset = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNotA;
    table.Insert(type, offset);
    return offset;
}
}  // namespace Engine::Detail

namespace Engine::UI {

template <typename T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    const std::ptrdiff_t offset = Detail::CastOffset<T>(c);
    return offset == Detail::kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}

template <typename T>
const T* ComponentCast(const Component* c) {
    if (!c) return nullptr;
    const std::ptrdiff_t offset = Detail::CastOffset<T>(c);
    return offset == Detail::kNotA ? nullptr : reinterpret_cast<const T*>(reinterpret_cast<const char*>(c) + offset);
}

// Live for the interface: a behaviour must be active and enabled; other components always are.
inline bool IsLive(const Component* c) {
    const auto* b = ComponentCast<Behaviour>(c);
    return !b || b->isActiveAndEnabled();
}

}  // namespace Engine::UI
