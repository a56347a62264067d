#pragma once
// Common base of meshes, materials, shaders and textures: a name, a per-run unique id and a change counter.
// The GL side caches uploaded copies by id and re-uploads when the counter moves; it notices destroyed assets
// through `aliveToken`, so an asset may be dropped at any time without telling the renderer.
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class RenderAsset {
public:
    RenderAsset();
    RenderAsset(const RenderAsset& other);             // a copy is a new asset: new id, same name
    RenderAsset& operator=(const RenderAsset& other);  // keeps this asset's id, marks it changed
    virtual ~RenderAsset() = default;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::uint64_t assetId() const { return id_; }
    std::uint64_t version() const { return version_; }
    std::weak_ptr<void> aliveToken() const { return alive_; }

protected:
    void MarkChanged() { ++version_; }

private:
    std::string name_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    std::shared_ptr<void> alive_;
};

}  // namespace Engine
