/*
 * Fills the model's element tables from the store in a single walk over the entity heads. The
 * head's kind letter picks the table, and the new element takes its values from the records of the
 * same entity. Two things pass from one entity to the next, the separator just met and the name of
 * the open chain, so the heads have to be visited in store order by one builder. Rooms are linked
 * in a second pass, because a head may name a room that is built after it.
 */
#include "engine/load/element_build.h"

#include <algorithm>

#include "data_format/elements.h"
#include "data_format/lesson.h"
#include "data_format/text.h"
#include "data_format/weights.h"
#include "engine/load/option_letters.h"
#include "engine/model/model.h"

namespace kadro::engine {
namespace {

constexpr int default_max_lunch_periods = 6;
constexpr int default_max_gaps = 6;
constexpr int default_max_main_subjects = 8;
constexpr int default_max_consecutive_periods = 22;
constexpr int any_number = 9;

int number_or(const DataRecord& record, Field field, int when_blank) {
    return record.is_blank(field) ? when_blank : record.number(field);
}

/// A maximum, in which `any_number` stands for no limit.
int maximum(const DataRecord& record, Field field, int when_blank = no_limit) {
    // The default passes the same test as a written value. With a default of 6, a blank gives 6,
    // an 8 stays 8 and a 9 becomes `no_limit`.
    const int value = number_or(record, field, when_blank);
    return value == any_number ? no_limit : value;
}

/// Where a class's and a teacher's limits record keeps the limits of their days.
struct DayLimitColumns {
    Field min_periods;
    Field max_periods;
    Field min_lunch_periods;
    Field max_lunch_periods;
};
constexpr DayLimitColumns class_day_limits{
    class_limits::min_periods_per_day, class_limits::max_periods_per_day,
    class_limits::min_lunch_periods, class_limits::max_lunch_periods};
constexpr DayLimitColumns teacher_day_limits{
    teacher_limits::min_periods_per_day, teacher_limits::max_periods_per_day,
    teacher_limits::min_lunch_periods, teacher_limits::max_lunch_periods};

// Only the maxima go through `maximum`. A blank maximum of periods means no limit, while a blank
// lunch maximum means 6.
void day_limits_read(Attendee& attendee, const DataRecord& limits, const DayLimitColumns& columns) {
    attendee.min_periods_per_day = limits.number(columns.min_periods);
    attendee.max_periods_per_day = maximum(limits, columns.max_periods);
    attendee.min_lunch_periods = limits.number(columns.min_lunch_periods);
    attendee.max_lunch_periods =
        maximum(limits, columns.max_lunch_periods, default_max_lunch_periods);
}

// The weight doubles with each step of the digit: level 3 with digit 2 gives 4 * 4 = 16. The
// factor stops at 32, so digits 5 to 9 weigh the same. The digit is a shift count and must not be
// negative.
int occupancy_weight(int level, int room_use_digit) {
    constexpr int never_elsewhere = 20000;
    const int factor = 1 << std::min(room_use_digit, 5);
    switch (level) {
    case 0: return 0;
    case 1: return 2;
    case 2: return 2 * factor;
    case 3: return 4 * factor;
    // For level 4, digit 3 gives 50 * 8 = 400, and from digit 4 on the fixed weight replaces the
    // product.
    default: return room_use_digit >= 4 ? never_elsewhere : 50 * factor;
    }
}

// One builder must serve the whole walk, since `after_separator_` and `chain_name_` outlive a
// single entity.
class ElementBuilder {
public:
    explicit ElementBuilder(Model& model) : model_(model) {}

