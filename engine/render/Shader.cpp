/*
 * Keeps two process-wide tables, shaders by name and property names by id, each built the first
 * time it is asked for. Constructing a shader turns its property names into ids, so filling the
 * shader table with the built-ins also fills the id table. Lookups by id then compare integers
 * instead of strings.
 */
#include "engine/render/Shader.h"

#include "engine/core/Log.h"
#include "engine/render/detail/BuiltinShaders.h"
#include "engine/render/detail/DeviceAccess.h"

#include <map>
#include <mutex>
#include <unordered_map>

namespace Engine {
namespace {

// Two directions of one mapping: names[id] is the name and ids[name] is its position. Entries are
// only appended, which is what keeps an id stable for the run.
struct PropertyNames {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

// Shaders are process-wide assets like the templates that use them: registered once, found by name.
struct ShaderRegistry {
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> byName;
    ShaderRegistry() {
        for (auto& desc : Detail::BuiltinShaderDescs()) {
            // Copied first, because desc is moved from while the entry is being made.
            auto name = desc.name;
            byName[name] = std::make_shared<Shader>(std::move(desc));
        }
    }
};

ShaderRegistry& Registry() {
    static ShaderRegistry registry;
    return registry;
}

}  // namespace

Shader::Shader(ShaderDesc desc) : desc_(std::move(desc)) {
    SetName(desc_.name);
    for (const auto& p : desc_.properties) propertyIds_.push_back(PropertyToID(p.name));
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& registry = Registry();
    auto it = registry.byName.find(name);
    if (it == registry.byName.end()) {
        Log::Error("Shader \"{}\" not found", name);
        return nullptr;
    }
    return it->second;
}

std::shared_ptr<Shader> Shader::Register(ShaderDesc desc) {
    auto shader = std::make_shared<Shader>(std::move(desc));
    // Replacing an entry affects later Find() calls only; whoever already holds the old shader
    // keeps it alive and unchanged.
    Registry().byName[shader->desc().name] = shader;
    return shader;
}

std::shared_ptr<Shader> Shader::Default() {
    // Looked up once and then held, so registering another "Standard" after the first call changes
    // Find() but not this result.
    static const std::shared_ptr<Shader> standard = Registry().byName.at("Standard");
    return standard;
}

int Shader::PropertyToID(std::string_view name) {
    auto& names = Names();
    std::string key(name);
    auto it = names.ids.find(key);
    if (it != names.ids.end()) return it->second;
    const int id = static_cast<int>(names.names.size());
    names.names.push_back(key);
    names.ids.emplace(std::move(key), id);
    return id;
}

const std::string& Shader::IDToName(int id) {
    static const std::string unknown;
    auto& names = Names();
    if (id < 0 || id >= static_cast<int>(names.names.size())) return unknown;
    return names.names[static_cast<std::size_t>(id)];
}

bool Shader::isSupported() const {
    // A failure sticks: nothing here sets supported_ back to true, so a shader that failed is not
    // compiled again.
    if (supported_) Detail::CompileNow(*this);
    return supported_;
}

void Shader::MarkUnsupported(std::string error) {
    supported_ = false;
    compileError_ = std::move(error);
}

const ShaderProperty* Shader::FindProperty(int id) const {
    // propertyIds_ was filled in the order of desc_.properties, so one index serves both.
    for (std::size_t i = 0; i < propertyIds_.size(); ++i)
        if (propertyIds_[i] == id) return &desc_.properties[i];
    return nullptr;
}

}  // namespace Engine
