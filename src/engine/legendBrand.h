// The button-legend family of the first connected controller, shared by the
// input reader (which sets it after draining events) and every legend drawing
// function (which reads it).
#pragma once

namespace ui {

enum class PadBrand : int {
    Keyboard = 0,     // no controller: pad names become key names
    Lettered = 1,     // face buttons as coloured discs with their letters
    PlayStation = 2,  // face buttons as shapes, PlayStation shoulder names
    PlainText = 3,    // the hint is shown as written
};

// The one process-wide value; Keyboard until a controller is seen.
PadBrand& CurrentLegendBrand();

}  // namespace ui
