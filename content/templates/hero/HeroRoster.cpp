/*
 * Builds the hero table once, on the first call, and hands back the same list of templates,
 * labels, looks and stat bars after that.
 */
#include "content/templates/hero/HeroRoster.h"

#include "content/templates/hero/HeroTemplate.h"
#include "content/templates/hero/RobotForms.h"

namespace Content::Hero {

const std::vector<HeroRosterEntry>& HeroRoster() {
    static const std::vector<HeroRosterEntry> roster = {
        {HeroTemplate::kName, "HERO", &Figures::FigureLooks::Hero, 0.5f, 0.6f, 0.7f},
        {HeroTemplate::kRobotName, "ROBOT", &RobotForms::Look, 0.8f, 0.5f, 0.6f},
    };
    return roster;
}

}  // namespace Content::Hero
