/*
 * Turns the records of a print format into the settings that the grids and lists work with, and
 * replaces many values that are out of range by usable ones. `format_settings_read` first takes
 * over what can be read directly, then has the page, the frame and the fields filled in. How
 * double periods merge and how periods are labelled comes last, as both are worked out from the
 * earlier results. The window read here also decides which periods with lessons are reported as
 * left out.
 */
#include "timetable_screens/printing/formats/format_settings.h"

#include "data_format/code_page.h"
#include "data_format/text.h"

#include <algorithm>

namespace kadro::timetable_screens {
namespace {

using enum FormatType;

constexpr int widest_free_period_list = 132;
/// The stored number counts the two blank lines that a heading brings along.
constexpr int blank_lines_of_heading = 2;
constexpr int too_many_blank_lines = 30;
constexpr int usual_blank_lines = 3;
constexpr std::size_t max_heading_fields = 20;
constexpr int max_occurrence = 20;
constexpr int max_cell_lines = 16;
constexpr int widest_cell_with_numbers = 5;
constexpr int widest_cell_with_times = 8;
constexpr int minutes_per_hour = 60;
constexpr int minutes_per_half_day = 12 * minutes_per_hour;

bool is_yes(const DataRecord& record, Field field) {
    return record.character(field) == '1';
}

char character_or(const DataRecord& record, Field field, char otherwise) {
    return record.is_blank(field) ? otherwise : record.character(field);
}

bool is_summary(FormatType type) {
    return type == summary_line_per_element || type == summary_line_per_period;
}

/// Since midnight; 0 for a time beyond the day.
int minutes_of(std::string_view time) {
    // Limited to the length of the text, because `substr` throws when it starts beyond the end, as
    // it would for a time without a point or colon.
    const std::size_t point = std::min(time.find_first_of(".:"), time.size());
    const int minutes =
        decimal_parse(time.substr(0, point)) * minutes_per_hour + decimal_parse(time.substr(point));
    // "12.30" gives 750. "24.00" would be 1440, which is no longer inside the day, and gives 0.
    return minutes < 2 * minutes_per_half_day ? minutes : 0;
}

// A graphic printer's own line length replaces the stored one. The list of free periods ignores
// the format's length and takes the smallest of the limits. The clamp comes last, so even that is
// raised to the usual width if it is smaller.
int line_length_of(FormatRecords format, const engine::Model& model, int graphic_line_length) {
    int length = format_record(format, format_options::code).number(format_options::line_length);
    if (graphic_line_length > 0)
        length = graphic_line_length;
    if (format_type(format) == free_periods)
        length = std::min({model.settings.print_line_width, widest_free_period_list,
                           graphic_line_length > 0 ? graphic_line_length : max_print_width});
    return std::clamp(length, usual_line_width, max_print_width);
}

void page_settings_read(FormatSettings& settings, FormatRecords format) {
    const FormatType type = settings.type;
    settings.timetables_per_page =
        format_record(format, format_head::code).number(format_head::timetables_per_page);
    const int blank_lines =
        format_record(format, format_options::code).number(format_options::blank_lines) -
        blank_lines_of_heading;
    // A stored 5 gives 3 blank lines and 31 gives 29, but 32 reaches the limit of 30 and falls
    // back to the usual 3.
    settings.blank_lines = type == room_statistics               ? 0
                           : blank_lines >= too_many_blank_lines ? usual_blank_lines
                                                                 : blank_lines;
    // The stored wish is ignored for summaries, room statistics and free periods.
    settings.header_per_timetable =
        is_yes(format_record(format, format_cell::code), format_cell::heading_per_timetable) &&
        !is_summary(type) && type != room_statistics && type != free_periods;
}

// The file holds periods as the user numbers them, and the offset turns them into places in the
// day. If the school counts from 0, the offset is -1 and a stored 0 becomes 1.
PrintWindow print_window_read(const DataRecord& range, const engine::TimeGrid& week, int offset) {
    using namespace format_range;
    const auto period = [&](Field field) { return range.number(field) - offset; };
    const auto daily = [&](Field field) {
        // The inner `max` keeps the upper bound from falling below 1 in a week without periods,
        // for which `clamp` would be undefined.
        return std::clamp(period(field), 1, std::max(week.periods_per_day, 1));
    };
    const PrintWindow::Time week_end{week.days_per_week, week.periods_per_day};
    // A blank first period is already a place in the day, so it gets no offset. An end beyond the
    // week is cut back to its last period: in a week of 5 days with 8 periods, day 6 period 3
    // becomes day 5 period 8.
    return {.from = {std::max(range.number(first_day), 1),
                     range.is_blank(first_period) ? 1 : period(first_period)},
            .until =
                std::min(PrintWindow::Time{range.number(last_day), period(last_period)}, week_end),
            .first_daily = daily(first_daily_period),
            .last_daily = daily(last_daily_period)};
}

void format_graphics_read(FormatSettings& settings, FormatRecords format, bool graphic_printer) {
    const DataRecord cell = format_record(format, format_cell::code);
    const int level = format_record(format, format_options::code).number(format_options::graphics);
    // Double dividers bring the double frame even at level 0 and without a graphic printer, so
    // they have to be in the settings before this is called.
    if (level >= 2 || settings.double_element_dividers) {
        settings.frame_mode = FrameMode::double_outer;
        settings.box = {U'┼'_cp, U'║'_cp, U'─'_cp, U'│'_cp};
    } else if (level == 1 || graphic_printer) {
        settings.frame_mode = FrameMode::single;
        settings.box = {U'┼'_cp, U'│'_cp, U'─'_cp, U'│'_cp};
    } else {
        // Only plain characters here, two of which the format may choose itself. The frame mode
        // keeps its default.
        settings.box = {'+', ':', character_or(cell, format_cell::horizontal_divider, '-'),
                        character_or(cell, format_cell::vertical_divider, 'I')};
    }

    constexpr std::string_view degrees = "123";
    constexpr std::string_view shades = "░▒▓"_cp;
    const char shade = format_record(format, format_head::code).character(format_head::gap_shading);
    const std::size_t degree = degrees.find(shade);
    // The digits 1 to 3 pick a shade from light to dark; any other character is used as the shade
    // itself. The index relies on each shade being one character in the code page.
    settings.gap_shade = degree == degrees.npos ? shade : shades[degree];
}

// A width above the item's limit falls back to that of a key. Zero or less comes back unchanged,
// and the caller then drops the field.
int field_width_of(const CellField& field) {
    const int widest = field.item == cell_item::free_text       ? text_line::text.width
                       : field.item == cell_item::lesson_number ? key_width
                                                                : entity_head::name.width;
    return field.width <= widest ? field.width : key_width;
}

void format_fields_scan(FormatSettings& settings, FormatRecords format) {
    for (const DataRecord& record : format) {
        if (!record.is(heading_item::code) || settings.heading_fields.size() == max_heading_fields)
            continue;
        const char item = record.character(heading_item::kind);
        // A fixed text takes the full width of its record field; the other items have a length of
        // their own.
        settings.heading_fields.push_back({.item = item,
                                           .column = record.number(heading_item::column),
                                           .width = item == heading_item::fixed_text
                                                        ? heading_item::text.width
                                                        : record.number(heading_item::length),
                                           .text = std::string(record.text(heading_item::text))});
    }
    for (CellField field : cell_fields_of(format)) {
        // The number for all classes has a meaning of its own and is kept from the range check
        // below.
        const bool all =
            field.item == cell_item::school_class && field.number == CellField::all_classes;
        if (!all && (field.number < 1 || field.number > max_occurrence))
            field.number = max_occurrence;
        if (field.line < 1 || field.line > max_cell_lines)
            field.line = 1;
        field.column = std::max(field.column, 1);
        field.width = field_width_of(field);
        if (field.width > 0)
            settings.cell_fields.push_back(field);
    }
}

// Needs the cell fields, so it can be called only after they have been scanned. Merging is off
// when a rule or divider spans several periods, or when no field is meant for double periods.
DoubleMerge double_merge_of(const FormatSettings& settings, bool doubles_as_singles) {
    if (doubles_as_singles || settings.rows_per_rule > 1 || settings.columns_per_divider > 1 ||
        std::ranges::none_of(settings.cell_fields, &CellField::of_double_period))
        return DoubleMerge::off;
    // In these two types the periods of a day follow each other across the line, so the halves of
    // a double period are neighbours there.
    return settings.type == line_per_day || settings.type == summary_line_per_element
               ? DoubleMerge::side_by_side
               : DoubleMerge::one_below_the_other;
}

PeriodLabelMode period_label_mode_of(const FormatSettings& settings, char stored) {
    // A stored choice wins: '1' is the number, anything else but a blank the time.
    if (stored != ' ')
        return stored == '1' ? PeriodLabelMode::number : PeriodLabelMode::time;
    // The range test relies on the order of the format types. The width already includes the
    // column added to the stored one: a stored 4 counts as 5 and gets the number, 5 to 7 get the
    // time, and from 8 on there is room for both.
    if (settings.type < line_per_day || settings.type > summary_line_per_element ||
        settings.cell_width > widest_cell_with_times)
        return PeriodLabelMode::both;
    return settings.cell_width <= widest_cell_with_numbers ? PeriodLabelMode::number
                                                           : PeriodLabelMode::time;
}

}  // namespace

// A period has to pass two tests. From day 2 period 3 until day 4 period 5 takes in day 3 period
// 1, unless the daily limits begin later than period 1.
bool PrintWindow::contains(const engine::PeriodEntry& period) const {
    const Time time{period.day, period.number_in_day};
    return from <= time && time <= until && period.number_in_day >= first_daily &&
           period.number_in_day <= last_daily;
}

int PeriodTimes::minutes() const {
    if (is_blank(start) || is_blank(end))
        return 0;
    // "12.30" to "1.15" is an afternoon period on the twelve-hour clock.
    const int length = minutes_of(end) - minutes_of(start);
    // Here 75 less 750 is -675, and half a day more makes 45 minutes. "23.00" to "1.00" is still
    // negative after that and gives 0.
    return length >= 0 ? length : std::max(length + minutes_per_half_day, 0);
}

// Gives 0 when no field of the cell shows the item.
int FormatSettings::occurrences_of(char item) const {
    int highest = 0;
    for (const CellField& field : cell_fields)
        if (field.item == item)
            highest = std::max(highest, field.number);
    return highest;
}

FormatSettings format_settings_read(FormatRecords format, std::span<const DataRecord> file,
                                    const engine::Model& model, int graphic_line_length) {
    const DataRecord cell = format_record(format, format_cell::code);
    const DataRecord range = format_record(format, format_range::code);
    const DataRecord options = format_record(format, format_options::code);
    const FormatType type = format_type(format);
    // Added to a place in the day it gives the number the user knows. With a first period number
    // of 0 it is -1, so the first place is shown as 0.
    const int offset = model.settings.first_period_number - 1;

    // A format without a name gets an empty title here, although `format_title` would still give
    // its number. Types without cells have a height of one line, whatever is stored.
    FormatSettings settings{
        .type = type,
        .kind = format_kind(format),
        .title = format_record(format, format_name::code).is_blank(format_name::name)
                     ? ""
                     : format_title(format),
        .line_length = line_length_of(format, model, graphic_line_length),
        .window = print_window_read(range, model.periods, offset),
        .period_offset = offset,
        .cell_width = cell.number(format_cell::columns) + 1,
        .cell_height = has_cell(type) ? std::max(cell.number(format_cell::lines), 1) : 1,
        .rows_per_rule = std::max(cell.number(format_cell::periods_per_horizontal_divider), 1),
        .columns_per_divider = std::max(cell.number(format_cell::periods_per_vertical_divider), 1),
        .double_element_dividers = is_summary(type) && is_yes(range, format_range::double_dividers),
        .subject_groups =
            is_yes(format_record(format, format_head::code), format_head::subject_group),
        .footnotes = is_yes(options, format_options::coupling_footnotes),
        .full_names = is_yes(options, format_options::full_names),
        .supervisions = is_yes(options, format_options::supervisions),
        .heading_per_day = is_yes(options, format_options::heading_per_day),
        .no_empty_lines = is_yes(options, format_options::no_empty_lines)};
    // Each period gets an entry, even without times, so that those of period n stand at place n -
    // 1.
    for (int period = 1; period <= max_day_periods; ++period) {
        const DataRecord times = period_times_of(file, period);
        settings.times.push_back({std::string(times.text(period_times::start)),
                                  std::string(times.text(period_times::end))});
    }
    // The order matters: the merge looks at the fields that the scan has collected.
    page_settings_read(settings, format);
    format_graphics_read(settings, format, graphic_line_length > 0);
    format_fields_scan(settings, format);
    settings.merge = double_merge_of(settings, is_yes(options, format_options::doubles_as_singles));
    settings.label_mode = period_label_mode_of(settings, cell.character(format_cell::period_label));
    return settings;
}

std::vector<LeftOutPeriod> periods_left_out(const FormatSettings& settings,
                                            const engine::Model& model) {
    // Indexed by the period's place in the week, so each position of a lesson has to name a period
    // of this model.
    std::vector<bool> holds_lessons(model.periods.periods.size());
    for (const engine::LessonRecord& lesson : model.lessons)
        for (const engine::PositionEntry& position : lesson.placed())
            holds_lessons[static_cast<std::size_t>(position.period)] = true;
    std::vector<LeftOutPeriod> left_out;
    for (const engine::PeriodEntry& period : model.periods)
        if (holds_lessons[static_cast<std::size_t>(period.index)] &&
            !settings.window.contains(period))
            left_out.push_back({period.day_label, period.number_in_day + settings.period_offset});
    return left_out;
}

// The stored character is converted without a check, so a damaged format can give a value that is
// none of the named kinds.
ElementKind format_kind(FormatRecords format) {
    return ElementKind{
        format_record(format, format_head::code).character(format_head::element_kind)};
}

std::string format_title(FormatRecords format) {
    return decimal_format(format_number(format), format_head::number.width)
        .append(" ")
        .append(trimmed_right(format_record(format, format_name::code).text(format_name::name)));
}

}  // namespace kadro::timetable_screens
