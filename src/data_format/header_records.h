// The columns of the header block: the 40 records of settings that open a data file.
#pragma once

#include <array>
#include <string_view>

#include "data_format/data_record.h"
#include "data_format/entity.h"

namespace kadro {

/// The codes of the header records, in their order.
inline constexpr std::string_view header_codes =
    "A0A1A2A3A4A5A6A7A8A9B1B2B3B4B5B6B7B8B9C1C2C3C4C5C6C7C8C9D1D2D3D4D5D6D7D8D9DADBDC";
inline constexpr int header_record_count = 40;

/// The place of a header record in the data file; -1 for a code that is no header code.
constexpr int header_position(std::string_view code) {
    for (std::size_t at = 0; at < header_codes.size(); at += 2)
        if (header_codes.substr(at, 2) == code)
            return static_cast<int>(at / 2);
    return -1;
}

/// Who made the file, and what kind of file it is.
namespace file_identity {
inline constexpr std::string_view code = "A0";
inline constexpr int position = 0;
/// Of the module that created the file.
inline constexpr Field version_text{.column = 3, .width = 12};
/// Of the last main menu I that loaded it.
inline constexpr Field version_number{.column = 16, .width = 4};
inline constexpr Field format_level{.column = 21, .width = 1};
/// The default base name of this kind of file.
inline constexpr Field kind_stamp{.column = 23, .width = 6};
inline constexpr Field kind_stamp_area{.column = 23, .width = 8};
inline constexpr char current_format_level = 'A';
}  // namespace file_identity

/// A1 and A2: the two lines of the school's name.
namespace school_name {
inline constexpr std::string_view code = "A1";
inline constexpr int position = 1;
inline constexpr std::string_view second_code = "A2";
inline constexpr int second_position = 2;
inline constexpr Field text{.column = 3, .width = 28};
}  // namespace school_name

/// What one module tells the next.
namespace module_request {
inline constexpr std::string_view code = "A4";
inline constexpr int position = 4;
inline constexpr Field last_entry_time{.column = 3, .width = 10};  ///< yymmddhhmm
inline constexpr Field counter{.column = 13, .width = 3};          ///< the timetable's version
inline constexpr Field start_letter{.column = 16, .width = 1};     ///< see StartLetter
/// Program letter; blank = validate again.
inline constexpr Field validated_by{.column = 17, .width = 1};
inline constexpr Field hand_over{.column = 18, .width = 1};           ///< see HandOver
inline constexpr Field last_request_time{.column = 21, .width = 10};  ///< yymmddhhmm
}  // namespace module_request

/// What the next module is to do first.
enum class StartLetter : char {
    none = ' ',
    view = 'P',
    optimise = 'H',
    print = 'Q',
    interactive = 'K',
    print_formats = 'D',  ///< addressed to main menu I
};

/// Which module wrote the data file last, and why.
enum class HandOver : char {
    ended = ' ',
    main_menu_1_runs = '1',
    handed_back = '2',  ///< by main menu II
    from_allocation = 'M',
};

/// A5 to A7: how the lesson summary writes a lesson of a class, a teacher, a room.
namespace summary_format {
inline constexpr int class_position = 5;
inline constexpr int teacher_position = 6;
inline constexpr int room_position = 7;
inline constexpr Field text{.column = 3, .width = 28};
}  // namespace summary_format

/// A8 and A9: the two header lines of printouts.
namespace page_header {
inline constexpr std::string_view code = "A8";
inline constexpr int position = 8;
inline constexpr std::string_view second_code = "A9";
inline constexpr int second_position = 9;
inline constexpr Field text{.column = 3, .width = 28};
}  // namespace page_header

/// The size of the school, and the settings of a series of optimisations.
namespace school_totals {
inline constexpr std::string_view code = "B1";
inline constexpr int position = 10;
inline constexpr Field week_periods{.column = 3, .width = 3};  ///< left-aligned
inline constexpr Field subjects{.column = 6, .width = 3};
inline constexpr Field classes{.column = 9, .width = 3};
inline constexpr Field teachers{.column = 12, .width = 3};
inline constexpr Field rooms{.column = 15, .width = 3};
inline constexpr Field lessons{.column = 18, .width = 4};
inline constexpr Field timetables_to_propose{.column = 22, .width = 1};
inline constexpr Field careful_optimisation{.column = 23, .width = 1};
inline constexpr Field printer_letter{.column = 24, .width = 1};
inline constexpr Field language_letter{.column = 25, .width = 1};
inline constexpr Field optimisation_type{.column = 26, .width = 1};  ///< A, B or C
inline constexpr Field increase_percentage{.column = 27, .width = 2};
inline constexpr Field stop_after_series{.column = 29, .width = 1};

/// The kinds whose entities B1 counts, each with its field, in the order of the columns.
struct CountedKind {
    ElementKind kind;
    Field field;
};
inline constexpr std::array counted_kinds{
    CountedKind{ElementKind::subject, subjects}, CountedKind{ElementKind::school_class, classes},
    CountedKind{ElementKind::teacher, teachers}, CountedKind{ElementKind::room, rooms},
    CountedKind{ElementKind::lesson, lessons},
};
}  // namespace school_totals

/// The school's official code, and a setting of the diagnosis.
namespace school_details {
inline constexpr std::string_view code = "B2";
inline constexpr int position = 11;
inline constexpr Field school_code{.column = 3, .width = 8};
inline constexpr Field diagnosis_threshold{.column = 26, .width = 1};
}  // namespace school_details

/// The shape of the week and of the printed page. Its weights: weights.h.
namespace week_settings {
inline constexpr std::string_view code = "B3";
inline constexpr int position = 12;
inline constexpr Field days{.column = 3, .width = 2};  ///< "05"; at most 7
inline constexpr Field days_digit{.column = 4, .width = 1};
inline constexpr Field periods_per_day{.column = 5, .width = 2};  ///< at most 24
/// The largest number on any day.
inline constexpr Field afternoon_periods{.column = 7, .width = 2};
/// '1': a marked break is enough to reach an outlying room.
inline constexpr Field travel_in_breaks{.column = 9, .width = 1};
inline constexpr Field similarity{.column = 14, .width = 1};  ///< with the previous timetable, 0-4
inline constexpr Field print_line_width{.column = 15, .width = 3};   ///< 0 means 80
inline constexpr Field print_page_length{.column = 18, .width = 3};  ///< below 10 means 66
inline constexpr Field first_lunch_period{.column = 21, .width = 2};
inline constexpr Field last_lunch_period{.column = 23, .width = 2};
inline constexpr Field classes_at_lunch{.column = 25, .width = 3};  ///< at most, at the same time
inline constexpr Field first_period_number{.column = 28, .width = 1};  ///< blank means 1
}  // namespace week_settings

/// Nothing but weights: weights.h.
namespace weight_digits {
inline constexpr std::string_view code = "B4";
inline constexpr int position = 13;
}  // namespace weight_digits

/// How the optimiser runs. Yes is '1'. Its weights: weights.h.
namespace optimisation_settings {
inline constexpr std::string_view code = "B5";
inline constexpr int position = 14;
inline constexpr Field print_errors{.column = 3, .width = 1};
inline constexpr Field room_capacities{.column = 5, .width = 1};
inline constexpr Field intensity{.column = 7, .width = 1};         ///< the number of optimisations
inline constexpr Field stop_percentage{.column = 10, .width = 2};  ///< blank means all lessons
inline constexpr Field fix_previous{.column = 13, .width = 1};     ///< conditionally
inline constexpr Field avoid_teacher_gaps{.column = 25, .width = 1};
inline constexpr Field harden_day_requests{.column = 26, .width = 1};  ///< -1 and -2 count as -3
inline constexpr Field avoid_more_free_days{.column = 27, .width = 1};
}  // namespace optimisation_settings

/// B6 and B7: the two footer lines of printouts.
namespace page_footer {
inline constexpr std::string_view code = "B6";
inline constexpr int position = 15;
inline constexpr std::string_view second_code = "B7";
inline constexpr int second_position = 16;
inline constexpr Field text{.column = 3, .width = 28};
}  // namespace page_footer

/// The access key and the file's own name.
namespace file_access {
inline constexpr std::string_view code = "B8";
inline constexpr int position = 17;
/// Two to a character; blank = no key.
inline constexpr Field key_digits{.column = 3, .width = 12};
inline constexpr Field key_start{.column = 3, .width = 4};   ///< not blank in a protected file
inline constexpr Field scrambled{.column = 15, .width = 1};  ///< 'X'
inline constexpr Field base_name{.column = 18, .width = 8};  ///< blank for the default name
inline constexpr Field base_name_area{.column = 18, .width = 12};
}  // namespace file_access

/// The switches of the optimisation trace.
namespace trace_settings {
inline constexpr std::string_view code = "B9";
inline constexpr int position = 18;
inline constexpr Field repair{.column = 3, .width = 1};
inline constexpr Field level{.column = 4, .width = 1};
inline constexpr Field stop_on_faults{.column = 4, .width = 2};  ///< unless blank
inline constexpr Field lesson_switch{.column = 5, .width = 1};
inline constexpr Field lesson_number{.column = 6, .width = 4};
inline constexpr Field evaluation{.column = 11, .width = 1};
/// Also 'Z': every progress step is shown.
inline constexpr Field sweeps{.column = 12, .width = 1};
inline constexpr Field phases{.column = 13, .width = 1};
inline constexpr Field grid_rebuild{.column = 14, .width = 1};
inline constexpr Field blocks = grid_rebuild;
inline constexpr Field listing{.column = 15, .width = 1};
inline constexpr Field priority = listing;
inline constexpr Field cancel = listing;
inline constexpr Field placement_level{.column = 16, .width = 1};
/// Both summaries: 'V' before the rounds, 'S' after them, 'T' after the sweeps.
inline constexpr Field compressed_summary{.column = 17, .width = 1};
inline constexpr Field summary{.column = 18, .width = 1};
inline constexpr Field earlier_trouble = compressed_summary;
inline constexpr Field cost_cap = summary;
inline constexpr Field number{.column = 19, .width = 5};  ///< of an evaluation
inline constexpr Field window{.column = 28, .width = 3};  ///< evaluations around it
/// The room optimisation ends after the step of this code, in its first cycle and in the later.
inline constexpr Field first_room_stop = listing;
inline constexpr Field later_room_stop = grid_rebuild;

/// A letter in one column that turns a trace, or a variant of the optimiser, on.
struct Switch {
    Field field;
    char letter;

