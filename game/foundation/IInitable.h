#pragma once
// Pooled components: Init when taken from a pool (after activation), DeInit when returned (after deactivation).
namespace Game::GlobalComponent {

class IInitable {
public:
    virtual ~IInitable() = default;
    virtual void Init() = 0;
    virtual void DeInit() = 0;
};

}  // namespace Game::GlobalComponent
