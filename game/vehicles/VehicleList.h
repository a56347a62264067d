/*
 * Gives each vehicle model a fixed number and, through Boost.Describe, lets code walk the
 * enumerators and turn names into values and back.
 */
#pragma once
// The model names a vehicle's data sheet carries; quests, achievements and the message log name a model by it.
#include <boost/describe/enum.hpp>

namespace Game::Vehicle {

// The written-out numbers keep each value stable if entries are reordered. None is what a fresh
// VehicleSheet holds.
enum class VehicleList {
    None = 0,
    F80Guard = 1,
    Pregunta = 2,
    Alpine = 3,
    SteelSnake = 4,
    ZBird = 5,
    Arancione = 6,
    SkyRay = 7,
    Cervo = 8,
    Bike = 9,
    MamasCar = 10,
    Jeep = 11,
    Van = 12,
    Universal = 13,
    Ambulance = 14,
    Police = 15,
    Helicopter = 16,
    MotoCrosser = 17,
    ShadowFighter = 18,
    RateSpacer = 19,
    Avalanche = 20,
    Longcarr = 21,
    Hammster = 22,
    Taxi = 23,
    Bigfoot = 24,
    Spider = 25,
    Steam = 26,
    Skull = 27,
    NimbusOver9K = 28,
    HoneyBadger = 29,
    Tesla = 30,
    MisterSmall = 31,
    Custom = 32,
};
// A name added to the enum must be added here too: an enumerator left out still compiles but is
// absent from the described list.
BOOST_DESCRIBE_ENUM(VehicleList, None, F80Guard, Pregunta, Alpine, SteelSnake, ZBird, Arancione, SkyRay, Cervo, Bike,
                    MamasCar, Jeep, Van, Universal, Ambulance, Police, Helicopter, MotoCrosser, ShadowFighter,
                    RateSpacer, Avalanche, Longcarr, Hammster, Taxi, Bigfoot, Spider, Steam, Skull, NimbusOver9K,
                    HoneyBadger, Tesla, MisterSmall, Custom)

}  // namespace Game::Vehicle
