/*
 * Finds the cells in which the timetable differs from a saved file. All occupied cells are first
 * marked as changed; each placement of a saved lesson then takes the mark back where the model
 * agrees and sets it where it does not. What is still marked at the end spreads to the other
 * elements of the lesson in that cell. The order is essential: old marks must go first, and
 * spreading must wait until the saved lessons are judged, or it would start from cells that prove
 * unchanged. The results live in the flags of the model's elements and cells.
 */
#include "engine/diagnosis/comparison.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "data_format/entity.h"
#include "data_format/header_records.h"
#include "data_format/lesson.h"
#include "data_format/text.h"
#include "engine/grid/grids.h"
#include "engine/grid/room_cells.h"
#include "engine/storage/placement_slots.h"

namespace kadro::engine {
namespace {

/// A line of a lesson of either file, with the elements that the model knows by its keys.
struct Line {
    // Either reference may be empty, so the users of a line test them before they reach for a
    // grid.
    ElementRef school_class;
    ElementRef teacher;
    int class_position = 0;  ///< among the lesson's classes, in the order of their lines
    int first_class = 0;     ///< the positions that the teacher teaches; a last of 0 means all
    int last_class = 0;
    int room_slot = 0;

    bool covers(int position) const {
        // With 2 and 3 as first and last, the positions 2 and 3 are covered and 1 is not. A last
        // of 0 covers position 0 too, which is that of a line without a class.
        return last_class == 0 || (position >= first_class && position <= last_class);
    }
};

/// The place of a key, from 1, among those met so far, which it joins if it is new; 0 for none.
int place_among(std::vector<std::string_view>& keys, std::string_view key) {
    if (is_blank(key) || trimmed(key) == ".")
        return 0;
    // Looked up before it is added, so a repeated key keeps its first place: 5A, 5B, 5A give 1, 2,
    // 1.
    if (std::ranges::count(keys, key) == 0)
        keys.push_back(key);
    return static_cast<int>(std::ranges::find(keys, key) - keys.begin()) + 1;
}

// Serves the saved lessons as well as the model's own. Since keys are resolved in the model both
// times, lines from either file can be compared with its elements.
std::vector<Line> lines_read(const Model& model, ConstRecordGroup lesson) {
    std::vector<Line> lines;
    std::vector<std::string_view> classes;
    std::vector<std::string_view> rooms;
    for (const DataRecord& record : lesson) {
        if (!record.is(lesson_line::code))
            continue;
        const std::string_view class_key = record.text(lesson_line::school_class);
        // A line that names no room counts with its home room, so that it still gets a room slot.
        const Field room =
            record.is_blank(lesson_line::room) ? lesson_line::home_room : lesson_line::room;
        lines.push_back(
            {element_search(model, ElementKind::school_class, class_key).element,
             element_search(model, ElementKind::teacher, record.text(lesson_line::teacher)).element,
             place_among(classes, class_key),
             digit_decode(record.character(lesson_line::first_class_line)),
             digit_decode(record.character(lesson_line::last_class_line)),
             place_among(rooms, record.text(room))});
    }
    return lines;
}

bool has_ignore_letter(std::string_view options) {
    return options.find(option_letter::ignore) != std::string_view::npos;
}

/// The lessons that a saved file leaves out of its timetable, by their own option or an element's.
class IgnoredLessons {
public:
    explicit IgnoredLessons(const RecordStore& saved) {
        for (const RecordIndex head : saved.heads()) {
            const char kind = saved[head].letter();
            // The options stand in the record whose code is the letter of the kind followed by 1.
            const DataRecord& data = record_in(saved.group(head), std::string{kind, '1'});
            // The kind belongs to the entry because a class and a teacher may have the same key.
            // The keys are views into the saved store, which must therefore outlive this object.
            if (has_ignore_letter(data.text(element_data::options)))
                elements_.emplace(kind, saved[head].text(entity_head::key));
        }
    }

