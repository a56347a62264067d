/*
 * Gives each constructed or copied asset its own id and alive token, while assignment keeps both
 * and moves the version.
 */
#include "engine/render/RenderAsset.h"

#include <atomic>

namespace Engine {
namespace {
std::uint64_t NextAssetId() {
    // Atomic, so assets created on several threads get different ids.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

RenderAsset::RenderAsset() : id_(NextAssetId()), alive_(std::make_shared<char>(0)) {}

RenderAsset::RenderAsset(const RenderAsset& other)
    : name_(other.name_), id_(NextAssetId()), alive_(std::make_shared<char>(0)) {}

RenderAsset& RenderAsset::operator=(const RenderAsset& other) {
    // Self-assignment changes nothing, so the version stays put.
    if (this != &other) {
        name_ = other.name_;
        MarkChanged();
    }
    return *this;
}

}  // namespace Engine
