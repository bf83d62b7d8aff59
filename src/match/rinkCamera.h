// The camera over the rink: it scrolls along the rink's length after the
// puck, and on a screen that lays panels over rows at the top and the bottom
// of the view it keeps the ends of the ice clear of them. Window pixels
// throughout; rink y in rink units.
#pragma once

#include "match/rinkGeometry.h"

// The scroll above the rink's top a screen needs when its top coverPixels
// rows are covered and a skater reaches headPixels above the point he
// stands on: enough for one standing at the top of the ice to show whole
// below the cover; never negative.
float CameraTopReserveFor(const RinkGeometry& rink, int coverPixels, float headPixels);

// The same below the rink's bottom when the view's bottom coverPixels rows
// are covered and a skater's sprite reaches footPixels below the point he
// stands on.
float CameraBottomReserveFor(const RinkGeometry& rink, int coverPixels, float footPixels);

// The frame of a view viewHeight pixels high whose top topCover and bottom
// bottomCover rows are covered: the two reserves, and holds that keep an end
// in view until the puck, coming out of it, lies a sixteenth of the clear
// rows short of the far cover.
CameraFrame CameraFrameFor(const RinkGeometry& rink, int viewHeight, int topCover, int bottomCover, float headPixels,
                           float footPixels);

// The scroll that shows rink y on a view viewHeight pixels high: y in the
// middle of the view, kept within the rink image and the frame's reserves.
// Near an end the frame's hold keeps the end where it is while y moves up to
// the hold away from it, and the camera then catches up at twice y's pace.
// With an empty frame (headless) this is the plain centred scroll.
float CameraScrollFor(const RinkGeometry& rink, float viewHeight, float y);
