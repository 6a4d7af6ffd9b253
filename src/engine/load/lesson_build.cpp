/*
 * Turns the lesson entities of the store into lessons, one short-lived builder for each. The
 * builder reads the head, the lesson group, the elements, the rooms and the stored positions, and
 * on the way collects reasons to ignore the lesson. Only then is it decided whether the lesson
 * stays, and only one that stays is entered in the lists of its elements. The number of the open
 * numbered group runs on from lesson to lesson, so file order counts.
 */
#include "engine/load/lesson_build.h"

#include <algorithm>

#include "data_format/lesson.h"
#include "data_format/text.h"
#include "data_format/usable_values.h"
#include "engine/load/messages.h"
#include "engine/load/option_letters.h"
#include "engine/model/model.h"
#include "engine/storage/placement_slots.h"

namespace kadro::engine {
namespace {

// Counted over all lessons together, not for each one.
constexpr int max_undefined_key_reports = 5;
constexpr int numbered_group_count = 15;
constexpr char unnamed_mark = '?';

class LessonBuilder {
public:
    LessonBuilder(Model& model, LessonRecord& lesson)
        : model_(model), lesson_(lesson), entity_(model.store.group(lesson.record)) {}

    // The order matters. The group may override what the head set, the class marks are checked
    // against the finished class list, and the stored positions need the number of periods. Only
    // the classes are sorted here; teachers and subjects stay in the order of their lines.
    void lesson_record_build() {
        head_read();
        group_read();
        elements_read(lesson_line::school_class, lesson_.classes);
        std::ranges::sort(lesson_.classes);
        elements_read(lesson_line::teacher, lesson_.teachers);
        class_marks_check();
        elements_read(lesson_line::subject, lesson_.subjects);
        rooms_read();
        stored_positions_read();
    }

private:
    void head_read() {
        const DataRecord& head = entity_.front();
        lesson_.number = head.number(lesson_head::number);
        lesson_.colour = head.character(lesson_head::colour);
        options_apply(lesson_, head.text(lesson_head::options));
        lesson_.set(LessonFlag::class_in_exchange_range);
        lesson_.set(LessonFlag::valid_in_all_weeks);
        // Nothing is placed yet, so all periods are still to be placed.
        lesson_.periods = lesson_.periods_to_place = head.number(lesson_head::periods);
        // A blank means that every period needs the room, whereas a written 0 is kept as 0.
        lesson_.periods_in_room = head.is_blank(lesson_head::periods_in_room)
                                      ? lesson_.periods
                                      : head.number(lesson_head::periods_in_room);
        lesson_.min_doubles = head.number(lesson_head::min_doubles);
        lesson_.max_doubles = head.number(lesson_head::max_doubles);
    }

    void group_read() {
        const std::string_view key =
            record_in(entity_, lesson_dates::code).text(lesson_dates::lesson_group);
        // Depends on the key alone, so it is set even if no group is found for it.
        lesson_.set(LessonFlag::in_lesson_group, !is_blank(key));
        lesson_.group =
            element_search(model_, ElementKind::lesson_group, key).element.as<GroupId>();
        if (!lesson_.group)
            return;
        const GroupRecord& group = model_.groups[lesson_.group];
        // The group's colour replaces the lesson's own unless it is blank. The two flags below are
        // only added, so a lesson that is fixed by its own options stays fixed in a group that is
        // not.
        if (group.colour != ' ')
            lesson_.colour = group.colour;
        if (group.has(ElementFlag::ignored))
            lesson_.set(LessonFlag::ignored);
        if (group.has(ElementFlag::fixed))
            lesson_.set(LessonFlag::fixed);
    }

    // Collects one column of the lesson lines in the order of first appearance, without empty ids
    // and repeats. The lookup can also mark the lesson as ignored or report a key, so a call does
    // more than fill the list.
    template <class TypedId>
    void elements_read(Field field, std::vector<TypedId>& list) {
        for (const DataRecord& line : entity_) {
            if (!line.is(lesson_line::code))
                continue;
            const auto id = element_named<TypedId>(line.text(field));
            if (id && std::ranges::find(list, id) == list.end())
                list.push_back(id);
        }
    }

