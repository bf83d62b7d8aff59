// A sortable table's state, shared by the report tables that sort by column
// and keep a cursor: its columns, the sort column and direction, the cursor
// row and the first row shown.
#pragma once

#include <vector>

namespace ui {

struct TableColumn {
    const char* header = "";  // a constant text, not owned
    float x = 0.0f;           // left edge as a fraction of the logical width
};

struct TableState {
    std::vector<TableColumn> columns;
    int sortColumn = 0;      // an index into columns
    bool ascending = false;  // set: low to high; clear: high to low
    int cursor = 0;
    int scroll = 0;  // the first row shown
};

}  // namespace ui
