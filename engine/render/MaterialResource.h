#pragma once
// Materials authored as text resources: {"shader": "Standard", "color": {"r":..,"g":..,"b":..,"a":..},
// "floats": {"_Glossiness": 0.2}}. One shared material per name for the whole run, like an asset.
#include "engine/render/Material.h"

#include <memory>
#include <string_view>

namespace Engine {

class MaterialResource {
public:
    // The shared material of that resource; null (with a warning naming it) when it is missing or malformed.
    static std::shared_ptr<Material> Load(std::string_view name);
};

}  // namespace Engine