    bool set_in(const DataRecord& settings) const { return settings.character(field) == letter; }
};
inline constexpr Switch repairs_mark_difficult{repair, 'K'};
inline constexpr Switch elements_at_first_step{level, '2'};
inline constexpr Switch lesson_traced{lesson_switch, 'U'};
inline constexpr Switch costs_traced{evaluation, 'B'};
inline constexpr Switch exchange_matrix_traced{evaluation, 'G'};
inline constexpr Switch room_summaries_traced{evaluation, 'S'};
/// No opening sweeps of single periods.
inline constexpr Switch no_single_sweeps{sweeps, 'T'};
// At the trace number: the summary, the traced lesson's elements, or the run cancelled.
inline constexpr Switch summary_at_number{sweeps, 'S'};
inline constexpr Switch lesson_at_number{sweeps, 'U'};
inline constexpr Switch cancel_at_number{cancel, 'V'};
inline constexpr Switch no_sweeps{phases, 'S'};
inline constexpr Switch rounds_without_cap{phases, 'Q'};
inline constexpr Switch grid_rebuild_traced{grid_rebuild, 'U'};
inline constexpr Switch blocks_in_one_round{blocks, 'S'};
inline constexpr Switch weights_listed{listing, 'G'};
inline constexpr Switch priority_without_spread{priority, 'A'};
/// Every lesson that gave trouble before rises by the same priority.
inline constexpr Switch flat_earlier_trouble{earlier_trouble, 'I'};
/// The exchange search keeps its own cost cap.
inline constexpr Switch own_cost_cap{cost_cap, 'M'};
}  // namespace trace_settings

// C1 to C7, the days of the week, are in week_days.h.

/// The timetable windows of the timetable view.
namespace view_window_options {
inline constexpr std::string_view code = "C8";
inline constexpr int position = 26;
}  // namespace view_window_options

/// The columns that C8 and DA have in common, each a digit or two.
namespace window_options {
inline constexpr Field rows{.column = 3, .width = 2};  ///< periods shown at a time
inline constexpr Field window_count{.column = 6, .width = 1};
inline constexpr Field lists_requests{.column = 7, .width = 1};
inline constexpr Field shows_week_range{.column = 8, .width = 1};  ///< C8 only
inline constexpr Field class_mode{.column = 9, .width = 1};
inline constexpr Field teacher_mode{.column = 10, .width = 1};
inline constexpr Field room_mode{.column = 11, .width = 1};
inline constexpr Field second_follows{.column = 12, .width = 1};
inline constexpr Field third_follows{.column = 13, .width = 1};
inline constexpr Field detail_lines{.column = 14, .width = 1};
inline constexpr Field cell_widths[] = {{.column = 5}, {.column = 21}, {.column = 22}};
/// Columns of B2 that are blanked when DA is given its defaults.
inline constexpr Field former_interactive_options{.column = 11, .width = 15};
}  // namespace window_options

/// The school year and the day chosen in it.
namespace school_year {
inline constexpr std::string_view code = "C9";
inline constexpr int position = 27;
inline constexpr Field first_day{.column = 3, .width = 6};  ///< yymmdd
inline constexpr Field last_day{.column = 9, .width = 6};   ///< yymmdd
inline constexpr Field week_types{.column = 15, .width = 1};
inline constexpr Field chosen_day{.column = 16, .width = 4};  ///< mmdd
// The weeks that main menu II shows, as school days.
inline constexpr Field selected_day{.column = 20, .width = 3};
inline constexpr Field selected_first{.column = 23, .width = 3};
inline constexpr Field selected_last{.column = 26, .width = 3};
inline constexpr Field chosen_day_is_today{.column = 29, .width = 1};  ///< '1'
}  // namespace school_year

/// The supervision weights and the rules for valuing a teacher's load.
namespace load_settings {
inline constexpr std::string_view code = "D1";
inline constexpr int position = 28;
inline constexpr int supervision_weight_count = 8;
/// Weight 1 to 8, each 0-99.
constexpr Field supervision_weight(int number) {
    return {.column = 1 + 2 * number, .width = 2};
}
inline constexpr Field supervision_weights{.column = 3, .width = 2 * supervision_weight_count};
/// What the cells of the allocation module's timetables show, and how wide they are: two digits.
inline constexpr Field class_cells{.column = 21, .width = 2};
inline constexpr Field teacher_cells{.column = 23, .width = 2};
inline constexpr Field room_cells{.column = 25, .width = 2};
inline constexpr Field school_days_only{.column = 28, .width = 1};        ///< '1'
inline constexpr Field without_subject_factor{.column = 29, .width = 1};  ///< '1'
inline constexpr Field annual_periods{.column = 30, .width = 1};          ///< '1'
}  // namespace load_settings

/// The page set-up of the graphic printer. Yes is '1'.
namespace page_settings {
inline constexpr std::string_view code = "D2";
inline constexpr int position = 29;
inline constexpr Field print_path{.column = 11, .width = 1};   ///< 'W' = graphic printer
inline constexpr Field left_margin{.column = 12, .width = 2};  ///< millimetres
inline constexpr Field right_margin{.column = 14, .width = 2};
inline constexpr Field top_margin{.column = 16, .width = 2};
inline constexpr Field bottom_margin{.column = 18, .width = 2};
inline constexpr Field pitch{.column = 20, .width = 1};  ///< '1' compressed to '3' wide
inline constexpr Field graphic_symbols{.column = 21, .width = 1};
inline constexpr Field font_height{.column = 22, .width = 3};  ///< 0 = never set up
inline constexpr Field landscape{.column = 25, .width = 1};
inline constexpr Field on_screen{.column = 26, .width = 1};
inline constexpr Field colour{.column = 27, .width = 1};
inline constexpr Field font_size{.column = 28, .width = 3};  ///< tenths of a point
}  // namespace page_settings

/// Whether the timetable alternates by week.
namespace calendar_settings {
inline constexpr std::string_view code = "D4";
inline constexpr int position = 31;
inline constexpr Field week_types_on{.column = 25, .width = 1};  ///< '1'
}  // namespace calendar_settings

/// Where the file was saved under its own name.
namespace file_directory {
inline constexpr std::string_view code = "D7";
inline constexpr int position = 34;
inline constexpr Field path{.column = 3, .width = 28};
}  // namespace file_directory

/// The face of the graphic printer's font.
namespace printer_font {
inline constexpr std::string_view code = "D8";
inline constexpr int position = 35;
inline constexpr Field face{.column = 3, .width = 28};
}  // namespace printer_font

/// The layout of the lesson table; the printer font borrows the last column.
namespace lesson_table_layout {
inline constexpr std::string_view code = "D9";
inline constexpr int position = 36;
inline constexpr Field row_kind{.column = 3, .width = 1};
inline constexpr Field column_kind{.column = 4, .width = 1};
inline constexpr Field cell_kind{.column = 5, .width = 1};
inline constexpr Field row_height{.column = 6, .width = 1};
inline constexpr Field cell_width{.column = 7, .width = 2};
inline constexpr Field name_line{.column = 9, .width = 1};      ///< '1'
inline constexpr Field row_rules{.column = 10, .width = 1};     ///< unless '0'
inline constexpr Field column_rules{.column = 11, .width = 1};  ///< unless '0'
inline constexpr Field printer_character_set{.column = 30, .width = 1};
}  // namespace lesson_table_layout

/// The windows and lines of the interactive timetable.
namespace interactive_window_options {
inline constexpr std::string_view code = "DA";
inline constexpr int position = 37;
inline constexpr Field starts_in_window{.column = 15, .width = 1};
inline constexpr Field lists_all_rooms{.column = 16, .width = 1};
inline constexpr Field line_cell_width{.column = 17, .width = 1};
inline constexpr Field class_line_mode{.column = 18, .width = 1};
inline constexpr Field teacher_line_mode{.column = 19, .width = 1};
inline constexpr Field room_line_mode{.column = 20, .width = 1};
}  // namespace interactive_window_options

/// The country whose rules apply.
namespace country {
inline constexpr std::string_view code = "DC";
inline constexpr int position = 39;
inline constexpr Field symbol{.column = 3, .width = 3};
}  // namespace country

}  // namespace kadro
