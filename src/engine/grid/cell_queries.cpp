/*
 * These are lookups for display: a marker for a class group's use of a period, the building of a
 * cell's lesson, and the summary lines of a lesson's elements. They read the model and send any
 * printing through its host.
 */
#include "engine/grid/cell_queries.h"

namespace kadro::engine {

std::string cell_request_marker_get(const Model& model, const ClassRecord& school_class,
                                    PeriodIndex period) {
    if (!school_class.class_group)
        return "   ";
    const ClassGroupPeriod& use = model.class_groups[school_class.class_group].at(period);
    if (!use.used())
        return "   ";
    // In a letter group the period's value is a count of placements, not a code, so the class's
    // own letter is shown.
    if (!is_digit_group(school_class.group_code))
        return {'=', static_cast<char>(school_class.group_code), '='};
    if (use.conflict)
        return "***";
    // The own digit wins over the fixed mark: a fixed period with value 3 shows as "*3*" to a
    // class with digit 2, but as "=3=" to one with digit 3.
    const char frame = use.value == school_class.group_code ? '=' : use.fixed ? '*' : '-';
    return {frame, static_cast<char>('0' + use.value), frame};
}

SymbolCode cell_building_get(const Model& model, const TimetableCell& cell, PeriodIndex period) {
    if (cell.empty())
        return {};
    const LessonRecord& lesson = model[cell.lesson];
    // The building comes from the room that really holds the lesson at this period, searched among
    // all rooms; without one, the lesson's descriptor supplies it.
    if (!lesson.rooms.empty())
        for (const RoomRecord& room : model.rooms)
            if (room.cell(period).lesson == lesson.id)
                return room.travel_code;
    return model.descriptor(lesson).building;
}

void lesson_elements_print(Model& model, const LessonRecord& lesson) {
    for (int day = 0; day < static_cast<int>(model.periods.days.size()); ++day) {
        // Empty references, such as a room slot with no room, print nothing.
        const auto line_print = [&](ElementRef element) {
            if (element)
                model.host.timetable_summary_line(model, element, day);
        };
        line_print(lesson.id);
        for (const ClassId id : lesson.classes) {
            line_print(id);
            model.host.class_group_summary_line(model, id, day);
        }
        for (const TeacherId id : lesson.teachers)
            line_print(id);
        for (const RoomSlot& slot : lesson.rooms)
            line_print(slot.room);
        for (const SubjectId id : lesson.subjects)
            line_print(id);
    }
}

}  // namespace kadro::engine
