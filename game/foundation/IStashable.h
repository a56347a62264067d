#pragma once
// A scene object that the stash shows and hides with its sector (city props, traffic lights, effect areas): the
// stash's authoring pass collects every object that carries one, besides the respawners.
namespace Game::GlobalComponent {

class IStashable {
public:
    virtual ~IStashable() = default;
    // Kinds the city root holds are collected from under it only, before every other kind.
    virtual bool UnderTheCityRoot() const { return false; }
};

}  // namespace Game::GlobalComponent