    void record_build_dispatch(RecordIndex head) {
        head_ = head;
        entity_ = model_.store.group(head);
        // A separator makes no element. It only leaves a mark for the entity that follows.
        if (entity_.front().character(entity_head::key) == separator_mark) {
            after_separator_ = true;
            return;
        }
        switch (static_cast<ElementKind>(entity_.front().letter())) {
        case ElementKind::subject: subject_record_build(model_.subjects.add()); break;
        case ElementKind::school_class: class_record_build(model_.classes.add()); break;
        case ElementKind::teacher: teacher_record_build(model_.teachers.add()); break;
        case ElementKind::room: room_record_build(model_.rooms.add()); break;
        case ElementKind::lesson_group: group_record_build(model_.groups.add()); break;
        case ElementKind::department: head_build(model_.departments.add()); break;
        // Lessons are not built here, but the `break` still leads to the reset below, so a lesson
        // ends the effect of a separator. An unknown kind returns early and leaves the mark
        // standing.
        case ElementKind::lesson: break;
        default: return;
        }
        after_separator_ = false;
    }

private:
    void head_build(ElementRecord& element) const {
        const DataRecord& head = entity_.front();
        // The data record's code is the head's own letter followed by 1, so one routine serves
        // every kind that is built here.
        const DataRecord& data = record_in(entity_, std::string{head.letter(), '1'});
        element.kind = static_cast<ElementKind>(head.letter());
        element.key = trimmed_right(head.text(entity_head::key));
        element.name = trimmed_right(head.text(entity_head::name));
        // `rooms_link` finds the head again through this index.
        element.record = head_;
        element.colour = data.character(element_data::colour);
        options_apply(element, data.text(element_data::options));
    }

    // Names that begin with the separator mark form chains. The first is the head, and each
    // following grid element with the same name continues it. A different marked name starts a new
    // chain, and an unmarked name closes the open one, so the same marked name after it is a head
    // again.
    void grid_head_build(GridElement& element) {
        head_build(element);
        element.set(ElementFlag::after_separator, after_separator_);
        const bool chained = element.name.starts_with(separator_mark);
        if (chained)
            element.set(element.name == chain_name_ ? ElementFlag::chain_continuation
                                                    : ElementFlag::chain_head);
        chain_name_ = chained ? element.name : std::string();
    }

    // Forces the request into the day and keeps it from running backwards, since the last period
    // is clamped from the first one upwards. With ten periods a day, 12 to 3 becomes 10 to 10, and
    // a first period of 0 becomes 1. The time grid must be set, because a longest day below 1
    // would give `std::clamp` reversed bounds.
    RangeRequest range_request_of(const DataRecord& record) const {
        const int longest_day = model_.periods.periods_per_day;
        const int first = std::clamp(record.number(free_block::first_period), 1, longest_day);
        return {.first = first,
                .last = std::clamp(record.number(free_block::last_period), first, longest_day),
                .days = record.number(free_block::days)};
    }

    void class_record_build(ClassRecord& school_class) {
        grid_head_build(school_class);
        const DataRecord& limits = record_in(entity_, class_limits::code);
        day_limits_read(school_class, limits, class_day_limits);
        // These two maxima use `number_or`, so a 9 stays nine here and does not lift the limit.
        school_class.max_consecutive_main_subjects = number_or(
            limits, class_limits::max_consecutive_main_subjects, default_max_main_subjects);
        school_class.max_main_subjects_per_day =
            number_or(limits, class_limits::max_main_subjects_per_day, default_max_main_subjects);
        // The digits 1 to 9 give the codes 1 to 9, and higher characters keep their character
        // code, so A gives 65 and cannot meet a digit's code. A blank or 0 leaves the code
        // untouched. The cast to unsigned keeps characters above 127 from comparing as negative.
        if (const auto group =
                static_cast<unsigned char>(limits.character(class_limits::class_group));
            group > '0')
            school_class.group_code = group <= '9' ? group - '0' : group;

        const DataRecord& pupils = record_in(entity_, class_pupils::code);
        school_class.pupils = std::min(
            pupils.number(class_pupils::girls) + pupils.number(class_pupils::boys), max_pupils);
        school_class.range_request = range_request_of(record_in(entity_, class_reference::code));
    }