    // One line that names an ignored element is enough to leave out the whole lesson, and a lesson
    // without periods is left out as well. The group must not be empty, since its first record is
    // read.
    bool contains(ConstRecordGroup lesson) const {
        const auto names_ignored = [&](const DataRecord& record) {
            const auto is = [&](ElementKind kind, Field key) {
                return elements_.contains({letter_of(kind), record.text(key)});
            };
            if (record.is(lesson_dates::code))
                return is(ElementKind::lesson_group, lesson_dates::lesson_group);
            return record.is(lesson_line::code) &&
                   (is(ElementKind::school_class, lesson_line::school_class) ||
                    is(ElementKind::teacher, lesson_line::teacher) ||
                    is(ElementKind::subject, lesson_line::subject) ||
                    is(ElementKind::room, lesson_line::room) ||
                    is(ElementKind::room, lesson_line::home_room));
        };
        return lesson.front().number(lesson_head::periods) == 0 ||
               has_ignore_letter(lesson.front().text(lesson_head::options)) ||
               std::ranges::any_of(lesson, names_ignored);
    }

private:
    std::set<std::pair<char, std::string_view>> elements_;
};

/// Every occupied cell counts as changed until the saved file is found to have its lesson there.
class Comparison {
public:
    Comparison(Model& model, RoomsCompared rooms, ComparisonWatch& watch)
        : model_(model), with_rooms_(rooms == RoomsCompared::yes), watch_(watch) {
        // Marks only the cells, not their elements. An element is flagged once a cell of it is
        // judged to differ or is found still marked by `changes_spread`; otherwise each element
        // with a lesson would be listed.
        cells_visit([](ElementRef, PeriodIndex, TimetableCell& cell) {
            cell.flags.set(CellFlag::changed, !cell.empty());
        });
    }

    void saved_lesson_compare(ConstRecordGroup saved) {
        const LessonId lesson = lesson_search(model_, saved.front().number(lesson_head::number));
        // A number that the model does not know gives an empty lesson, which goes on: its saved
        // placements are all differences. Only a known lesson that is not valid is passed over.
        if (lesson && model_[lesson].has(LessonFlag::not_valid))
            return;
        const std::vector<Line> lines = lines_read(model_, saved);
        for (const PlacementSlot& slot : placement_slots_read(saved, model_.periods)) {
            // A placement with several rooms has a slot for each. Classes and teachers are judged
            // at the first alone, since the result for them does not depend on the room.
            if (slot.room_slot == 1)
                attendees_compare(lesson, lines, slot.period);
            if (with_rooms_ && !is_blank(slot.room) && trimmed(slot.room) != ".")
                room_compare(lesson, lines, slot);
        }
    }

    /// A lesson that is new in a cell also changes the timetables of those whom it meets there.
    void changes_spread() {
        cells_visit([this](ElementRef element, PeriodIndex period, const TimetableCell& cell) {
            if (!cell.has(CellFlag::changed))
                return;
            // Needed for the cells that still carry the mark of the constructor: their elements
            // have not been flagged yet.
            change_mark(element, period);
            // An emptied cell has no lesson to follow. The cells marked during this same visit may
            // come up later in it; without the look into `consequences_` the change would run on
            // from partner to partner.
            if (!cell.empty() && !consequences_.contains({element.kind, element.value, period}))
                partners_mark(element, period, cell);
        });
    }

private:
    template <class Visit>
    void cells_visit(Visit visit) {
        grid_elements_visit(model_, [&](auto& element) {
            // Rooms that are not compared keep the cleared flags from the start and so never
            // appear as changed.
            if (!with_rooms_ && element.kind == ElementKind::room)
                return;
            watch_.key_show(element.key);
            for (PeriodIndex period = 0; period < model_.periods.size(); ++period)
                visit(element.id, period, element.cell(period));
        });
    }

    // Sets both flags together, so that a listed element also has a period to show. The reference
    // must name an element with a grid, because the result is used untested.
    void change_mark(ElementRef ref, PeriodIndex period) {
        GridElement& element = *model_.grid_element(ref);
        element.set(ElementFlag::changed_by_comparison);
        element.cell(period).flags.set(CellFlag::changed);
    }

    /// For a cell that has changed only through another element, so that nothing spreads from it.
    void consequence_mark(ElementRef element, PeriodIndex period) {
        if (!element)
            return;
        change_mark(element, period);
        consequences_.emplace(element.kind, element.value, period);
    }

    // The only place where a comparison takes back a mark.
    void cell_judge(ElementRef element, PeriodIndex period, bool unchanged) {
        if (unchanged)
            model_.grid_element(element)->cell(period).flags.clear(CellFlag::changed);
        else
            change_mark(element, period);
    }

    void attendees_compare(LessonId lesson, const std::vector<Line>& lines, PeriodIndex period) {
        // For an unchanged cell the lesson must stand at the period and the attendee must still
        // belong to it. If a lesson stays in place but passes from one teacher to another, the
        // cell of the saved teacher is marked here, while that of the new one keeps the mark it
        // had from the start.
        const bool stands_there = lesson && stands_at(model_[lesson], period);
        for (const Line& line : lines)
            for (const ElementRef attendee : {line.school_class, line.teacher})
                if (attendee)
                    cell_judge(attendee, period,
                               stands_there && std::ranges::count(model_.element(attendee)->lessons,
                                                                  lesson) > 0);
    }

