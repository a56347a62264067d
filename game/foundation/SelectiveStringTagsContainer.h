#pragma once
// The lists of allowed values the editor offers for selective string fields (the mark kinds of quest tasks).
#include <string>
#include <vector>

namespace Game::GlobalComponent {

// Marks a string field whose values come from the list named ValidTagsContainerName.
struct SelectiveStringAttribute {
    std::string ValidTagsContainerName;
};

class SelectiveStringTagsContainer {
public:
    static inline const std::vector<std::string> MarkType{"None", "Pickup", "Kill", "Enter", "Exit", "Use"};
};

}  // namespace Game::GlobalComponent
