/*
 * Prints timetables in three shapes: periods down and days across, days down and periods across,
 * or one table with a row for each element. The first two give every element its own heading, rows
 * and footnotes through a common routine, and differ in how they fill the rows. The third keeps
 * one table open over all elements and repeats its heading on new pages. In each shape the layout
 * is fixed first, its width is put to the job before anything is printed, and the rows then go
 * through a `RowPrinter`, which decides on rules and page changes.
 */
#include "timetable_screens/printing/grid/timetable_grids.h"

#include "data_format/text.h"
#include "framework/calendar/school_day_field.h"
#include "timetable_screens/printing/cells/cell_writer.h"
#include "timetable_screens/printing/grid/grid_labels.h"
#include "timetable_screens/printing/grid/grid_parts.h"

#include <algorithm>

namespace kadro::timetable_screens {
namespace {

using engine::ElementRef;
using engine::PeriodEntry;
using Periods = std::vector<const PeriodEntry*>;

// Label widths include the left frame and the border before the first cell. A width of 7 therefore
// leaves places 2 to 6, just enough for a time such as "08.00".
constexpr int period_label_width = 7;
constexpr int day_label_width = 4;
constexpr int key_label_width = 7;
constexpr int name_label_width = 20;
constexpr int narrowest_for_spaced_letters = 4;
constexpr int narrowest_for_wide_indent = 5;

std::vector<Boundary> plain_columns(int first, int last) {
    // Both ends count, and a reversed range gives no columns.
    return std::vector(std::max(last - first + 1, 0), Boundary::none);
}

/// Of a timetable without its footnotes, in lines.
int least_height_of(const FormatJob& job, int row_count) {
    const FormatSettings& settings = job.settings;
    // How many rows will be left out is not known yet, so only one is counted on.
    const int rows = settings.no_empty_lines ? 1 : row_count;
    // One rule opens the table, one closes it, and the rest stand between groups of rows. Ten rows
    // with 3 per rule give 9 / 3 + 2 = 5. Rules forced by breaks are not counted.
    const int rules = (rows - 1) / settings.rows_per_rule + 2;
    return timetable_heading_lines(job) + rows * settings.cell_height + rules;
}

/// A timetable for each element: its title, the column labels, and what `rows_print` adds.
template <class RowsPrint>
void timetables_print(const FormatJob& job, const GridLayout& layout, const PrintLine& labels,
                      int row_count, RowsPrint rows_print) {
    if (!job.width_accepted(layout.width()))
        return;
    CellWriter cells(job);
    job.elements_walk([&](ElementRef element) {
        // Serves the first page and, through the `RowPrinter`, each further one. It refers to the
        // current element, which is valid because the printer does not outlive this call.
        const auto heading_print = [&] {
            band_print(job.pages, element_heading_line(job, element));
            job.pages.line_print(layout.rule());
            band_print(job.pages, labels);
        };
        job.pages.room_reserve(least_height_of(job, row_count));
        job.pages.timetable_page_advance();
        heading_print();
        // A new printer for each element, so its first row gets an emphasised rule and the row
        // count starts at 0.
        RowPrinter rows(job, layout.rule(), heading_print);
        rows_print(element, cells, rows);
        rows.separator_line_print();
        cells.footnotes_print();
    });
}

/// Exactly `width` characters; letter-spaced where the whole name then still fits.
std::string day_title(std::string_view name, int cell_width, int width) {
    const std::string indent = cell_width >= narrowest_for_wide_indent ? "  " : " ";
    std::string spaced = indent;
    for (const char letter : name)
        spaced += {letter, ' '};
    // The space after the last letter does not count. In cells of 5, "MONDAY" takes 2 + 11 = 13
    // places when spaced, so a width of 13 spaces it and 12 prints it closed up.
    const bool has_room =
        cell_width >= narrowest_for_spaced_letters && text_trimmed_length(spaced) <= width;
    return padded(has_room ? spaced : indent + std::string(name), width);
}

/// The table with a row for each element.
class ElementRows {
public:
    // The order of the members matters: `boundaries()` reads `periods_`, and the row printer takes
    // its rule from `layout_`. The heading callback holds `this`, so the object must not be copied
    // or moved.
    explicit ElementRows(const FormatJob& job)
        : job_(job), periods_(job.periods()),
          layout_(job.settings, job.settings.full_names ? name_label_width : key_label_width,
                  boundaries()),
          cells_(job), rows_(job, layout_.rule(), [this] { heading_print(); }) {}