    void room_compare(LessonId lesson, const std::vector<Line>& lines, const PlacementSlot& slot) {
        const ElementMatch match = element_search(model_, ElementKind::room, slot.room);
        // Only an exact match counts as the same room. For a room unknown to the model there is no
        // cell to judge, but the lesson's people are still marked below.
        const RoomId room = match.exact ? match.element.as<RoomId>() : RoomId{};
        const bool unchanged =
            room && lesson && lesson_room_find(model_, lesson, slot.period, slot.room_slot) == room;
        if (room)
            cell_judge(room, slot.period, unchanged);
        // A lesson may keep its period and change only its room. `attendees_compare` sees no
        // difference then, so the people concerned are marked here.
        if (unchanged)
            return;
        for (const Line& line : lines) {
            if (line.room_slot == slot.room_slot)
                consequence_mark(line.teacher, slot.period);
            if (line.covers(slot.room_slot))
                consequence_mark(line.school_class, slot.period);
        }
    }

    // Tells whether the element meets the given line of the lesson: a room by its slot, a class by
    // its position among those the teacher covers, a teacher by name. A class in second position
    // has no part in a line that covers only the first, although both belong to one lesson.
    static bool takes_part(ElementRef element, int room_slot, const Line& line,
                           const std::vector<Line>& lines) {
        if (element.kind == ElementKind::room)
            return line.room_slot == room_slot;
        const auto own = std::ranges::find(lines, element, &Line::school_class);
        return own == lines.end() ? line.teacher == element : line.covers(own->class_position);
    }

    void partners_mark(ElementRef element, PeriodIndex period, const TimetableCell& cell) {
        const auto mark = [&](ElementRef partner) {
            // A partner that is already marked is left alone. Entered among the consequences, a
            // cell that changed on its own account would no longer spread its change.
            if (partner && partner.kind != element.kind &&
                !model_.grid_element(partner)->cell(period).has(CellFlag::changed))
                consequence_mark(partner, period);
        };
        // Reads the lesson as it stands in the model now, not as saved, because the cell shows the
        // present lesson.
        const std::vector<Line> lines =
            lines_read(model_, model_.store.group(model_[cell.lesson].record));
        for (const Line& line : lines) {
            if (!takes_part(element, cell.slot(), line, lines))
                continue;
            mark(line.teacher);
            // The classes are looked for in all lines, as a teacher may cover classes that are
            // named in other lines than his own.
            for (const Line& other : lines)
                if (line.covers(other.class_position))
                    mark(other.school_class);
            if (with_rooms_ && line.room_slot > 0)
                mark(lesson_room_find(model_, cell.lesson, period, line.room_slot));
        }
    }

    Model& model_;
    bool with_rooms_;
    ComparisonWatch& watch_;
    // The cells marked by `consequence_mark`, by kind, element and period; the kind is needed
    // because numbers are told apart only within it.
    std::set<std::tuple<ElementKind, int, PeriodIndex>> consequences_;
};

}  // namespace

// Clears rooms too, so that no marks remain from an earlier comparison with rooms when the next
// one goes without them.
void comparison_marks_clear(Model& model) {
    grid_elements_visit(model, [](GridElement& element) {
        element.clear(ElementFlag::changed_by_comparison);
        for (TimetableCell& cell : element.cells)
            cell.flags.clear(CellFlag::changed);
    });
}

void timetable_compare(Model& model, const RecordStore& saved, RoomsCompared rooms,
                       ComparisonWatch& watch) {
    comparison_marks_clear(model);
    const IgnoredLessons ignored(saved);
    Comparison comparison(model, rooms, watch);
    for (const RecordIndex head : saved.heads()) {
        // The records at the head of the file are not shown to the watch, as they are no elements
        // or lessons.
        if (head >= header_record_count)
            watch.key_show(trimmed_right(saved[head].text(entity_head::key)));
        if (saved[head].is(lesson_head::code) && !ignored.contains(saved.group(head)))
            comparison.saved_lesson_compare(saved.group(head));
    }
    comparison.changes_spread();
}

void timetable_compare(Model& model, const RecordStore& saved, RoomsCompared rooms) {
    ComparisonWatch unwatched;
    timetable_compare(model, saved, rooms, unwatched);
}

}  // namespace kadro::engine
