// The columns of the all-time records' skater tab, which the records screen
// places its heads and cells by.
#pragma once

#include <vector>

#include "ui/tableState.h"

namespace ui {

// "PLAYER", "TM", "SEAS", "GP", "G", "A", "PTS", "+/-" and "PIM", each at
// its fraction of the logical width; a new list on every call.
std::vector<TableColumn> RecordsSkaterColumns();

}  // namespace ui
