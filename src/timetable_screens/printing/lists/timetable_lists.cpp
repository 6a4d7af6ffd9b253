/*
 * Prints lists drawn from the timetable cells: occupancy with totals, the same counts as
 * comma-separated lines, the free elements of each period, and the meetings of each element by
 * subject and partner. The occupancy list and the export share `periods_count`, so their figures
 * agree. Lists of varying length go through `EntryFlow`, which prints each line as it fills up and
 * leaves the last one to its caller. `place_take` finds the place on the page and prints the
 * heading when a new page begins.
 */
#include "timetable_screens/printing/lists/timetable_lists.h"

#include "data_format/elements.h"
#include "data_format/text.h"
#include "timetable_screens/printing/grid/grid_labels.h"
#include "timetable_screens/printing/messages.h"
#include "timetable_screens/window/cell_text.h"

#include <algorithm>
#include <map>
#include <set>

namespace kadro::timetable_screens {
namespace {

using engine::ElementRef;
using engine::PeriodEntry;

constexpr int minutes_per_hour = 60;
constexpr int name_position = 7;
/// A key or the name of a period, and a blank.
constexpr int entry_width = 6;

namespace occupancy_at {
// Positions count from 1. The hours take four places, a point and two places for minutes, so they
// fill 52 to 58 and end before the capacity at 62.
constexpr int possible = 26;
constexpr int placed = 35;
constexpr int percent = 44;
constexpr int hours = 52;
constexpr int capacity = 62;
constexpr int rule_end = 66;
}  // namespace occupancy_at

namespace free_periods_at {
// The count takes three places, 20 to 22, and so stays clear of the keys in the same line.
constexpr int count = 20;
constexpr int keys = 27;
}  // namespace free_periods_at

constexpr int subject_periods_position = 14;

/// An element without a grid is always free.
engine::TimetableCell cell_of(const FormatJob& job, ElementRef element, const PeriodEntry& period) {
    const engine::GridElement* const grid = job.model().grid_element(element);
    return grid == nullptr ? engine::TimetableCell{} : grid->cell(period.index);
}

PrintLine rule_of(const FormatJob& job, int length) {
    return PrintLine().put(1, std::string(length, job.settings.box.horizontal));
}

/// The three lines of a heading message; `indent_dropped` blanks of the first are left out.
void heading_print(const FormatJob& job, int heading, std::size_t indent_dropped = 0) {
    constexpr int heading_lines = 3;
    for (int number = 1; number <= heading_lines; ++number) {
        PrintLine line{job.workbench.console().message_line(heading, {}, number, Spacing::kept)};
        // Erasing more blanks than the line has characters just empties it.
        if (number == 1)
            line.text.erase(0, indent_dropped);
        job.pages.line_print(
            line.carriage_set(number == 1 ? carriage::skip_one : carriage::next_line));
    }
}

/// Gives a list's entry its place; true when that is at the top of a page, below the heading.
bool place_take(const FormatJob& job, int heading, std::size_t indent_dropped = 0) {
    // Has to be asked before the advance, which may itself begin the page that is due.
    const bool new_page = job.pages.page_due();
    job.pages.timetable_page_advance();
    if (new_page)
        heading_print(job, heading, indent_dropped);
    return new_page;
}

/// Entries side by side, on as many lines as they need.
class EntryFlow {
public:
    EntryFlow(const FormatJob& job, PrintLine first_line, int start)
        : job_(job), line_(std::move(first_line)), start_(start), position_(start) {}

    void add(std::string_view entry) {
        // An entry may end exactly at the line length: in a line of 80, six characters fit at
        // position 75, but at 76 they go to the next line.
        if (position_ + length_of(entry) - 1 > job_.settings.line_length) {
            // Leaves an empty line behind, so the lines that follow carry no label and their
            // entries begin below the first entry.
            job_.pages.line_print(std::exchange(line_, {}));
            position_ = start_;
        }
        line_.put(position_, entry);
        // Short entries line up in steps of 6; longer ones push the next along. Three characters
        // take 6 places, seven take 8.
        position_ += std::max(length_of(entry) + 1, entry_width);
    }

    /// It is the caller's to print.
    PrintLine& last_line() { return line_; }

private:
    const FormatJob& job_;
    PrintLine line_;
    int start_;
    int position_;
};

struct PeriodCounts {
    int possible = 0;
    int placed = 0;
    int minutes = 0;

