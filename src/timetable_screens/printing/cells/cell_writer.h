// Fills the cells of a printed timetable with the fields of its format.
#pragma once

#include "timetable_screens/printing/cells/footnotes.h"
#include "timetable_screens/printing/grid/grid_layout.h"
#include "timetable_screens/printing/grid/grid_row.h"

namespace kadro::timetable_screens {

/// It gathers the footnotes of the cells that it has filled.
class CellWriter {
public:
    explicit CellWriter(const FormatJob& job);

    /// The cells of a row are filled from left to right. A column that the layout has left out
    /// stays out.
    void grid_cell_fill(GridRow& row, const GridLayout& layout, int column, CellPlace place);
    void footnotes_print() { footnotes_.footnotes_print(); }

private:
    /// The break before a period, supervised by a teacher.
    struct Supervision {
        CellPlace place;
        std::string zone;
    };

    void supervisions_read();

    const FormatJob& job_;
    Footnotes footnotes_;
    std::vector<Supervision> supervisions_;
};

}  // namespace kadro::timetable_screens
