// A model loaded from a test school, with all that the load reported.
#pragma once

#include "engine/load/timetable_load.h"
#include "engine/model/model.h"
#include "support/school_builder.h"

#include <string>
#include <vector>

namespace kadro::engine {

// Takes the engine's messages itself: as the EngineHost handed to the model it collects what the
// load reports, for a test to compare afterwards.
class LoadedSchool : private EngineHost {
public:
    // The load runs in the body, when all members exist, because it may call the two overrides,
    // which write to warnings and notices.
    explicit LoadedSchool(std::vector<DataRecord> records) {
        error = timetable_load(model, std::move(records));
    }
    explicit LoadedSchool(const SchoolBuilder& school) : LoadedSchool(school.records()) {}

    LessonRecord& lesson(int number) { return model[lesson_search(model, number)]; }
    ClassRecord& school_class(std::string_view key) { return named<ClassId>(key); }
    TeacherRecord& teacher(std::string_view key) { return named<TeacherId>(key); }
    RoomRecord& room(std::string_view key) { return named<RoomId>(key); }
    PeriodIndex period(int day, int number) const { return model.periods.find(day, number); }

    /// Where a lesson stands, as "1/2 3/4!": day, period, and a mark for a fixed position.
    std::string positions(int number) {
        // Stays empty for a lesson without a position.
        std::string text;
        for (const PositionEntry& position : lesson(number).placed()) {
            const PeriodEntry& entry = model.periods[position.period];
            text += (text.empty() ? "" : " ") + std::to_string(entry.day) + '/' +
                    std::to_string(entry.number_in_day) + (position.fixed ? "!" : "");
        }
        return text;
    }

    std::vector<int> warnings;
    std::vector<int> notices;  ///< every message of every box
    EngineMemory memory;
    // Must stand behind memory, as members are initialised in the order of their declaration.
    Model model{*this, memory};
    LoadError error = LoadError::none;

private:
    template <class TypedId>
    auto named(std::string_view key) -> decltype(model[TypedId{}]) {
        // The kind comes from a default TypedId, so one lookup serves classes, teachers and rooms.
        return model[element_search(model, ElementRef(TypedId{}).kind, key)
                         .element.template as<TypedId>()];
    }

    void progress_show(Model&, int message, const MessageValues&, Severity severity) override {
        // Other severities are dropped, so an empty list does not mean that nothing was shown.
        if (severity == Severity::warning)
            warnings.push_back(message);
    }
    void notice_show(Model&, std::initializer_list<int> messages, const MessageValues&) override {
        notices.insert(notices.end(), messages);
    }
};

}  // namespace kadro::engine
