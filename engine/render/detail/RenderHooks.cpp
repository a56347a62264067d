/*
 * Forwards hook registration and raw handle queries to the render system. The Add functions go
 * through Get, which creates the system when there is none; the Remove functions and the queries
 * go through Find, so without a system they do nothing or return null or 0.
 */
#include "engine/render/detail/RenderHooks.h"

#include "engine/render/detail/GlBackend.h"
#include "engine/render/detail/GlDevice.h"
#include "engine/render/detail/RenderSystem.h"

namespace Engine::RenderHooks {

using Detail::RenderSystem;

int AddEventListener(std::function<void(const void* sdlEvent)> listener, int order) {
    return RenderSystem::Get().AddEventListener(std::move(listener), order);
}
void RemoveEventListener(int id) {
    // A module may remove its hook after the system has gone; Find keeps that from creating a new
    // one.
    if (auto* s = RenderSystem::Find()) s->RemoveEventListener(id);
}
int AddOverlay(std::function<void(ScreenBatch& batch)> callback, int order) {
    return RenderSystem::Get().AddOverlay(std::move(callback), order);
}
void RemoveOverlay(int id) {
    if (auto* s = RenderSystem::Find()) s->RemoveOverlay(id);
}
int AddPresentHook(std::function<void()> callback, int order) {
    return RenderSystem::Get().AddPresentHook(std::move(callback), order);
}
void RemovePresentHook(int id) {
    if (auto* s = RenderSystem::Find()) s->RemovePresentHook(id);
}
void* NativeWindow() {
    auto* s = RenderSystem::Find();
    return s && s->device() ? s->device()->window() : nullptr;
}
void* GlContext() {
    auto* s = RenderSystem::Find();
    return s && s->device() ? s->device()->context() : nullptr;
}
unsigned TextureHandle(const Texture& texture) {
    auto* s = RenderSystem::Find();
    return s && s->backend() ? s->backend()->TextureHandle(texture) : 0u;
}

}  // namespace Engine::RenderHooks
