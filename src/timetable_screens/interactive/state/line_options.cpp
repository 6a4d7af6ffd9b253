/*
 * Keeps the display options of the lesson lines in a header record of the store: one function
 * reads them, the other writes them back. Values read are brought into range on the way in, and a
 * record that does not look filled in gives the defaults. `mode_of` adjusts a stored mode to the
 * line at the moment of use.
 */
#include "timetable_screens/interactive/state/line_options.h"

#include "engine/storage/record_store.h"
#include "timetable_screens/window/window_options.h"

#include <algorithm>

namespace kadro::timetable_screens {

namespace stored = interactive_window_options;

void LineOptions::cell_width_set(int digit) {
    // A digit 0 gives width 1, and one above `widest_cell` gives `widest_cell`.
    cell_width = std::clamp(digit & TimetableWindowOptions::digit_bits, 1, widest_cell);
}

// Kinds other than class and teacher use the room mode.
CellDisplayMode LineOptions::mode_of(ElementKind line_kind) const {
    const CellDisplayMode mode = line_kind == ElementKind::school_class ? class_mode
                                 : line_kind == ElementKind::teacher    ? teacher_mode
                                                                        : room_mode;
    // A class line, for example, does not show classes in its cells but moves on to the next mode.
    // The stored option stays as it is.
    return mode == display_mode_showing(line_kind) ? display_mode_next(mode, line_kind) : mode;
}

LineOptions line_options_read(const engine::RecordStore& store) {
    const DataRecord& record = store.header(stored::position);
    LineOptions options;
    // Either sign of an unfilled record is enough to keep all the defaults. The window count is
    // not among the fields that `line_options_write` sets.
    if (record.is_blank(stored::line_cell_width) ||
        !is_window_count(record.character(window_options::window_count)))
        return options;

    const auto mode = [&](Field field) {
        return display_mode_of_digit(record.character(field), CellDisplayMode::requests);
    };
    // The lowest bit tells the characters '0' and '1' apart, and a blank reads as false.
    options.starts_in_window = (record.character(stored::starts_in_window) & 1) != 0;
    options.lists_all_rooms = (record.character(stored::lists_all_rooms) & 1) != 0;
    options.cell_width_set(record.character(stored::line_cell_width));
    options.class_mode = mode(stored::class_line_mode);
    options.teacher_mode = mode(stored::teacher_line_mode);
    options.room_mode = mode(stored::room_line_mode);
    return options;
}

// The modes are stored as the numbers of their enumerators, so reordering `CellDisplayMode` would
// change the meaning of data already saved.
void line_options_write(engine::RecordStore& store, const LineOptions& options) {
    store.header(stored::position)
        .set_number(stored::starts_in_window, options.starts_in_window)
        .set_number(stored::lists_all_rooms, options.lists_all_rooms)
        .set_number(stored::line_cell_width, options.cell_width)
        .set_number(stored::class_line_mode, static_cast<int>(options.class_mode))
        .set_number(stored::teacher_line_mode, static_cast<int>(options.teacher_mode))
        .set_number(stored::room_line_mode, static_cast<int>(options.room_mode));
}

}  // namespace kadro::timetable_screens
