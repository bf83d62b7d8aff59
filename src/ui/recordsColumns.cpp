// The records' skater columns.
#include "ui/recordsColumns.h"

namespace ui {

std::vector<TableColumn> RecordsSkaterColumns() {
    return {{"PLAYER", 0.03f}, {"TM", 0.219f}, {"SEAS", 0.4714f}, {"GP", 0.535f}, {"G", 0.61f},
            {"A", 0.675f},     {"PTS", 0.739f}, {"+/-", 0.814f},  {"PIM", 0.888f}};
}

}  // namespace ui
