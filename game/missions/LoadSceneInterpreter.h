#pragma once
// The arena is a scene of its own, loaded on top of the city while the mode is in force (the waiting panel shows
// meanwhile) and unloaded when it leaves. The teleporting kind also puts the hero into it, alive.
#include "engine/core/SceneManager.h"
#include "game/missions/RuleInterpreter.h"
#include "game/quests/story/SpatialPoint.h"

#include <string>

namespace Vorbek::GameModes::Inheritors {

class LoadSceneInterpreter : public RuleInterpreter {
public:
    std::string m_LoadableScene;

    Engine::Scene LoadableScene();
    bool SceneIsLoaded() const { return m_loaded; }

    void RuleBegin() override;
    void RuleEnd() override;
    void OnEnable() override;
    void OnDisable() override;
    // The arena scene is there: the game resumes, and the HUD opens once no wait is left.
    virtual void OnLoaded();
    void ContinueGame();

protected:
    bool NeedLoadScene();

private:
    void SceneLoadedHandler(Engine::Scene scene, Engine::LoadSceneMode mode);
    void SceneUnloadedHandler(Engine::Scene scene);

    Engine::AsyncOperation asyncLoadSceneOperation;
    Engine::AsyncOperation asyncUnloadSceneOperation;
    bool m_loaded = false;
    bool m_initLoadScene = false;
    Engine::Scene m_loadableScene;
};

class TeleportLoadSceneInterpreter : public LoadSceneInterpreter {
public:
    // The hero's pose in the arena.
    Vorbek::SpatialPoint playerPoint;

    void RuleBegin() override;
    // Brings a dead hero back where he lies (no teleport).
    void RuleRestart() override;
    void OnLoaded() override;
    bool PlayerInPosition() const;

private:
    static void ResurrectDeadHero();
};

}  // namespace Vorbek::GameModes::Inheritors
