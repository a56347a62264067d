/*
 * Holds two icon enumerations and two tables of names in matching order, so an enumeration value
 * used as an index finds its name.
 */
#pragma once
// The editor's label and object icons; nothing in the game shows them.
#include <array>
#include <string>

namespace Game::Tools {

class IconManager {
public:
    // Each value is an index into labelIcons: Teal is 2, and entry 2 is "Label/Teal".
    enum class LabelIcon { Gray = 0, Blue = 1, Teal = 2, Green = 3, Yellow = 4, Orange = 5, Red = 6, Purple = 7 };
    // Circles take 0 to 7 and diamonds 8 to 15 in the same colour order, so a diamond is its
    // circle plus 8: CircleGreen is 3, DiamondGreen 11.
    enum class Icon {
        CircleGray = 0, CircleBlue = 1, CircleTeal = 2, CircleGreen = 3, CircleYellow = 4, CircleOrange = 5,
        CircleRed = 6, CirclePurple = 7, DiamondGray = 8, DiamondBlue = 9, DiamondTeal = 10, DiamondGreen = 11,
        DiamondYellow = 12, DiamondOrange = 13, DiamondRed = 14, DiamondPurple = 15
    };

    // The editor's icon contents, by enumeration value.
    static inline std::array<std::string, 8> labelIcons = {"Label/Gray",   "Label/Blue", "Label/Teal",
                                                           "Label/Green",  "Label/Yellow", "Label/Orange",
                                                           "Label/Red",    "Label/Purple"};
    // The order must follow Icon. If the array size grows without a new name, the last entry is an
    // empty string.
    static inline std::array<std::string, 16> largeIcons = {
        "Icon/CircleGray",  "Icon/CircleBlue",   "Icon/CircleTeal",   "Icon/CircleGreen",
        "Icon/CircleYellow", "Icon/CircleOrange", "Icon/CircleRed",   "Icon/CirclePurple",
        "Icon/DiamondGray", "Icon/DiamondBlue",  "Icon/DiamondTeal",  "Icon/DiamondGreen",
        "Icon/DiamondYellow", "Icon/DiamondOrange", "Icon/DiamondRed", "Icon/DiamondPurple"};
};

}  // namespace Game::Tools
