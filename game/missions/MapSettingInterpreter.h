#pragma once
// While in force the minimap shows the chosen signal state; afterwards it goes back to the one it had.
#include "game/missions/RuleInterpreter.h"

namespace Vorbek::GameModes::Inheritors {

class MapSettingInterpreter : public RuleInterpreter {
public:
    bool m_HasSignal = true;
    bool m_Activate = false;
    bool m_OldSignal = true;

    void RuleBegin() override;
    void RuleEnd() override;
};

}  // namespace Vorbek::GameModes::Inheritors