    /// A teacher cannot keep more classes than the lesson has.
    void class_marks_check() {
        for (DataRecord& line : entity_) {
            if (!line.is(lesson_line::code))
                continue;
            const int highest =
                std::max(digit_decode(line.character(lesson_line::first_class_line)),
                         digit_decode(line.character(lesson_line::last_class_line)));
            // Changes the records in the store. In a lesson with two classes, a 3 in either column
            // clears both.
            if (highest > std::ssize(lesson_.classes))
                line.clear(lesson_line::first_class_line).clear(lesson_line::last_class_line);
        }
    }

    void rooms_read() {
        // Remembers the slot of the latest lesson line, because the values record with the pupils
        // follows the line it belongs to. After a line without a room it is 0, and those pupils
        // are passed over.
        int slot = 0;
        for (DataRecord& record : entity_) {
            if (record.is(lesson_line::code)) {
                slot = room_slot_of(record);
                record.flags = static_cast<std::uint8_t>(slot);
            } else if (record.is(lesson_line_values::code) && slot > 0) {
                lesson_.slot(slot).pupils = record.number(lesson_line_values::pupils);
            }
        }
    }

    /// The number of the slot for the line's room, which is added when it is new; 0 for a line
    /// without one.
    int room_slot_of(const DataRecord& line) {
        const auto room = element_named<RoomId>(line.text(lesson_line::room));
        const auto home_room = element_named<RoomId>(line.text(lesson_line::home_room));
        // The home room stands in when the line names no room. Lines with the same needed room
        // share a slot, so the rooms R, R and S give the numbers 1, 1 and 2.
        const RoomId needed = room ? room : home_room;
        if (!needed)
            return 0;
        auto slot = std::ranges::find(lesson_.rooms, needed, &RoomSlot::room);
        // `insert` returns a fresh iterator, which is needed because the vector may have moved its
        // contents.
        if (slot == lesson_.rooms.end())
            slot = lesson_.rooms.insert(slot, RoomSlot{.room = needed, .home_room = {}});
        // Noted only beside a room of its own. A later line with the same room replaces the home
        // room noted before.
        if (room && home_room)
            slot->home_room = home_room;
        return static_cast<int>(slot - lesson_.rooms.begin()) + 1;
    }

    // Finds the element that a key names, of the kind that belongs to the id type. Blank keys and
    // those that begin with a dot and a space give an empty id in silence, and an unnamed element
    // gives one too but leaves a flag on the lesson. An inexact match may be reported, yet its
    // element is still used.
    template <class TypedId>
    TypedId element_named(std::string_view key) {
        if (is_blank(key) || key.starts_with(". "))
            return {};
        if (key.front() == unnamed_mark) {
            lesson_.set(LessonFlag::has_unnamed_element);
            return {};
        }
        const ElementKind kind = ElementRef(TypedId{}).kind;
        const ElementMatch match = element_search(model_, kind, key);
        if (!match.exact)
            undefined_key_report(kind, key);
        // One ignored element is enough for `lessons_build` to drop the whole lesson.
        if (match.element && model_.element(match.element)->has(ElementFlag::ignored))
            lesson_.set(LessonFlag::ignored);
        return match.element.as<TypedId>();
    }

    // The count is kept in the model, so after five reports further unknown keys pass without a
    // notice.
    void undefined_key_report(ElementKind kind, std::string_view key) {
        if (!key_names_element(kind, key) ||
            model_.memory.undefined_keys_reported >= max_undefined_key_reports)
            return;
        ++model_.memory.undefined_keys_reported;
        model_.notice_show({msg::building_lesson, msg::key_undefined},
                           {.lesson = lesson_.id, .text = key});
    }

