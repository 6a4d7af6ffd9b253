#include "timetable_screens/interactive/lines/line_cells.h"

#include "data_format/text.h"
#include "engine/editing/placement_advice.h"
#include "engine/grid/cell_queries.h"
#include "timetable_screens/interactive/state/interactive_state.h"

namespace kadro::timetable_screens {

using engine::PeriodIndex;

namespace {

namespace cell_mark {
constexpr std::string_view good_period = "!!";
constexpr std::string_view exchange_partner = "..";
constexpr std::string_view exchange_origin = "::";
constexpr std::string_view placed = "++";
constexpr std::string_view fixed = "**";
// Indexed by the numeric value of `PeriodMark::Proposal`, so the order must follow that enum.
constexpr std::string_view proposal[] = {"", "AA", "BB", "CC"};
}  // namespace cell_mark

/// `good_periods` is empty unless this is the current lesson's line, which alone gives advice.
std::string_view lesson_mark(InteractiveState& state, const engine::LessonRecord& lesson,
                             PeriodIndex period, const std::vector<bool>& good_periods) {
    // The order of the tests is the precedence: a shown proposal hides even a placed period, and
    // an exchange origin hides the placed mark beneath it.
    const PeriodMark& mark = state.mark(period);
    const bool advises = !good_periods.empty();
    if (advises && state.proposals_shown && mark.proposal != PeriodMark::Proposal::none)
        return cell_mark::proposal[static_cast<int>(mark.proposal)];
    if (mark.exchange)
        return cell_mark::exchange_origin;
    // A fixed period of a lesson without classes shows as merely placed.
    if (const engine::PositionEntry* position = lesson.position_at(period))
        return position->fixed && lesson.first_class() ? cell_mark::fixed : cell_mark::placed;
    if (advises && mark.marked)
        return cell_mark::exchange_partner;
    // Testing `advises` first keeps an empty vector from being indexed.
    return advises && good_periods[static_cast<std::size_t>(period)] ? cell_mark::good_period : "";
}

/// The first of the cell's texts that says something.
CellText key_text(const InteractiveState& state, CellPlace place, CellDisplayMode mode) {
    const CellText first = cell_text_build(state.workbench, place, mode);
    return is_blank(first.text) ? cell_text_build(state.workbench, place, mode, 2) : first;
}

// The lesson's own text wins unless the mode is requests or the text is blank. Otherwise the grid
// marker is shown, and its colour gives way to the lesson's when it is the normal one.
LineCell timetable_cell(const InteractiveState& state, CellPlace place) {
    const CellDisplayMode mode = state.options.mode_of(place.element.kind);
    const engine::LessonId lesson = cell_lesson_at(state.model, place).lesson;
    if (lesson && mode != CellDisplayMode::requests)
        if (const CellText text = key_text(state, place, mode); !is_blank(text.text))
            return {text.text, Colour::normal.coded(text.colour)};

    const CellMarker marker = grid_cell_marker_get(state.model, place, state.planning_view());
    if (!lesson)
        return {{marker.symbol}};
    const bool stands_out = marker.colour != Colour::normal;
    return {{marker.symbol},
            stands_out ? marker.colour : Colour::normal.coded(state.model[lesson].colour)};
}

// For a class the request marker comes first, and the weight is the fallback. Other elements go
// straight to the weight.
std::string request_text(const engine::Model& model, CellPlace place) {
    if (const auto school_class = place.element.as<engine::ClassId>()) {
        std::string marker =
            engine::cell_request_marker_get(model, model[school_class], place.period);
        if (!is_blank(marker))
            return marker;
    }
    return request_weight_text(model, place);
}

}  // namespace

std::vector<LineCell> line_cells_compose(InteractiveState& state, int line) {
    const PlanningLine& shown = state.lines[line];
    const auto lesson = shown.element.as<engine::LessonId>();
    std::vector<bool> good_periods;
    // The search is made once for the whole line; its result is indexed by period, not by visible
    // column.
    if (line == 0 && lesson)
        good_periods = engine::good_periods_find(state.model, state.model[lesson]);

    std::vector<LineCell> cells;
    for (PeriodIndex at = state.cursor.first_visible(); at <= state.cursor.last_visible(); ++at) {
        LineCell& cell = cells.emplace_back();
        if (lesson)
            cell.text = lesson_mark(state, state.model[lesson], at, good_periods);
        else if (shown.has_timetable())
            cell = timetable_cell(state, {shown.element, at});
        // Lines without an element, such as the separator, are left blank here.
        if (shown.element && is_blank(cell.text))
            cell.text = request_text(state.model, {shown.element, at});
    }
    return cells;
}

}  // namespace kadro::timetable_screens
