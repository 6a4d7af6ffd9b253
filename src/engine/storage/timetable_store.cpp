#include "engine/storage/timetable_store.h"

#include "data_format/lesson.h"
#include "data_format/letters.h"
#include "data_format/placements.h"
#include "engine/grid/grids.h"
#include "engine/grid/room_cells.h"
#include "engine/grid/week_sync.h"
#include "engine/load/messages.h"
#include "engine/weeks/week_selection.h"

#include <algorithm>
#include <vector>

namespace kadro::engine {
namespace {

/// The last of a lesson's option columns tells main menu I that the lesson was left unplaced.
constexpr Field unplaced_option{.column =
                                    lesson_head::options.column + lesson_head::options.width - 1};

void header_fields_store(Model& model) {
    DataRecord& totals = model.store.header(school_totals::code);
    if (model.settings.language_letter != ' ')
        totals.set(school_totals::language_letter, model.settings.language_letter);
    totals.set(school_totals::timetables_to_propose, '1');
    DataRecord& year = model.store.header(school_year::code);
    // Weeks that were never chosen stay blank, so that a save that changes nothing leaves the
    // file as it was.
    const auto week_store = [&year](Field field, int number) {
        if (number != 0 || !year.is_blank(field))
            year.set_number(field, number);
    };
    week_store(school_year::selected_day, model.weeks.chosen_day);
    week_store(school_year::selected_first, model.weeks.chosen_first);
    week_store(school_year::selected_last, model.weeks.chosen_last);
}

/// A position that is only fixed because an element has option X is not stored as fixed.
bool stored_as_fixed(const Model& model, const LessonRecord& lesson,
                     const PositionEntry& position) {
    if (!lesson.has(LessonFlag::has_stored_fixed))
        return false;
    bool fixed = position.shared && position.fixed;  // its cells may all show another lesson
    bool by_option = false;
    grid_elements_visit(model, [&](const GridElement& element) {
        const TimetableCell& cell = element.cell(position.period);
        if (cell.lesson == lesson.id) {
            // The room optimisation fixes rooms, which says nothing about the period.
            const bool counts = element.kind != ElementKind::room || position.fixed;
            fixed |= counts && cell.has(CellFlag::fixed);
            by_option |= element.has(ElementFlag::fixed);
        }
    });
    return fixed && !by_option;
}

bool stored_as_shared(const Model& model, const LessonRecord& lesson,
                      const PositionEntry& position) {
    return lesson.has(LessonFlag::may_overlap) && position.shared &&
           std::ranges::any_of(lesson.classes, [&](ClassId school_class) {
               return model[school_class].cell(position.period).has(CellFlag::several);
           });
}

PlacementMark mark_of(const Model& model, const LessonRecord& lesson,
                      const PositionEntry& position) {
    const bool shared = stored_as_shared(model, lesson, position);
    if (stored_as_fixed(model, lesson, position))
        return shared ? PlacementMark::fixed_and_shared : PlacementMark::fixed;
    return shared ? PlacementMark::shared : PlacementMark::none;
}

void unplaced_option_store(DataRecord& head, const LessonRecord& lesson) {
    if (char_upper(head.character(unplaced_option)) == 'A')
        head.clear(unplaced_option);
    if (lesson.has(LessonFlag::left_unplaced) && lesson.periods_to_place > 0 &&
        head.is_blank(unplaced_option))
        head.set(unplaced_option, 'a');
}

/// False when its placement records are too few for all its positions; those that fit are stored.
bool lesson_placements_store(Model& model, const LessonRecord& lesson) {
    unplaced_option_store(model.store[lesson.record], lesson);
    std::vector<DataRecord*> lines;
    for (DataRecord& record : model.store.group(lesson.record))
        if (record.is(placement_line::code))
            lines.push_back(&record.clear(placement_line::contents));

    int written = 0;
    bool whole = true;
    for (const PositionEntry& position : lesson.placed()) {
        const PeriodEntry& period = model.periods[position.period];
        const PlacementMark mark = mark_of(model, lesson, position);
        for (int room_slot = 1; room_slot <= std::max(lesson.slot_count(), 1);
             ++room_slot, ++written) {
            const auto line = static_cast<std::size_t>(written / placement_line::slot_count);
            if (line >= lines.size()) {
                whole = false;
                continue;
            }
            const int slot = written % placement_line::slot_count;
            lines[line]
                ->set_number(placement_line::day(slot), period.day)
                .set_number(placement_line::period(slot), period.number_in_day)
                .set(placement_line::mark(slot), static_cast<char>(mark));
            if (const RoomId room = lesson_room_find(model, lesson.id, position.period, room_slot))
                lines[line]->set(placement_line::room(slot), model[room].key);
        }
    }
    return whole;
}

}  // namespace

bool timetable_store(Model& model) {
    header_fields_store(model);
    std::vector<LessonId> short_lessons;
    week_span_pass(model, [&](const LessonRecord& lesson) {
        if (!lesson_placements_store(model, lesson) &&
            std::find(short_lessons.begin(), short_lessons.end(), lesson.id) == short_lessons.end())
            short_lessons.push_back(lesson.id);
    });
    week_selection_apply(model);
    // One notice says it: the validation of main menu I makes the records for every lesson, and a
    // notice for each position that did not fit would keep the user answering boxes. It counts the
    // further lessons, so that nobody takes the one it names for the only one.
    if (short_lessons.empty())
        return true;
    const auto others = static_cast<int>(short_lessons.size()) - 1;
    if (others == 0)
        model.notice_show({msg::lesson_not_storable, msg::validate_data},
                          {.lesson = short_lessons.front()});
    else
        model.notice_show(
            {msg::lesson_not_storable, msg::more_lessons_not_storable, msg::validate_data},
            {.lesson = short_lessons.front(), .count = others});
    return false;
}

}  // namespace kadro::engine
