/*
 * Builds menu panels for tests on top of SoundWorld and reads their state back. A panel starts
 * inactive unless asked otherwise. Its animator flag and its object's active state are separate,
 * so a test can tell a panel told to open from one that is visible.
 */
#pragma once
// Panels as the interface has them: an object whose animator declares the bool "Open".
#include "tests/game/interface/SoundWorld.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"

#include <memory>
#include <string>

namespace SoundTesting {

class PanelWorld : public SoundWorld {
protected:
    Engine::Animator* Panel(const std::string& name, bool active = false) {
        // Built at the first call and shared by the panels after it; the flag itself is read
        // through each panel's own animator.
        static const auto controller = [] {
            auto c = std::make_shared<Engine::AnimatorController>("Panel");
            c->AddParameter("Open", Engine::AnimatorControllerParameterType::Bool);
            c->AddLayer("Base Layer").AddState("Shown");
            return c;
        }();
        Engine::GameObject* object = CreateObject(name);
        auto* animator = object->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        object->SetActive(active);
        return animator;
    }
    static bool Open(const Engine::Animator* panel) { return panel->GetBool("Open"); }
    static bool Shown(const Engine::Animator* panel) { return panel->gameObject()->activeSelf(); }
};

}  // namespace SoundTesting
