/*
 * Tweak checks the references and the ticked options, then walks the changeable tree and copies
 * values from the target tree. TweakingTransform calls itself for pairs of children with the same
 * name, and CopyValues does the writing for one pair. The walk shares counterDepth, which Tweak
 * sets to zero before it starts.
 */
#include "game/tools/editor/TransformTweaker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Game::Tools {

void TransformTweaker::Tweak() {
    if (!TargetTransform.Get() || !ChangeableTransform.Get()) {
        Engine::Log::Warning("Not set target transform or changable transform");
        return;
    }
    if (!copyPosition && !copyRotation && !copyScale) {
        Engine::Log::Warning("At least one option should be selected in 'what to copy'");
        return;
    }
    counterDepth = 0;
    TweakingTransform(TargetTransform.Get(), ChangeableTransform.Get());
}

void TransformTweaker::TweakingTransform(Engine::Transform* target, Engine::Transform* changeable) {
    // Parent before children: moving a parent carries its children along, so world values written
    // to a child first would be lost.
    CopyValues(target, changeable);
    // The depth counts every object whose children were visited, in depth-first order; it is never lowered.
    if (!recursive || counterDepth > howDeep) return;
    // With howDeep 0 the root passes at 0 and raises the counter to 1, so its matching children
    // get values but their own children do not.
    ++counterDepth;
    for (int i = 0; i < changeable->childCount(); ++i) {
        Engine::Transform* child = changeable->GetChild(i);
        // A child without a namesake is skipped with everything below it.
        if (Engine::Transform* namesake = target->Find(child->gameObject()->name())) TweakingTransform(namesake, child);
    }
}

void TransformTweaker::CopyValues(Engine::Transform* target, Engine::Transform* changeable) const {
    if (copyPosition) {
        if (copyLocalValue) changeable->SetLocalPosition(target->localPosition());
        else changeable->SetPosition(target->position());
    }
    if (copyRotation) {
        if (copyLocalValue) changeable->SetLocalRotation(target->localRotation());
        else changeable->SetRotation(target->rotation());
    }
    // Scale is copied as local even when copyLocalValue is off.
    if (copyScale) changeable->SetLocalScale(target->localScale());
}

void TransformTweaker::DeclareInspector(Engine::InspectorTable& t) {
    t.Field("recursive", &TransformTweaker::recursive);
    t.Field("copyLocalValue", &TransformTweaker::copyLocalValue);
    t.Field("howDeep", &TransformTweaker::howDeep);
    t.Separator("copyPosition", Engine::SeparatorAttribute("What to copy"));
    t.Field("copyPosition", &TransformTweaker::copyPosition);
    t.Field("copyRotation", &TransformTweaker::copyRotation);
    t.Field("copyScale", &TransformTweaker::copyScale);
    t.Button("tweak", Engine::InspectorButtonAttribute("Tweak"));
}

}  // namespace Game::Tools

using Game::Tools::TransformTweaker;
ENGINE_INSPECTOR(TransformTweaker)
