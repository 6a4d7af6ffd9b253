// How the planning lines look, as the data file remembers it.
#pragma once

#include "timetable_screens/window/display_mode.h"

namespace kadro::engine {
class RecordStore;
}

namespace kadro::timetable_screens {

struct LineOptions {
    static constexpr int widest_cell = 6;

    bool starts_in_window = false;
    bool lists_all_rooms = false;
    int cell_width = 1;
    /// On a planning line, `CellDisplayMode::requests` shows one symbol for each lesson.
    CellDisplayMode class_mode = CellDisplayMode::requests;
    CellDisplayMode teacher_mode = CellDisplayMode::requests;
    CellDisplayMode room_mode = CellDisplayMode::requests;

    /// Takes the low three bits of a stored or typed digit, within the range.
    void cell_width_set(int digit);
    /// A line never shows its own kind.
    CellDisplayMode mode_of(ElementKind line_kind) const;
};

/// The defaults, when the record holds no valid options.
LineOptions line_options_read(const engine::RecordStore& store);
void line_options_write(engine::RecordStore& store, const LineOptions& options);

}  // namespace kadro::timetable_screens
