/*
 * Walks through the week of the class or teacher on the cursor's line and collects every meeting
 * with a partner. The meetings are sorted before duplicates are dropped, so a partner's best
 * meeting decides the place in the list. Partners that already have a line in the block are left
 * out.
 */
#include "timetable_screens/interactive/commands/partner_lines.h"

#include "timetable_screens/interactive/messages.h"
#include "timetable_screens/interactive/state/interactive_state.h"

#include <algorithm>

namespace kadro::timetable_screens {
namespace {

// The first flag belongs to the lesson of the meeting, the second to the partner, whatever that
// lesson is.
struct Meeting {
    engine::ElementRef partner{};
    bool coupled = false;
    bool busy = false;  ///< at the cursor's period
};

/// In week order, a partner as often as the line's element meets them.
std::vector<Meeting> meetings_collect(InteractiveState& state, ElementKind partner_kind) {
    engine::Model& model = state.model;
    std::vector<Meeting> meetings;
    for (CellPlace place{state.line().element, 0}; place.period < model.periods.size();
         ++place.period)
        for (const auto entry : engine::cell_lessons_collect(model, place.element, place.period)) {
            const engine::LessonRecord& lesson = model[entry.lesson];
            // One further class or teacher is enough, even if the partner sought is of the other
            // kind.
            const bool coupled = lesson.classes.size() > 1 || lesson.teachers.size() > 1;
            for (const std::string& key :
                 cell_keys_collect(model, place, entry, display_mode_showing(partner_kind))) {
                // A key that names no known element, or that begins with a question mark, gives no
                // meeting.
                const auto partner = engine::element_search(model, partner_kind, key).element;
                if (partner && !key.starts_with('?'))
                    meetings.push_back(
                        {partner, coupled,
                         !model.grid_element(partner)->cell(state.period()).empty()});
            }
        }
    return meetings;
}

}  // namespace

void partner_lines_show(InteractiveState& state) {
    const PlanningLine line = state.line();
    if (!line.has_timetable() || line.kind == LineKind::room)
        return state.message_show(interactive_msg::no_attendee_on_line);

    std::vector<Meeting> meetings = meetings_collect(
        state, line.kind == LineKind::teacher ? ElementKind::school_class : ElementKind::teacher);
    // False sorts before true, and coupling weighs more than being busy: a busy partner of an
    // uncoupled lesson precedes a free one of a coupled lesson. Equal meetings keep their week
    // order.
    std::ranges::stable_sort(meetings, {}, [](const Meeting& meeting) {
        return std::pair(meeting.coupled, meeting.busy);
    });

    std::vector<PlanningLine> listed;
    // A partner met uncoupled on one day and coupled on another is taken at the uncoupled meeting;
    // the later one finds the partner in the list.
    for (const Meeting& meeting : meetings)
        if (state.lines.find(meeting.partner, 0, state.lines.block_end()) < 0 &&
            std::ranges::find(listed, meeting.partner, &PlanningLine::element) == listed.end())
            listed.push_back(PlanningLine::of(meeting.partner));
    listed.push_back(PlanningLine::separator());
    state.lines.lines_append(listed);
}

}  // namespace kadro::timetable_screens
