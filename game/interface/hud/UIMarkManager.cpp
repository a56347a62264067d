#include "game/interface/hud/UIMarkManager.h"

#include "game/foundation/Hook.h"
#include "game/foundation/SearchProcessing.h"

#include "engine/core/Ref.h"

#include <algorithm>

namespace Game::UI {

using Game::GlobalComponent::SearchMarks;

namespace {
Engine::Ref<UIMarkManager> g_instance;
}

UIMarkManager* UIMarkManager::Instance() { return g_instance.Get(); }

void UIMarkManager::Awake() {
    if (!g_instance.Get()) g_instance = this;
}

void UIMarkManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

std::shared_ptr<Game::GlobalComponent::MarkContainer> UIMarkManager::AddDinamicMark(Engine::Transform* target,
                                                                                    const std::string&) {
    auto mark = std::make_shared<Game::GlobalComponent::MarkContainer>();
    mark->target = target;
    marks_.push_back(mark);
    return mark;
}

void UIMarkManager::RemoveDinamicMarks(const std::shared_ptr<Game::GlobalComponent::MarkContainer>& mark) {
    if (!mark) return;
    auto it = std::find(marks_.begin(), marks_.end(), mark);
    if (it != marks_.end()) marks_.erase(it);
}

namespace {
using Game::GlobalComponent::HookInstaller;
// The searches' marks of the nearest pooled objects.
const HookInstaller addMarks(SearchMarks::Add,
                             [](std::vector<SearchMarks::Mark>& marks, int count, const std::string& markType) {
                                 if (UIMarkManager* manager = UIMarkManager::Instance()) {
                                     for (int i = 0; i < count; ++i)
                                         marks.push_back(manager->AddDinamicMark(nullptr, markType));
                                 }
                             });
const HookInstaller aimMark(SearchMarks::Aim,
                            [](const SearchMarks::Mark& mark, Engine::Transform* target) { mark->target = target; });
const HookInstaller removeMarks(SearchMarks::Remove, [](const std::vector<SearchMarks::Mark>& marks) {
    if (UIMarkManager* manager = UIMarkManager::Instance()) {
        for (const auto& mark : marks) manager->RemoveDinamicMarks(mark);
    }
});
}  // namespace

}  // namespace Game::UI