    void print() {
        if (!job_.width_accepted(layout_.width()))
            return;
        job_.elements_walk([&](ElementRef element) {
            place_take();
            row_print(element);
        });
        rows_.separator_line_print();
        // The cell writer is shared by all rows, so the footnotes come once, below the whole
        // table.
        cells_.footnotes_print();
    }

private:
    std::vector<Boundary> boundaries() const {
        std::vector<Boundary> kinds;
        int day = 0;
        // A new day outranks a new half day. Either one gets its border even where the format's
        // count of columns per divider has not been reached.
        for (const PeriodEntry* period : periods_)
            kinds.push_back(std::exchange(day, period->day) != period->day ? Boundary::day
                            : period->first_of_half_day                    ? Boundary::divider
                                                                           : Boundary::none);
        return kinds;
    }

    const PeriodEntry& period_of(int column) const {
        return *periods_[static_cast<std::size_t>(column)];
    }

    /// Closes a full page, and heads a new one.
    void place_take() {
        // Asked before the advance, because the old table has to be closed while its page is still
        // the current one.
        const bool new_page = job_.pages.page_due();
        if (new_page && rows_.is_open())
            rows_.separator_line_print();
        job_.pages.timetable_page_advance();
        if (!new_page)
            return;
        heading_print();
        // Comes after the separator, which would clear the forced rule again.
        rows_.rule_force();
        rows_.rule_emphasise();
    }

    void heading_print() const {
        day_heading_print();
        period_heading_print();
    }

    void day_heading_print() const {
        const FormatSettings& settings = job_.settings;
        PrintLine rule = layout_.rule();
        PrintLine names = layout_.frame();
        for (int first = 0, end = 0; first < layout_.columns(); first = end) {
            // Finds the column after the last one of this day, or the end of the table.
            for (++end; end < layout_.columns() && layout_.boundary(end) != Boundary::day;)
                ++end;
            const int start = layout_.position(first);
            // The places between the two borders of the day. With labels of 7, cells of 6 and five
            // periods, the first day starts at 8 and is 38 - 8 - 1 = 29 wide.
            const int width = layout_.position(end) - start - 1;
            const std::string name = weekday_name(job_.workbench.console(), period_of(first).day);
            // Overwrites the crosses inside the day, since no column is divided above the names.
            // The title is padded to the full width for the same reason: it blanks the dividers of
            // the frame line.
            rule.put(start - 1, settings.box.cross + std::string(width, settings.box.horizontal));
            names.put(start, day_title(name, settings.cell_width, width));
        }
        job_.pages.line_print(rule);
        job_.pages.line_print(names);
    }

    void period_heading_print() const {
        PrintLine labels = layout_.frame();
        for (int column = 0; column < layout_.columns(); ++column)
            layout_.cell_centre(
                labels, column,
                period_column_label(job_.settings, period_of(column).number_in_day));
        band_print(job_.pages, layout_.rule(), Placement::words);
        // With 1, every column has its own divider.
        if (job_.settings.columns_per_divider == 1)
            band_print(job_.pages, labels, Placement::words);
        else
            job_.pages.line_print(labels);
    }

    void row_print(ElementRef element) {
        const FormatSettings& settings = job_.settings;
        const engine::ElementRecord& record = job_.record(element);
        if (settings.double_element_dividers && record.has(engine::ElementFlag::after_separator)) {
            rows_.rule_force();
            rows_.rule_emphasise();
        }
        GridRow row = empty_row(settings, layout_);
        if (settings.full_names)
            row.put(1, label_position, record.name.empty() ? record.key : record.name);
        row.put(settings.full_names ? 2 : 1, label_position, record.key);
        for (int column = 0; column < layout_.columns(); ++column)
            cells_.grid_cell_fill(row, layout_, column, {element, period_of(column).index});
        rows_.row_lines_print(std::move(row));
    }

