/*
 * Prints tables that run down through the periods of the week, with either weeks or elements as
 * their columns. Both print functions cut their columns into chunks that fit a line, build a
 * `WeekTable` for each chunk, fill it column by column and then print it once. Filling comes first
 * because whether a row is printed is decided from the whole row, and printing moves the rows out
 * of the table. When weeks are the columns, the choice of weeks in the model is shared state: it
 * is changed before a column is filled and brought back at the end.
 */
#include "timetable_screens/printing/grid/week_tables.h"

#include "data_format/text.h"
#include "engine/weeks/week_selection.h"
#include "timetable_screens/printing/cells/cell_writer.h"
#include "timetable_screens/printing/grid/grid_labels.h"
#include "timetable_screens/printing/grid/grid_parts.h"
#include "timetable_screens/printing/messages.h"

#include <algorithm>
#include <optional>

namespace kadro::timetable_screens {
namespace {

using engine::ElementRef;
using engine::PeriodEntry;

// Goes both to the layout and to `columns_per_line`, so that a chunk has as many columns as its
// table can hold.
constexpr int label_width = 10;
constexpr int period_position = 5;
constexpr int heading_day_position = 4;
constexpr int week_length = 7;

/// A row for each period of the week. It is filled column by column, and then printed.
class WeekTable {
public:
    WeekTable(const FormatJob& job, CellWriter& cells, std::vector<Boundary> boundaries)
        : job_(job), cells_(cells), periods_(job.periods()),
          layout_(job.settings, label_width, std::move(boundaries)),
          rows_(periods_.size(), empty_row(job.settings, layout_)) {}

    const GridLayout& layout() const { return layout_; }

    // Columns count from 0. The entries are those of the week chosen in the model at the time of
    // the call, so that choice has to be made first.
    void column_fill(int column, ElementRef element) {
        for (std::size_t row = 0; row < rows_.size(); ++row)
            cells_.grid_cell_fill(rows_[row], layout_, column, {element, periods_[row]->index});
    }

    /// `heading_print` is given the label of the day that follows it; none in an empty table.
    /// The `title` stands at the top of each of the table's pages.
    void print(const std::optional<PrintLine>& title,
               const std::function<void(std::string_view day)>& heading_print) {
        // The last row printed on the current page, or null at the top of a page. Null makes the
        // next row print the heading and its day label again.
        const PeriodEntry* above = nullptr;
        const auto top_begin = [&] {
            above = nullptr;
            if (title)
                band_print(job_.pages, *title);
        };
        job_.pages.room_reserve(timetable_heading_lines(job_) + job_.settings.cell_height + 2);
        job_.pages.timetable_page_advance();
        top_begin();
        // The first page's top is begun by hand above; the printer gets `top_begin` for the pages
        // that it starts itself.
        RowPrinter printer(job_, layout_.rule(), top_begin);
        for (std::size_t index = 0; index < rows_.size(); ++index) {
            GridRow& row = rows_[index];
            const PeriodEntry& period = *periods_[index];
            // A row left out does not become `above`, so a change of day or half-day is still
            // noticed when the rows next to it are missing.
            if (!printer.prints(row))
                continue;
            const bool heads_day =
                above != nullptr && above->day != period.day && job_.settings.heading_per_day;
            if (above != nullptr && above->half_day != period.half_day)
                printer.rule_force();
            // This can start a new page, and `top_begin` then sets `above` to null. The tests
            // below therefore look at `above` again: a row that was not to head a day still gets a
            // heading if it has landed at the top of a page.
            printer.room_make(heads_day ? timetable_heading_lines(job_) : 0);
            if (above == nullptr || heads_day)
                heading_print(period.day_label);
            if (above == nullptr || above->day != period.day)
                row.put(1, label_position, period.day_label);
            if (above == nullptr || above->half_day != period.half_day)
                printer.rule_emphasise();
            period_row_label_put(row, period_position, job_.settings, period.number_in_day);
            printer.row_lines_print(std::move(row));
            above = &period;
        }
        // Still null only if no row was printed, as each printed row sets it. The empty table gets
        // its heading here.
        if (above == nullptr)
            heading_print({});
        printer.separator_line_print();
    }

