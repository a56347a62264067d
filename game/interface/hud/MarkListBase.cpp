/*
 * Looks up mark kinds by position or by exact name. Both ways of fetching a kind end in the
 * checked operator[] and return a reference into m_Details, which is valid only until that list
 * changes.
 */
#include "game/interface/hud/MarkListBase.h"

#include "engine/core/Error.h"

namespace Game::GlobalComponent {

const MarkDetails& MarkListBase::operator[](int index) const {
    if (index < 0 || index >= Count())
        throw Engine::Error("MarkListBase: no mark kind at " + std::to_string(index) + " of " + std::to_string(Count()));
    return m_Details[static_cast<std::size_t>(index)];
}

int MarkListBase::GetIndexByType(const std::string& markType) const {
    for (std::size_t i = 0; i < m_Details.size(); ++i) {
        if (m_Details[i].markType == markType) return static_cast<int>(i);
    }
    return -1;
}

const MarkDetails& MarkListBase::GetMarkByType(const std::string& markType) const {
    const int index = GetIndexByType(markType);
    // The -1 is turned into an error here so that the message can name the missing kind.
    if (index < 0) throw Engine::Error("MarkListBase: no mark kind named \"" + markType + "\"");
    return (*this)[index];
}

}  // namespace Game::GlobalComponent
