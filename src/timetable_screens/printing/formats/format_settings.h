// What a print format means for one print, with the week of the school and the printer at hand.
#pragma once

#include "data_format/print_format.h"
#include "engine/model/model.h"
#include "framework/print/frame_merger.h"
#include "framework/print/left_out_question.h"

#include <string>
#include <utility>
#include <vector>

namespace kadro::timetable_screens {

/// The letters of the fields in a cell.
namespace cell_item {
inline constexpr char lesson_number = 'U';
inline constexpr char school_class = 'K';
inline constexpr char teacher = 'L';
inline constexpr char room = 'R';
inline constexpr char subject = 'F';
inline constexpr char request = 'Z';
inline constexpr char free_text = 'X';
inline constexpr char lesson_name = '=';
inline constexpr char lesson_group = '&';
inline constexpr char footnote = ')';
}  // namespace cell_item

struct BoxCharacters {
    char cross;
    char frame;  ///< the vertical around the labels, the days and the whole table
    char horizontal;
    char divider;  ///< the vertical between cells
};

/// The part of the week that is printed. Periods are counted from 1 in their day.
struct PrintWindow {
    using Time = std::pair<int, int>;  ///< weekday and period

    Time from;
    Time until;
    int first_daily = 1;
    int last_daily = 1;

    int first_day() const { return from.first; }
    int last_day() const { return until.first; }
    bool contains(const engine::PeriodEntry& period) const;
};

enum class PeriodLabelMode { number, time, both };

/// How the cells of a double period become one.
enum class DoubleMerge { off, side_by_side, one_below_the_other };

/// An item of the line above a timetable.
struct HeadingField {
    char item = ' ';
    int column = 0;
    int width = 0;
    std::string text;  ///< of a fixed text
};

/// Five characters each.
struct PeriodTimes {
    std::string start;
    std::string end;

    /// 0 unless both times are given.
    int minutes() const;
};

struct FormatSettings {
    FormatType type{};
    ElementKind kind{};
    std::string title;  ///< for the page header

    int line_length = 0;
    int timetables_per_page = 0;
    int blank_lines = 0;  ///< between timetables, besides those of the heading
    bool header_per_timetable = false;

    PrintWindow window;
    int period_offset = 0;           ///< added to every printed period number
    std::vector<PeriodTimes> times;  ///< of the periods of a day

    int cell_width = 1;  ///< with the place of its right divider
    int cell_height = 1;
    int rows_per_rule = 1;
    int columns_per_divider = 1;
    FrameMode frame_mode = FrameMode::off;
    BoxCharacters box{};
    char gap_shade = ' ';
    PeriodLabelMode label_mode = PeriodLabelMode::both;
    DoubleMerge merge = DoubleMerge::off;

    bool double_element_dividers = false;
    bool subject_groups = false;  ///< instead of subjects
    bool footnotes = false;
    bool full_names = false;
    bool supervisions = false;
    bool heading_per_day = false;
    bool no_empty_lines = false;

    /// Without any, the line has the kind's title, the key and the name.
    std::vector<HeadingField> heading_fields;
    std::vector<CellField> cell_fields;

    /// The highest occurrence that a field of that letter prints; 0 without such a field.
    int occurrences_of(char item) const;
    const PeriodTimes& times_of(int period) const {
        return times[static_cast<std::size_t>(period - 1)];
    }
};

/// `graphic_line_length` is that of the graphic printer's page, and 0 for any other destination.
FormatSettings format_settings_read(FormatRecords format, std::span<const DataRecord> file,
                                    const engine::Model& model, int graphic_line_length);

/// The periods of the week that hold a placed lesson and that the format does not print.
std::vector<LeftOutPeriod> periods_left_out(const FormatSettings& settings,
                                            const engine::Model& model);

ElementKind format_kind(FormatRecords format);
/// The list number and the name.
std::string format_title(FormatRecords format);

/// A name or free text that begins with '!' is kept off the timetables.
inline std::string printable_text(std::string text) {
    return text.starts_with('!') ? "" : text;
}

}  // namespace kadro::timetable_screens
