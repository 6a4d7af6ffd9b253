/*
 * Runs the form for the school's data, with a window of period totals on F8, and brings older
 * files up to the current format. The form's layout is derived from a table of fields whose labels
 * are split off into a column of their own. The totals are computed afresh from the lessons each
 * time the window opens. The upgrade is separate from the form: it rewrites records in place and
 * stamps the file last, so that a second call does nothing.
 */
#include "allocation/program/school_data.h"

#include "allocation/lessons/lesson_lines.h"
#include "data_format/elements.h"
#include "data_format/header_records.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "records/dictionary/header_fields.h"
#include "records/entry/record_form.h"
#include "records/lessons/lesson_queries.h"
#include "records/module/data_set.h"
#include "records/module/menu_bars.h"
#include "records/module/school_data_form.h"
#include "records/workspace.h"

#include <utility>

namespace kadro::allocation {
namespace {

using records::Display;
using records::form_field;

namespace msg {
constexpr int heading_lines = 314;
constexpr int class_periods = 3401;
constexpr int teacher_periods = 3402;
constexpr int total = 3411;
constexpr int counted = 3412;
constexpr int excluded = 3413;
constexpr int totals_label = 3582;
}  // namespace msg

constexpr KeyFunction totals_function{Key::f8, 3569, 4569};

constexpr int label_column = 2;
// Also the mark by which `form_layout` knows the fields that need a separate label.
constexpr int value_column = 45;

constexpr records::LayoutEntry entries[] = {
    form_field("alnd", 3, value_column),
    form_field("asnr", 4, value_column),
    form_field("aanf", 5, value_column).shown_as(Display::date),
    form_field("aend", 6, value_column).shown_as(Display::date),
    form_field("aday", 7, value_column).shown_as(Display::date),
    records::form_text(msg::heading_lines, 9, label_column),
    form_field("aub1", 10, label_column).unlabelled(),
    form_field("aub2", 11, label_column).unlabelled(),
    form_field("afdr", 13, value_column),
    form_field("asti", 14, value_column),
    form_field("ajws", 15, value_column),
    form_field("awof", 16, value_column),
    form_field("awns", 17, value_column),
};

/// The labels stand apart from their fields, so that the values line up.
std::vector<records::LayoutEntry> form_layout() {
    const records::FieldMap map = records::header_field_map(entries);
    std::vector<records::LayoutEntry> layout;
    for (const records::LayoutEntry& entry : entries) {
        layout.push_back(entry.is_text() ? entry : entry.unlabelled());
        if (entry.column == value_column)
            layout.push_back(
                records::form_text(map.field_of(entry).label, entry.row, label_column));
    }
    return layout;
}

/// The periods that the classes or the teachers have: in all lessons, and in the excluded ones.
std::pair<int, int> periods_total(const RecordTable& data, ElementKind kind) {
    int all = 0, excluded = 0;
    for (const int lesson : data.heads(ElementKind::lesson)) {
        // Separators are stored among the lessons but have no periods to count.
        if (records::is_separator(data[lesson]))
            continue;
        const int periods = lesson_periods(data, lesson) *
                            lesson_elements_collect(data, kind, lesson).key_list_count();
        all += periods;
        excluded += has_flag(data[lesson], records::RecordFlag::excluded) ? periods : 0;
    }
    return {all, excluded};
}

void lesson_statistics_show(records::Workspace& workspace) {
    constexpr int window_layout = 1020;
    constexpr int first_column = 21;
    constexpr int column_width = 10;
    Console& console = workspace.console();
    // The excluded flag is read from the records below, so the flags must be current before the
    // sums are made.
    workspace.record_flags_rebuild();
    const OpenWindow window(
        console.windows(), window_layout,
        {.slot = 5, .height = 3, .width = 50, .title = console.message_line(msg::totals_label)});
    // The exchange hands over the present column and moves on by the width, which gives 21, 31 and
    // 41. The sums below step in the same way and so stand under their headings.
    for (int column = first_column; const int heading : {msg::total, msg::counted, msg::excluded})
        console.window_message_show(heading, 2, std::exchange(column, column + column_width),
                                    Colour::highlight);

    const auto row_show = [&](int row, int label, ElementKind kind) {
        const auto [all, excluded] = periods_total(workspace.data(), kind);
        console.window_message_show(label, row, 2);
        // The middle figure is the difference of the other two: 17 periods in all with 5 excluded
        // show 12 as counted.
        for (int column = first_column; const int sum : {all, all - excluded, excluded})
            console.window_text_show(decimal_format_blanked(sum, 5), row,
                                     std::exchange(column, column + column_width), Colour::normal,
                                     TextFlow::cells);
    };
    row_show(3, msg::class_periods, ElementKind::school_class);
    row_show(4, msg::teacher_periods, ElementKind::teacher);
    // The window lives until the function returns, so waiting for a key keeps it readable.
    console.key_wait();
}

/// Older files kept six characters for each date, of which the last four are the date of today's.
DataRecord class_dates_upgraded(DataRecord record) {
    constexpr Field old_begin{.column = 16, .width = 6};
    constexpr Field old_end{.column = 22, .width = 6};
    for (const auto& [old_field, field] : {std::pair(old_begin, class_pupils::lessons_begin),
                                           std::pair(old_end, class_pupils::lessons_end)}) {
        // A blank first character means that no date was entered, and the field is left as it is.
        if (record.character(old_field) == ' ')
            continue;
        // The text is copied out before the old field is cleared, since clearing would wipe the
        // characters still needed.
        const std::string date(record.text(old_field).substr(2));
        record.clear(old_field).set(field, date);
    }
    return record;
}

}  // namespace

void school_data_edit(records::Workspace& workspace) {
    Console& console = workspace.console();
    records::menu_bar_offer(console, records::main_menu_bar, {Key::f2, totals_function.key});
    const auto totals_offer = [&](records::RecordForm&) {
        console.key_bar().function_set(totals_function);
        console.key_bar().function_key_label_set(totals_function.key, msg::totals_label);
    };
    // Every key is answered with `Key::enter`. The totals key merely shows its window first.
    const auto key_handle = [&](records::RecordForm&, Key key) {
        if (key == totals_function.key)
            lesson_statistics_show(workspace);
        return Key::enter;
    };
    records::school_data_edit(workspace, form_layout(),
                              {.shown = totals_offer, .key_handle = key_handle});
}

void records_format_upgrade(RecordTable& data) {
    // A level above the current one also counts as up to date.
    if (data[file_identity::position].character(file_identity::format_level) >=
        file_identity::current_format_level)
        return;
    // Each record is stored back at its own position, so the count and the positions stay valid
    // during the loop.
    for (int position = 0; position < data.count(); ++position)
        if (data[position].is(class_pupils::code))
            data.record_store(class_dates_upgraded(data[position]), position);
    records::lesson_texts_reorder(data);
    // Without the stamp the next call would cut and move the dates again, although they are
    // already in their new fields.
    records::header_stamp(data, file_identity::position, file_identity::format_level,
                          file_identity::current_format_level);
}

}  // namespace kadro::allocation
