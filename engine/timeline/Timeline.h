#pragma once
// Everything game code usually needs from the timeline module: directors, signals, splines, video.
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/SignalReceiver.h"
#include "engine/timeline/Spline.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/VideoPlayer.h"