    const FormatJob& job_;
    Periods periods_;
    GridLayout layout_;
    CellWriter cells_;
    RowPrinter rows_;
};

}  // namespace

void period_rows_print(const FormatJob& job) {
    const FormatSettings& settings = job.settings;
    const PrintWindow& window = settings.window;
    const GridLayout layout(settings, period_label_width,
                            plain_columns(window.first_day(), window.last_day()));
    PrintLine labels = layout.frame();
    for (int column = 0; column < layout.columns(); ++column)
        layout.cell_centre(labels, column, job.model().host.day_label(window.first_day() + column));

    const Periods periods = job.periods();
    const int count = window.last_daily - window.first_daily + 1;
    timetables_print(job, layout, labels, count, [&](ElementRef element, auto& cells, auto& rows) {
        for (int number = window.first_daily; number <= window.last_daily; ++number) {
            GridRow row = empty_row(settings, layout);
            period_row_label_put(row, label_position, settings, number);
            // Each row looks through the whole week and takes the periods with its number, one for
            // each day that has it. A single day with a break here is enough to rule the row
            // across all days.
            for (const PeriodEntry* period : periods) {
                if (period->number_in_day != number)
                    continue;
                cells.grid_cell_fill(row, layout, period->day - window.first_day(),
                                     {element, period->index});
                // The rows are ruled by the school's day: after a break and before the
                // afternoon, and from there the format counts its rows anew.
                if (!period->first_of_day && !period->joins_previous)
                    rows.rule_force();
                if (period->first_of_half_day && period->afternoon())
                    rows.rule_emphasise();
            }
            // Comes after the cells, because the calls above decide whether this row gets a rule.
            rows.row_lines_print(std::move(row));
        }
    });
}

void day_rows_print(const FormatJob& job) {
    const FormatSettings& settings = job.settings;
    const PrintWindow& window = settings.window;
    std::vector<Boundary> boundaries = plain_columns(window.first_daily, window.last_daily);
    // The column of the first afternoon period. With 5 morning periods it is column 5 when
    // printing starts at period 1, and column 3 when it starts at period 3.
    const int afternoon = job.model().periods.morning_periods + 1 - window.first_daily;
    // At column 0 the border of the labels already stands there, and past the end there is no
    // afternoon to set off.
    if (afternoon > 0 && afternoon < static_cast<int>(boundaries.size()))
        boundaries[static_cast<std::size_t>(afternoon)] = Boundary::after_morning;
    const GridLayout layout(settings, day_label_width, std::move(boundaries));

    PrintLine labels = layout.frame();
    for (int column = 0; column < layout.columns(); ++column) {
        layout.cell_centre(labels, column,
                           period_column_label(settings, window.first_daily + column));
        // The layout draws this border as an ordinary divider, so the heading puts the frame
        // character over it.
        if (layout.boundary(column) == Boundary::after_morning)
            labels.put(layout.position(column) - 1, {&settings.box.frame, 1});
    }

    const Periods periods = job.periods();
    const int count = window.last_day() - window.first_day() + 1;
    timetables_print(job, layout, labels, count, [&](ElementRef element, auto& cells, auto& rows) {
        // The inner loop moves the iterator on, one day for each row. This relies on the periods
        // of a day standing together; otherwise a day would be split over several rows.
        for (auto period = periods.begin(); period != periods.end();) {
            GridRow row = empty_row(settings, layout);
            row.put(1, label_position, (*period)->day_label);
            for (const int day = (*period)->day; period != periods.end() && (*period)->day == day;
                 ++period)
                cells.grid_cell_fill(row, layout, (*period)->number_in_day - window.first_daily,
                                     {element, (*period)->index});
            rows.row_lines_print(std::move(row));
        }
    });
}

void element_rows_print(const FormatJob& job) {
    // The temporary lives until `print` returns, and so does the `this` held by its heading
    // callback.
    ElementRows(job).print();
}

}  // namespace kadro::timetable_screens
