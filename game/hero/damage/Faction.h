#pragma once
// The sides of the city and how two of them stand towards each other.
#include <boost/describe/enum.hpp>

namespace Game::Character::CharacterController {

enum class Faction {
    NoneFaction = 0,
    Player = 1,
    Civilian = 2,
    Gang = 3,
    Police = 4,
    Military = 5,
    Rednecks = 6,
    Mafia = 7,
    Yakuza = 8,
    Transformer = 9,
    Boss = 10,
    Zombie = 20,
};
BOOST_DESCRIBE_ENUM(Faction, NoneFaction, Player, Civilian, Gang, Police, Military, Rednecks, Mafia, Yakuza, Transformer, Boss,
                    Zombie)

enum class Relations { Friendly = 0, Neutral = 1, Hostile = 2 };

}  // namespace Game::Character::CharacterController
