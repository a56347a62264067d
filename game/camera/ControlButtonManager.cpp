/*
 * Ties the life of a virtual axis to the enabled state of the component and publishes SetAxis by
 * name for message senders.
 */
#include "game/camera/ControlButtonManager.h"

namespace Game::Character {

void ControlButtonManager::OnEnable() { VirtualAxis.Register(AxisName); }
void ControlButtonManager::OnDisable() { VirtualAxis.Remove(); }
void ControlButtonManager::SetAxis(float value) { VirtualAxis.Update(value); }

void ControlButtonManager::DeclareMessages(Engine::MessageTable& m) { m.Add("SetAxis", &ControlButtonManager::SetAxis); }

}  // namespace Game::Character
