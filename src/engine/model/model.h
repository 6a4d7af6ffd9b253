// The timetable model: all that the engine knows about one load of a data file.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/model/class_group_item.h"
#include "engine/model/class_subject_item.h"
#include "engine/model/element_record.h"
#include "engine/model/engine_host.h"
#include "engine/model/ids.h"
#include "engine/model/lesson_record.h"
#include "engine/model/run_state.h"
#include "engine/model/settings.h"
#include "engine/model/time_grid.h"
#include "engine/model/week_context.h"
#include "engine/model/weights.h"
#include "engine/storage/record_store.h"
#include "framework/calendar/school_calendar.h"

namespace kadro::engine {

/// What the engine remembers from one load to the next, for as long as its module runs.
struct EngineMemory {
    bool test_mode =
        false;  ///< the configuration's test letter is set: every program fault is shown
    int undefined_keys_reported = 0;
    int dayless_lessons_reported = 0;
    FaultCounts faults{};
};

/// Filled by `timetable_load`. No table grows afterwards, so references into them stay valid.
struct Model {
    Model(EngineHost& its_host, EngineMemory& its_memory) : host(its_host), memory(its_memory) {}

    EngineHost& host;
    EngineMemory& memory;

    RecordStore store;
    ModelSettings settings;
    SchoolCalendar calendar;
    TimeGrid periods;
    OptimisationWeights weights;
    WeekSelection weeks;
    RunState run;

    IdTable<DepartmentId, DepartmentRecord> departments;
    IdTable<SubjectId, SubjectRecord> subjects;
    IdTable<GroupId, GroupRecord> groups;
    IdTable<ClassId, ClassRecord> classes;
    IdTable<TeacherId, TeacherRecord> teachers;
    IdTable<RoomId, RoomRecord> rooms;
    IdTable<LessonId, LessonRecord> lessons;
    IdTable<DescriptorId, LessonDescriptor> descriptors;
    IdTable<ClassSubjectItemId, ClassSubjectItem> items;
    IdTable<ClassGroupId, ClassGroupItem> class_groups;

    /// The periods of all lessons, each counted once per class, and once for a lesson without
    /// classes.
    int total_hours = 0;
    bool any_teacher_rest = false;
    bool any_room_capacity = false;

    /// The user cancelled the run, or the data hold an error. Every long loop ends on it.
    bool stopped = false;
    /// The master data hold an error that only main menu I can mend.
    bool data_errors = false;

    LessonRecord& operator[](LessonId id) { return lessons[id]; }
    ClassRecord& operator[](ClassId id) { return classes[id]; }
    TeacherRecord& operator[](TeacherId id) { return teachers[id]; }
    RoomRecord& operator[](RoomId id) { return rooms[id]; }
    SubjectRecord& operator[](SubjectId id) { return subjects[id]; }
    ClassSubjectItem& operator[](ClassSubjectItemId id) { return items[id]; }
    const LessonRecord& operator[](LessonId id) const { return lessons[id]; }
    const ClassRecord& operator[](ClassId id) const { return classes[id]; }
    const TeacherRecord& operator[](TeacherId id) const { return teachers[id]; }
    const RoomRecord& operator[](RoomId id) const { return rooms[id]; }
    const SubjectRecord& operator[](SubjectId id) const { return subjects[id]; }
    const ClassSubjectItem& operator[](ClassSubjectItemId id) const { return items[id]; }

    const LessonDescriptor& descriptor(const LessonRecord& lesson) const {
        return descriptors[lesson.descriptor];
    }

    /// The element that `ref` names; null for none and for a lesson.
    ElementRecord* element(ElementRef ref);
    const ElementRecord* element(ElementRef ref) const;
    /// The same, and null too unless it is a class, a teacher or a room.
    GridElement* grid_element(ElementRef ref);
    const GridElement* grid_element(ElementRef ref) const;
    /// How many there are of a kind; their ids run from 1 to this.
    int count(ElementKind kind) const;

    void progress_show(int message, const MessageValues& values = {},
                       Severity severity = Severity::step) {
        host.progress_show(*this, message, values, severity);
    }
    void warn(int message, const MessageValues& values) {
        progress_show(message, values, Severity::warning);
    }
    void notice_show(std::initializer_list<int> messages, const MessageValues& values) {
        host.notice_show(*this, messages, values);
    }
};

struct ElementMatch {
    ElementRef element;  ///< none when the key names nothing
    bool exact = false;  ///< found without ignoring letter case
};

/// The first element of a kind with that key: exactly, or else in any letter case.
ElementMatch element_search(const Model& model, ElementKind kind, std::string_view key);

/// The first lesson with that number, or none.
LessonId lesson_search(const Model& model, int number);

}  // namespace kadro::engine