    void teacher_record_build(TeacherRecord& teacher) {
        grid_head_build(teacher);
        const DataRecord& limits = record_in(entity_, teacher_limits::code);
        day_limits_read(teacher, limits, teacher_day_limits);
        teacher.min_gaps = limits.number(teacher_limits::min_gaps);
        teacher.max_gaps = maximum(limits, teacher_limits::max_gaps, default_max_gaps);
        // A blank gives 22, and anything else is decoded from its single character.
        teacher.max_consecutive_periods =
            limits.is_blank(teacher_limits::max_consecutive_periods)
                ? default_max_consecutive_periods
                : digit_decode(limits.character(teacher_limits::max_consecutive_periods));

        const DataRecord& duties = record_in(entity_, teacher_duties::code);
        teacher.range_request = range_request_of(duties);
        teacher.rest_periods = duties.number(teacher_duties::free_marginal_periods);
        // One teacher with rest periods is enough to set this for the whole model, and later
        // teachers do not clear it.
        model_.any_teacher_rest |= teacher.rest_periods > 0;
    }

    void room_record_build(RoomRecord& room) {
        grid_head_build(room);
        const DataRecord& data = record_in(entity_, room_data::code);
        // Levels above 4 count as 4. The weight then depends on this level and on a digit that
        // holds for the whole store.
        room.occupancy_level = std::min(data.number(room_data::occupancy_weight), 4);
        room.occupancy_weight = occupancy_weight(
            room.occupancy_level, weight_digit(model_.store, weight_field::room_occupancy));
        const char travel_symbol = data.character(room_data::travel_symbol);
        // A plus sign is a mark and not a travel code. Such a room keeps the default travel code
        // and capacity, and does not count towards `any_room_capacity`.
        if (travel_symbol == '+') {
            room.set(ElementFlag::room_plus_mark);
            return;
        }
        room.travel_code = SymbolCode::from(travel_symbol);
        room.capacity = std::min(data.number(room_data::capacity), max_pupils);
        model_.any_room_capacity |= room.capacity > 0;
    }

    void subject_record_build(SubjectRecord& subject) const {
        head_build(subject);
        const DataRecord& data = record_in(entity_, subject_data::code);
        subject.min_afternoon_periods = data.number(subject_data::min_afternoon_periods);
        // A blank and a 9 both mean no limit, while the minimum above is taken as written.
        subject.max_afternoon_periods = maximum(data, subject_data::max_afternoon_periods);
        subject.class_succession = SymbolCode::from(data.character(subject_data::class_succession));
        subject.teacher_succession =
            SymbolCode::from(data.character(subject_data::teacher_succession));
    }

    void group_record_build(GroupRecord& group) const {
        head_build(group);
        group.group_kind = entity_.front().character(lesson_group_head::group_kind);
        const DaySet days = model_.calendar.teaching_days_setup(entity_);
        group.weeks = {days};
        // Compares the group's days with those the calendar marks for the same first day, last day
        // and week types. Any difference means that the group leaves out days within its own span.
        group.set(ElementFlag::has_days_off,
                  days != model_.calendar.teaching_days_mark(days.first_day, days.last_day,
                                                             days.week_types));
    }

    Model& model_;
    RecordIndex head_ = no_record;
    ConstRecordGroup entity_;
    bool after_separator_ = false;
    // Empty while no chain is open. A marked name is never empty, so the first one met becomes a
    // head.
    std::string chain_name_;
};

/// The heads of all four kinds name a room in the same columns.
template <class Table>
void rooms_link(Model& model, Table& elements) {
    for (ElementRecord& element : elements) {
        const std::string_view key = model.store[element.record].text(class_head::room);
        // The element found is used whether or not the match is exact, and no message is given.
        element.room = element_search(model, ElementKind::room, key).element.as<RoomId>();
    }
}

}  // namespace

void elements_build(Model& model) {
    // Shared by all heads so that separators and chains carry over.
    ElementBuilder builder(model);
    for (const RecordIndex head : model.store.heads())
        builder.record_build_dispatch(head);
    // All rooms exist from here on, so a room may also name one that stands later in the store.
    rooms_link(model, model.subjects);
    rooms_link(model, model.classes);
    rooms_link(model, model.teachers);
    rooms_link(model, model.rooms);
}

}  // namespace kadro::engine
