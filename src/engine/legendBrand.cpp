// Storage of the process-wide legend family.
#include "engine/legendBrand.h"

namespace ui {

PadBrand& CurrentLegendBrand() {
    static PadBrand brand = PadBrand::Keyboard;
    return brand;
}

}  // namespace ui
