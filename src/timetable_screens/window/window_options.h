// How the timetable windows look, as the data file remembers it.
#pragma once

#include "timetable_screens/window/display_mode.h"

#include <array>

namespace kadro::engine {
class RecordStore;
}

namespace kadro::timetable_screens {

inline constexpr int most_timetable_windows = 3;

/// The stored count of windows tells whether a record holds options at all.
constexpr bool is_window_count(char digit) {
    return digit >= '1' && digit <= '0' + most_timetable_windows;
}

/// The view has options of its own; all other screens share those of the interactive timetable.
enum class OptionsRecord { interactive, view };

struct TimetableWindowOptions {
    static constexpr int fewest_rows = 4;
    static constexpr int fewest_detail_lines = 3;
    static constexpr int most_detail_lines = 6;
    /// A digit of the options, stored or typed, counts with its lowest three bits.
    static constexpr int digit_bits = 0b111;

    int window_count = 1;
    int rows = fewest_rows;  ///< periods of the day that are shown at a time
    std::array<int, most_timetable_windows> cell_widths{3, 3, 3};
    bool second_follows = true;
    bool third_follows = true;
    bool lists_requests = true;     ///< in empty cells
    bool shows_week_range = false;  ///< the view only
    int detail_lines = fewest_detail_lines;
    CellDisplayMode class_mode = CellDisplayMode::subjects;
    CellDisplayMode teacher_mode = CellDisplayMode::classes;
    CellDisplayMode room_mode = CellDisplayMode::classes;

    CellDisplayMode& mode_of(ElementKind timetable_kind);
    CellDisplayMode mode_of(ElementKind timetable_kind) const;
    /// Whether a window, from 0, shows the elements of the lesson under another window's cursor.
    bool follows(int window) const;
    /// Brings every number into its range.
    void limit(int periods_per_day);
};

/// A record that holds no valid options is given the defaults first.
TimetableWindowOptions window_options_read(engine::RecordStore& store, OptionsRecord record,
                                           int periods_per_day);
void window_options_write(engine::RecordStore& store, OptionsRecord record,
                          const TimetableWindowOptions& options);

}  // namespace kadro::timetable_screens
