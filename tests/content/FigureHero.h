#pragma once
// A hero on the figure's rig, with the hero ragdoll and the wake-up template, owned by a new player manager:
// what the scene tests of knock-downs need of him before the gameplay hero exists.
#include "content/figures/HumanoidFigure.h"
#include "content/figures/HumanoidRagdoll.h"
#include "content/templates/hero/HeroAssets.h"

#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/CapsuleCollider.h"

inline Player* MakeFigureHero(const Engine::Vector3& at) {
    Engine::GameObject* go = Engine::GameObject::Create("Hero");
    go->transform()->SetPosition(at);
    go->SetActive(false);
    Engine::GameObject* model = Engine::GameObject::Create("Model", go->transform());
    Content::Figures::HumanoidFigure::Build(*model, Content::Figures::FigureLooks::Hero());
    go->AddComponent<Engine::CapsuleCollider>()->SetCenter({0, 0.9f, 0});
    auto* hero = go->AddComponent<Player>();
    hero->rootModel = model;
    hero->Ragdoll = Engine::Templates::Get(Content::Figures::HumanoidRagdoll::kHeroTemplate);
    hero->RagdollWakeUper = Engine::Templates::Get(Content::Hero::RagdollWakeUperName);
    go->SetActive(true);
    hero->Initialization(true);
    Engine::GameObject::Create("Players")->AddComponent<Game::Character::CharacterController::PlayerManager>()->Player = hero;
    return hero;
}
