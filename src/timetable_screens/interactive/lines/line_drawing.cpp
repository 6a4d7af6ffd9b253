/*
 * Paints the period header and single planning lines straight from the state, on the screen rows
 * that the list and the cursor give. Each drawing function first makes a `Row`, which wipes its
 * screen row, and then puts texts over it from general to particular. Because later text covers
 * earlier text, the order of the calls decides what stays visible. The cell contents come from
 * `line_cells_compose`; here they only get their place and the cursor's colours.
 */
#include "timetable_screens/interactive/lines/line_drawing.h"

#include "data_format/code_page.h"
#include "data_format/text.h"
#include "timetable_screens/interactive/lines/line_cells.h"
#include "timetable_screens/interactive/lines/line_kinds.h"
#include "timetable_screens/interactive/lines/screen_redraw.h"
#include "timetable_screens/interactive/messages.h"
#include "timetable_screens/interactive/state/interactive_state.h"
#include "timetable_screens/window/element_texts.h"

namespace kadro::timetable_screens {

using engine::PeriodIndex;

namespace {

constexpr int day_row = 2;
constexpr int period_row = 3;
constexpr int validity_column = 11;
constexpr std::string_view day_separator = "│"_cp;
// Its first byte also serves as the fill of a separator row, so it must be a single byte in the
// code page.
constexpr std::string_view rule = "─"_cp;

/// One row of the screen; what is put later covers what was there.
class Row {
public:
    Row(const InteractiveState& state, int row, char fill = ' ')
        : console_(state.console), cursor_(state.cursor), week_(state.model.periods), row_(row) {
        // One character less than the screen is wide: 80 columns give 79 characters from column 1
        // on.
        put(std::string(static_cast<std::size_t>(console_.columns() - 1), fill), 1);
    }

    void put(std::string_view text, int column, Colour colour = Colour::normal) const {
        console_.windows().window_text_put(text, row_, column, colour, TextFlow::cells);
    }

    void cell_put(PeriodIndex period, std::string_view text, Colour colour) const {
        // Padding to the full cell width lets the colour fill the cell and covers a longer text
        // beneath.
        put(padded(text, cursor_.text_width()), cursor_.cell_column(period), colour);
    }

    bool begins_day(PeriodIndex period) const {
        // The first visible period counts as a day's beginning even in mid-day, so a scrolled
        // screen still names its leftmost day.
        return period == cursor_.first_visible() || week_[period].first_of_day;
    }

    void day_separators_put() const {
        // The separator takes the column just left of the day's first cell.
        for (PeriodIndex at = cursor_.first_visible(); at <= cursor_.last_visible(); ++at)
            if (begins_day(at))
                put(day_separator, cursor_.cell_column(at) - 1);
    }

private:
    Console& console_;
    const PeriodCursor& cursor_;
    const engine::TimeGrid& week_;
    int row_;
};

// While a lesson is dragged, the column it came from is marked along with the cursor's.
bool is_marked_column(const InteractiveState& state, PeriodIndex period) {
    return period == state.period() || period == state.drag_origin;
}

// Unassigned teachers have no element to look up, so they are named by number: the second one is
// "?-2". A line whose element is not found gets an empty name.
CellText name_of(const InteractiveState& state, const PlanningLine& line) {
    if (line.kind == LineKind::unassigned_teacher)
        return {"?-" + std::to_string(line.unassigned_number)};
    if (const auto lesson = line.element.as<engine::LessonId>())
        return {lesson_number_text(state.model[lesson])};
    if (const engine::ElementRecord* element = state.model.element(line.element))
        return {as_shown(state.workbench, element->key), element->colour};
    return {};
}

void separator_draw(InteractiveState& state, const Row& row, int line) {
    row.put(std::string(1, line_kind_letter(state.console, LineKind::separator)),
            PeriodCursor::kind_column);
    // Only the separator that closes the current lesson's block carries the validity; separators
    // of additional blocks stay plain.
    if (state.lesson && line == state.lines.block_end() - 1)
        row.put(lesson_validity_rule(state.model, state.model[state.lesson]), validity_column);
    if (line == state.lines.current())
        row.put(rule, state.cursor.screen_column(), Colour::selected);
}

void kind_and_name_draw(InteractiveState& state, const Row& row, int line) {
    // On the cursor's line the part under the cursor is selected and the other one highlighted,
    // which overrides the element's own colour code.
    const auto colour_in = [&](PeriodCursor::Area area, char code) {
        if (line != state.lines.current())
            return Colour::normal.coded(code);
        return state.cursor.area() == area ? Colour::selected : Colour::highlight;
    };
    const CellText name = name_of(state, state.lines[line]);
    row.put(std::string(1, line_kind_letter(state.console, state.lines[line].kind)),
            PeriodCursor::kind_column, colour_in(PeriodCursor::Area::kind, ' '));
    row.put(padded(name.text, key_width), PeriodCursor::name_column,
            colour_in(PeriodCursor::Area::name, name.colour));
}

void cells_draw(InteractiveState& state, const Row& row, int line) {
    const bool has_cursor = line == state.lines.current();
    PeriodIndex period = state.cursor.first_visible();
    // Cells come in the order of the visible periods, so `period` runs along with them and may
    // advance only after the colour is chosen.
    for (const LineCell& cell : line_cells_compose(state, line)) {
        Colour colour = cell.colour;
        // The cursor's cell must be tested first, since it also lies in the highlighted line and
        // column.
        if (has_cursor && state.cursor.on_period() && period == state.period())
            colour = Colour::selected;
        else if (has_cursor || is_marked_column(state, period))
            colour = Colour::highlight;
        row.cell_put(period++, cell.text, colour);
    }
    row.day_separators_put();
}

}  // namespace

void period_header_draw(InteractiveState& state) {
    const PeriodCursor& cursor = state.cursor;
    const Row days(state, day_row);
    const Row periods(state, period_row);
    periods.put(state.console.message_text_copy(interactive_msg::name_heading), 1);
    for (PeriodIndex at = cursor.first_visible(); at <= cursor.last_visible(); ++at) {
        const engine::PeriodEntry& period = state.model.periods[at];
        if (days.begins_day(at))
            days.put(period.day_label, cursor.cell_column(at),
                     period.day == state.model.periods[state.period()].day ? Colour::highlight
                                                                           : Colour::normal);
        // One-column cells drop the label's first character: "12" shows as "2".
        periods.cell_put(at, period.period_label.substr(cursor.text_width() == 1 ? 1 : 0),
                         is_marked_column(state, at) ? Colour::highlight : Colour::normal);
    }
    // Day labels are put uncut, so the separators come last to stay visible over a long one.
    days.day_separators_put();
    periods.day_separators_put();
}

void planning_line_draw(InteractiveState& state, int line) {
    const bool is_separator = state.lines[line].kind == LineKind::separator;
    const Row row(state, first_line_row + line - state.lines.first_visible(),
                  is_separator ? rule[0] : ' ');
    if (is_separator) {
        separator_draw(state, row, line);
    } else if (line <= state.lines.last_used()) {
        kind_and_name_draw(state, row, line);
        cells_draw(state, row, line);
    }
}

}  // namespace kadro::timetable_screens
