#pragma once
// gametools run --scene S --object PATH [--command NAME]… [--set F=V]… [--gizmos N]: what a designer does in the
// inspector, by name: fields set (then the edited-field hook), a command, button or context-menu label run, or N
// gizmo passes; the log and the object's subtree printed. --list shows the commands and labels.
// gametools prices --min --max --count: the price table along a straight curve.
// gametools layers --scene S --layers A,B: the scene's objects on those layers, inactive ones too.
#include "app/gametools/OutputFolder.h"

#include <string>
#include <vector>

namespace GameTools {

struct RunOptions {
    std::string scene;
    std::string object;
    std::vector<std::string> commands;  // run in order
    std::vector<std::string> sets;
    int gizmos = 0;
    bool list = false;
};

int RunEditorCommand(const RunOptions& options, const OutputFolder& out);
int RunPrices(int min, int max, int count);
int RunLayers(const std::string& scene, const std::string& layers);

}  // namespace GameTools