    void top_rule_print(bool emphasised) const {
        PrintLine rule = layout_.rule();
        rule.double_rule = emphasised;
        job_.pages.line_print(std::move(rule));
    }

private:
    // The order of the members matters: `rows_` is built from the size of `periods_` and from the
    // finished `layout_`. Row n belongs to period n throughout.
    const FormatJob& job_;
    CellWriter& cells_;
    std::vector<const PeriodEntry*> periods_;
    GridLayout layout_;
    std::vector<GridRow> rows_;
};

/// Calls `print` with as many items at a time as a line has columns.
template <class Item, class Print>
void chunks_walk(const FormatJob& job, std::span<const Item> items, Print print) {
    // With 5 columns to a line, 13 items come as 5, 5 and 3. A stop by the user is noticed between
    // chunks.
    const auto per_line =
        static_cast<std::size_t>(GridLayout::columns_per_line(job.settings, label_width));
    for (std::size_t first = 0; first < items.size() && !job.printer().stopped(); first += per_line)
        print(items.subspan(first, std::min(per_line, items.size() - first)));
}

struct Week {
    int first_day = 0;  ///< as `engine::week_select_range` takes them
    int last_day = 0;
    std::string label;
};

/// Weeks of the calendar, or week types, or the one week that is like all others.
std::vector<Week> chosen_weeks(const engine::Model& model) {
    const engine::WeekSelection& choice = model.weeks;
    // The one week keeps its zeros and empty label. They are not used as a range, because
    // `WeekExcursion::visit` does nothing when the weeks do not vary.
    if (!choice.varies())
        return {Week{}};
    std::vector<Week> weeks;
    if (!choice.dated) {
        // Types count from 1, so type 1 is labelled A and type 3 is labelled C.
        for (int type = choice.chosen_first; type <= choice.chosen_last; ++type)
            weeks.push_back({type, type, {static_cast<char>('A' + type - 1)}});
        return weeks;
    }
    // Goes back to the start of the week that holds the first chosen day. If days 10 to 20 are
    // chosen and day 10 has weekday 3, the weeks are 8 to 14 and 15 to 21: whole weeks, even where
    // the choice begins or ends within one.
    const int weekday = model.calendar.school_day(choice.chosen_first).weekday;
    for (int day = choice.chosen_first - weekday + 1; day <= choice.chosen_last;
         day += week_length) {
        // The first week can begin before the calendar does: for day 1 with weekday 3, `day` is -1
        // and the week becomes 1 to 5.
        const int first = std::max(day, 1);
        weeks.push_back({first, day + week_length - 1,
                         decimal_format_blanked(model.calendar.school_day(first).week, 2)});
    }
    return weeks;
}

/// Brings the user's choice of weeks back when it ends.
class WeekExcursion {
public:
    explicit WeekExcursion(engine::Model& model)
        : model_(model), first_(model.weeks.chosen_first), last_(model.weeks.chosen_last) {}
    // A copy would bring the choice back a second time, when it ends itself.
    WeekExcursion(const WeekExcursion&) = delete;
    ~WeekExcursion() { visit({first_, last_}); }

    void visit(const Week& week) {
        if (model_.weeks.varies())
            engine::week_select_range(model_, week.first_day, week.last_day);
    }

private:
    engine::Model& model_;
    int first_;
    int last_;
};

PrintLine week_labels(const FormatJob& job, const GridLayout& layout, std::span<const Week> weeks) {
    // The graphic printer's large letters leave room for fewer of them.
    const bool large = job.printer().uses_graphic_printer();
    const int width = large ? 4 : 6;
    // A word that reaches the last place of its width has its last letter replaced by a full stop:
    // at width 4, "Week" becomes "Wee.".
    std::string word = padded(job.workbench.console().message_line(print_text::week), width);
    if (word.back() != ' ')
        word.back() = '.';

    PrintLine labels = layout.frame();
    labels.put(large ? label_position + 1 : label_position, word);
    int column = 0;
    for (const Week& week : weeks)
        layout.cell_centre(labels, column++, week.label);
    return labels;
}

// Gives one boundary per element, in column order, as the table has one column for each.
std::vector<Boundary> group_boundaries(const FormatJob& job, std::span<const ElementRef> elements) {
    std::vector<Boundary> boundaries;
    for (const ElementRef element : elements)
        boundaries.push_back(job.settings.double_element_dividers &&
                                     job.record(element).has(engine::ElementFlag::after_separator)
                                 ? Boundary::group
                                 : Boundary::none);
    return boundaries;
}

}  // namespace

void week_columns_print(const FormatJob& job) {
    const std::vector<Week> all_weeks = chosen_weeks(job.model());
    // Lives outside the walk, so the user's choice returns once, after the last element, and also
    // if printing ends with an exception.
    WeekExcursion excursion(job.model());
    CellWriter cells(job);
    job.elements_walk([&](ElementRef element) {
        chunks_walk(job, std::span(all_weeks), [&](std::span<const Week> weeks) {
            WeekTable table(job, cells, std::vector(weeks.size(), Boundary::none));
            int column = 0;
            for (const Week& week : weeks) {
                excursion.visit(week);
                table.column_fill(column++, element);
            }
            // Only an element's first chunk starts where `all_weeks` does; the later ones ask for
            // a new page.
            if (weeks.data() != all_weeks.data())
                job.pages.page_break_request();
            table.print(element_heading_line(job, element), [&](std::string_view) {
                table.top_rule_print(true);
                band_print(job.pages, week_labels(job, table.layout(), weeks));
            });
            cells.footnotes_print();
        });
    });
}

void element_columns_print(const FormatJob& job) {
    const FormatSettings& settings = job.settings;
    // Without headings per day, a window of a single day leaves the day out of the heading.
    const bool names_day =
        settings.heading_per_day || settings.window.last_day() > settings.window.first_day();
    CellWriter cells(job);
    chunks_walk(job, job.elements, [&](std::span<const ElementRef> elements) {
        WeekTable table(job, cells, group_boundaries(job, elements));
        PrintLine keys = table.layout().frame();
        PrintLine names = keys;
        int column = 0;
        for (const ElementRef element : elements) {
            job.element_show(job.record(element));
            table.layout().cell_put(keys, column, job.record(element).key);
            table.layout().cell_put(names, column, job.record(element).name);
            table.column_fill(column++, element);
        }
        table.print(std::nullopt, [&](std::string_view day) {
            table.top_rule_print(settings.heading_per_day);
            band_print(job.pages, keys.put(heading_day_position, names_day ? day : ""));
            if (settings.full_names)
                band_print(job.pages, names);
        });
    });
    // One `CellWriter` serves all chunks here, and its footnotes come once at the end, whereas
    // `week_columns_print` prints them after each table.
    cells.footnotes_print();
}

}  // namespace kadro::timetable_screens
