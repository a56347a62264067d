#pragma once
// Everything game code usually needs from the node-graph module.
#include "engine/graph/Node.h"
#include "engine/graph/NodeGraph.h"
#include "engine/graph/NodePort.h"
#include "engine/graph/NodeTypes.h"