    void stored_positions_read() {
        // Keeps at least one position, even for a lesson with 0 periods.
        lesson_.positions.resize(static_cast<std::size_t>(std::max(lesson_.periods, 1)));
        std::vector<StoredPosition>& stored = lesson_.stored_positions;
        for (const PlacementSlot& slot : placement_slots_read(entity_, model_.periods)) {
            if (slot.fixed)
                lesson_.set(LessonFlag::has_stored_fixed);
            if (slot.shared)
                lesson_.set(LessonFlag::may_overlap);
            // A period that occurs twice is stored once and is fixed if either slot was. With
            // three periods, the slots 12, 5, 12 fixed, 8 and 9 leave 5, 8 and 12 fixed, and the 9
            // finds no place.
            const auto known = std::ranges::find(stored, slot.period, &StoredPosition::period);
            if (known != stored.end())
                known->fixed |= slot.fixed;
            else if (stored.size() < lesson_.positions.size())
                stored.push_back({slot.period, slot.fixed});
        }
        // Sorted last, since the limit above keeps the periods that were read first, not the
        // earliest ones.
        std::ranges::sort(stored, {}, &StoredPosition::period);
    }

    Model& model_;
    LessonRecord& lesson_;
    RecordGroup entity_;
};

/// Option 1 opens the next numbered group; the options 5 and 9 join the one that is open.
void numbered_group_join(LessonRecord& lesson, int& open_group) {
    // The numbers run from 1 to 15 and then start again: 0 gives 1, and 15 gives 15 % 15 + 1 = 1.
    // A lesson that joins before any group was opened gets 0.
    if (lesson.has(LessonFlag::early_in_week))
        open_group = open_group % numbered_group_count + 1;
    if (lesson.has_any({LessonFlag::early_in_week, LessonFlag::mid_week, LessonFlag::late_in_week}))
        lesson.numbered_group = open_group;
}

void elements_link(Model& model, const LessonRecord& lesson) {
    for_each_element(lesson,
                     [&](ElementRef ref) { model.element(ref)->lessons.push_back(lesson.id); });
    if (lesson.group)
        model.groups[lesson.group].lessons.push_back(lesson.id);
    // Only the first class of the sorted list gets the flag.
    if (lesson.min_doubles > 0 && !lesson.classes.empty())
        model[lesson.classes.front()].set(ElementFlag::has_doubles);
}

}  // namespace

void lessons_build(Model& model) {
    // A lesson with a value that cannot be used stays out, and so its records stay as they are.
    std::vector<RecordIndex> damaged;
    // The binary search below needs these indexes in ascending order, so the fields have to come
    // in record order.
    for (const DamagedField& field : damaged_fields_find(model.store.records()))
        damaged.push_back(field.record);
    const auto is_damaged = [&](RecordIndex head) {
        // Looks for the first damaged record at or after the head. For a head at 40 with six
        // records, 44 lies inside the entity and 46 does not.
        const auto first = std::ranges::lower_bound(damaged, head);
        return first != damaged.end() &&
               *first < head + static_cast<RecordIndex>(model.store.group(head).size());
    };

    int open_group = 0;
    for (const RecordIndex head : model.store.heads()) {
        const DataRecord& record = model.store[head];
        if (!record.is(lesson_head::code) ||
            record.character(lesson_head::number) == separator_mark || is_damaged(head))
            continue;
        LessonRecord& lesson = model.lessons.add();
        lesson.record = head;
        LessonBuilder(model, lesson).lesson_record_build();
        // Comes before the lesson may be dropped, so an ignored lesson with option 1 still opens a
        // group for those after it.
        numbered_group_join(lesson, open_group);
        // Has to precede `elements_link`, or elements would keep the id of a removed lesson. The
        // lesson is the last one added, so `remove_last` takes out the right one, and `lesson`
        // must not be used after that.
        if (lesson.number == 0 || lesson.has(LessonFlag::ignored)) {
            model.lessons.remove_last();
            continue;
        }
        elements_link(model, lesson);
        model.progress_show(msg::lesson_built, {.lesson = lesson.id});
    }
}

}  // namespace kadro::engine
