/*
 * Gives each engine object its identity and passes requests to destroy, move or copy objects on to
 * the code that carries them out. Construction claims a slot in the shared table and destruction
 * gives it back, with the slot's generation telling successive occupants apart. Destroy only
 * records ids in the runtime state, for the frame's cleanup or a later time, whereas
 * DestroyImmediate acts at once. The Instantiate overloads differ just in the arguments they pack
 * before reaching the same copy routine.
 */
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/RuntimeState.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Engine {
namespace {

std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> slots;
    return slots;
}
int g_nextInstanceId = 1;

}  // namespace

namespace Detail {

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

void ThrowNullReference(std::string_view what) {
    throw NullReferenceError(what.empty() ? std::string("null reference") : "null reference: " + std::string(what));
}

// Searches from the back, where a Ref constructed a moment ago, such as a temporary, sits. The
// last entry fills the gap, so the recorder's list keeps no particular order.
void ForgetRef(RefRecorder& recorder, RefBase* ref) noexcept {
    auto& refs = recorder.refs;
    for (std::size_t i = refs.size(); i-- > 0;) {
        if (refs[i] == ref) {
            refs[i] = refs.back();
            refs.pop_back();
            return;
        }
    }
}

}  // namespace Detail

Object::Object(std::string name) : name_(std::move(name)) { Register(); }

Object::Object(const Object& other) : name_(other.name_) { Register(); }

Object& Object::operator=(const Object& other) {
    name_ = other.name_;
    return *this;
}

Object::~Object() { Unregister(); }

// Takes the most recently freed slot before growing the table. If slot 5 is released at generation
// 1, the next object gets {5, 2}, and an old Ref holding {5, 1} no longer matches.
void Object::Register() {
    auto& slots = Detail::g_objectSlots;
    auto& free = FreeSlots();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    // Taken only after the table may have grown, since emplace_back can move the slots and
    // invalidate earlier references.
    Detail::ObjectSlot& slot = slots[index];
    slot.object = this;
    id_ = ObjectId{index, slot.generation};
    instanceId_ = g_nextInstanceId++;
}

void Object::Unregister() {
    if (!id_) return;
    auto& slots = Detail::g_objectSlots;
    if (id_.index >= slots.size()) return;
    Detail::ObjectSlot& slot = slots[id_.index];
    if (slot.object != this || slot.generation != id_.generation) return;
    slot.object = nullptr;
    // Raising the generation is what turns existing Refs null. On wrap-around it skips 0, the
    // generation of a null id.
    if (++slot.generation == 0) slot.generation = 1;
    FreeSlots().push_back(id_.index);
}

std::string_view Object::typeName() const {
    // Each class is demangled once. Map entries stay put when the map rehashes, so the returned
    // view remains valid.
    static std::unordered_map<std::type_index, std::string> names;
    const std::type_index key(typeid(*this));
    auto it = names.find(key);
    if (it == names.end()) {
        std::string n = Detail::Demangle(typeid(*this).name());
        if (n.rfind("Engine::", 0) == 0) n.erase(0, 8);
        it = names.emplace(key, std::move(n)).first;
    }
    return it->second;
}

const MessageTable& Object::messages() const {
    static const MessageTable empty;
    return empty;
}

std::string Object::ToString() const { return name() + " (" + std::string(typeName()) + ")"; }

void Object::Destroy(Object* obj, float delay) {
    if (!obj || !Resolve(obj->id())) return;
    auto& st = Detail::State();
    if (delay > 0.0f) {
        // Stores a deadline in game time and leaves destroyPending_ unset, so a later call without
        // a delay can still queue the object sooner.
        st.delayedDestroys.push_back({obj->id(), Time::timeNanos() + Time::ToNanos(delay)});
        return;
    }
    // Keeps a repeated Destroy from queueing the same object twice.
    if (obj->destroyPending_) return;
    if (dynamic_cast<Transform*>(obj)) {
        Log::Error("Can't destroy the Transform of '{}'; destroy the object instead", obj->name());
        return;
    }
    obj->destroyPending_ = true;
    st.destroyQueue.push_back(obj->id());
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || !Resolve(obj->id())) return;
    Detail::CoreAccess::DestroyObjectNow(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        // A component stands for the object it sits on, so that whole object is moved.
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    }
    if (!go) return;  // data assets live across scenes anyway
    if (go->transform()->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects; '{}' has a parent", go->name());
        return;
    }
    Detail::CoreAccess::MoveToScene(go, Detail::State().persistentScene);
}

GameObject* Object::Instantiate(const GameObject* original) {
    return Instantiate(original, static_cast<Transform*>(nullptr), false);
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
    Detail::InstantiateArgs a;
    a.parent = parent;
    a.worldSpace = instantiateInWorldSpace;
    // NotNull throws before any copying begins.
    return static_cast<GameObject*>(Detail::InstantiateObject(NotNull(original, "Instantiate of a null object"), a));
}

GameObject* Object::Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation) {
    return Instantiate(original, position, rotation, nullptr);
}

GameObject* Object::Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    Detail::InstantiateArgs a;
    a.parent = parent;
    // Marks position and rotation as supplied by the caller.
    a.hasPose = true;
    a.position = position;
    a.rotation = rotation;
    return static_cast<GameObject*>(Detail::InstantiateObject(NotNull(original, "Instantiate of a null object"), a));
}

namespace Detail {
Object* InstantiateObject(const Object* original, const InstantiateArgs& args) {
    return CoreAccess::Instantiate(original, args);
}
}  // namespace Detail

}  // namespace Engine