    void operator+=(const PeriodCounts& other) {
        possible += other.possible;
        placed += other.placed;
        minutes += other.minutes;
    }
};

// Looks only at the periods of the job. An occupied cell counts as possible and as placed, an
// empty open one as possible only, and an empty blocked one not at all. So `placed` is never above
// `possible`, and the share stays within 100 percent.
PeriodCounts periods_count(const FormatJob& job, ElementRef element) {
    PeriodCounts counts;
    for (const PeriodEntry* period : job.periods()) {
        const engine::TimetableCell cell = cell_of(job, element, *period);
        if (!cell.empty())
            counts += {1, 1, job.settings.times_of(period->number_in_day).minutes()};
        else if (cell.open())
            ++counts.possible;
    }
    return counts;
}

PrintLine occupancy_line(const PeriodCounts& counts) {
    PrintLine line;
    line.put(occupancy_at::possible, decimal_format_blanked(counts.possible, 5))
        .put(occupancy_at::placed, decimal_format_blanked(counts.placed, 5));
    // Guards the division. The share is rounded down: 25 of 30 gives 83 %.
    if (counts.possible != 0)
        line.put(occupancy_at::percent,
                 decimal_format_blanked(counts.placed * 100 / counts.possible, 3) + " %");
    // Hours and minutes, not a decimal fraction: 1350 minutes are printed as 22.30. Without any
    // minutes the column stays blank.
    if (counts.minutes != 0)
        line.put(occupancy_at::hours, decimal_format_blanked(counts.minutes / minutes_per_hour, 4) +
                                          '.' +
                                          decimal_format(counts.minutes % minutes_per_hour, 2));
    return line;
}

void element_columns_put(PrintLine& line, const engine::Model& model,
                         const engine::ElementRecord& element) {
    // An element whose name begins with the separator mark is printed without its key.
    if (!element.name.starts_with(separator_mark))
        line.put(1, element.key);
    line.put(name_position, element.name);
    if (element.kind == ElementKind::room)
        line.put(occupancy_at::capacity,
                 engine::record_in(model.store.group(element.record), room_data::code)
                     .text(room_data::capacity));
}

/// Free, but blocked then, or a teacher who does not come to school that day.
bool is_hard_to_get(const FormatJob& job, ElementRef element, const PeriodEntry& period) {
    if (!cell_of(job, element, period).open())
        return true;
    // Looks at the whole day in the model, not just at the periods chosen for the job.
    return element.kind == ElementKind::teacher &&
           std::ranges::all_of(job.model().periods.day_of(period.index), [&](const auto& other) {
               return cell_of(job, element, other).empty();
           });
}

void free_period_line_print(const FormatJob& job, const PeriodEntry& period) {
    const std::string label =
        period.day_label + '-' + period_full_label(job.settings, period.number_in_day);
    EntryFlow keys(job, PrintLine().put(1, label), free_periods_at::keys);
    int count = 0;
    for (const ElementRef element : job.elements) {
        // Only occupied cells are passed over, so blocked ones are listed and counted too, with a
        // star before the key.
        if (!cell_of(job, element, period).empty())
            continue;
        ++count;
        keys.add((is_hard_to_get(job, element, period) ? "*" : "") +
                 padded(job.record(element).key, key_width));
    }
    // The count is known only after all elements have been seen. If the keys needed several lines,
    // it therefore stands in the last of them.
    job.pages.line_print(
        keys.last_line().put(free_periods_at::count, decimal_format_blanked(count, 3)));
}

/// A subject and a partner, by their places in the master data.
using SubjectPair = std::pair<engine::SubjectId, std::uint16_t>;
/// In the order of the lessons, and of the week within each.
using Meetings = std::set<std::pair<engine::LessonId, engine::PeriodIndex>>;

ElementKind partner_kind_of(ElementKind kind) {
    return kind == ElementKind::school_class ? ElementKind::teacher : ElementKind::school_class;
}

// Adds the meetings of one lesson in one cell. Sets hold them, so a meeting found twice for the
// same pair is kept once.
void subject_pairs_add(std::map<SubjectPair, Meetings>& pairs, const engine::Model& model,
                       CellPlace place, engine::CellLesson lesson) {
    const auto elements_of = [&](ElementKind kind) {
        std::vector<ElementRef> elements;
        for (const auto& key : cell_keys_collect(model, place, lesson, display_mode_showing(kind)))
            elements.push_back(engine::element_search(model, kind, key).element);
        return elements;
    };
    const std::vector partners = elements_of(partner_kind_of(place.element.kind));
    const std::vector subjects = elements_of(ElementKind::subject);
    // Each teacher of a class has a subject of their own; a teacher's classes have them all.
    const bool paired = place.element.kind == ElementKind::school_class;
    // For a class with teachers A and B and subjects X and Y, this gives A with X and B with Y.
    // For a teacher with classes 1a and 1b and subject X, it gives both classes with X.
    for (std::size_t partner = 0; partner < partners.size(); ++partner)
        for (std::size_t subject = 0; subject < subjects.size(); ++subject)
            if ((!paired || partner == subject) && partners[partner] && subjects[subject])
                pairs[{subjects[subject].as<engine::SubjectId>(), partners[partner].value}].emplace(
                    lesson.lesson, place.period);
}

void subject_lines_print(const FormatJob& job, ElementRef element) {
    engine::Model& model = job.model();
    std::map<SubjectPair, Meetings> pairs;
    // Goes through all periods of the model, not only those of the job. The map then puts the
    // lines in order of subject and, within it, of partner.
    for (const PeriodEntry& period : model.periods)
        for (const auto lesson : engine::cell_lessons_collect(model, element, period.index))
            subject_pairs_add(pairs, model, {element, period.index}, lesson);

    for (const auto& [pair, meetings] : pairs) {
        // The pair holds only the partner's place; its kind follows from that of the element, as
        // it did when the pair was added.
        const ElementRef partner{partner_kind_of(element.kind), pair.second};
        EntryFlow periods(
            job,
            PrintLine().put(1, model[pair.first].key).put(name_position, job.record(partner).key),
            subject_periods_position);
        for (const auto& [lesson, period] : meetings)
            periods.add(model.periods[period].name());
        job.pages.line_print(periods.last_line());
    }
}

}  // namespace

void occupancy_list_print(const FormatJob& job) {
    const PrintLine rule = rule_of(job, occupancy_at::rule_end);
    // The printer gets the heading for pages that it begins itself; those begun by `place_take`
    // have theirs already.
    RowPrinter rows(job, rule, [&] { heading_print(job, print_text::occupancy_heading); });
    PeriodCounts totals;
    job.elements_walk([&](ElementRef element) {
        if (place_take(job, print_text::occupancy_heading))
            rows.rule_force();
        const PeriodCounts counts = periods_count(job, element);
        totals += counts;
        GridRow row(rule, occupancy_line(counts), 1);
        element_columns_put(row.line(1), job.model(), job.record(element));
        row.has_content = true;
        rows.row_lines_print(std::move(row));
    });
    rows.separator_line_print();
    // The total share comes from the summed counts, not from the average of the lines: 10 of 20
    // and 30 of 30 give 80 %, not 75 %.
    job.pages.line_print(occupancy_line(totals));
    rows.separator_line_print();
}

void export_lines_print(const FormatJob& job, bool opens_print) {
    // Only the first line can overprint; the exchange below sets `next_line` for all that follow.
    char control = opens_print ? carriage::overprint : carriage::next_line;
    job.elements_walk([&](ElementRef element) {
        const PeriodCounts counts = periods_count(job, element);
        job.printer().print_text_line(
            std::string{std::exchange(control, carriage::next_line), '"'} +
            padded(job.record(element).key, key_width) + "\"," +
            decimal_format(counts.possible, 3) + ',' + decimal_format(counts.placed, 3) + ',');
    });
}

void free_periods_print(const FormatJob& job) {
    const PrintLine rule = rule_of(job, job.settings.line_length);
    // Needs at least one element in the job. One is shown for the whole list, since each line
    // covers all the elements.
    job.element_show(job.record(job.elements.front()));
    place_take(job, print_text::free_periods_heading);
    for (const PeriodEntry* period : job.periods()) {
        // A rule above each period and one after the last: five periods have six rules.
        job.pages.line_print(rule);
        free_period_line_print(job, *period);
    }
    job.pages.line_print(rule);
}

void subject_timetable_print(const FormatJob& job) {
    job.elements_walk([&](ElementRef element) {
        // The 1 drops a blank from the start of the heading's first line.
        place_take(job, print_text::subject_timetable_heading, 1);
        job.pages.line_print(PrintLine()
                                 .carriage_set(carriage::skip_one)
                                 .put(1, job.record(element).key)
                                 .put(name_position, job.record(element).name));
        subject_lines_print(job, element);
    });
}

}  // namespace kadro::timetable_screens
