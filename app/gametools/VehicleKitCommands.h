#pragma once
// gametools vehiclekit --model NAME --kind traffic|specific|wreck: the kit's assembly of a car model, the tree it
// made printed as JSON (and written as NAME.KIND.json under --out).
// gametools carcheck --template NAME: the car inspector's measures beside the typical ranges, and the repairs its
// commands would make.
#include "app/gametools/OutputFolder.h"

#include <string>

namespace GameTools {

int RunVehicleKit(const std::string& model, const std::string& kind, const OutputFolder& out);
int RunCarCheck(const std::string& templateName);

}  // namespace GameTools
