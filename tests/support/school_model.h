// A small school loaded into the engine, with its timetable readable as text.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/grid/placing.h"
#include "engine/grid/recount.h"
#include "engine/load/timetable_load.h"
#include "support/school_builder.h"

namespace kadro::engine {

/// Keeps what the engine has to say.
class ListeningHost : public EngineHost {
public:
    std::vector<int> warnings;
    std::vector<int> notices;        ///< every message of every box
    std::vector<std::string> texts;  ///< of the messages that carry one, and the print lines
    int steps_until_cancel = -1;

    void progress_show(Model& model, int message, const MessageValues& values,
                       Severity severity) override {
        if (severity == Severity::warning)
            warnings.push_back(message);
        if (!values.text.empty())
            texts.emplace_back(values.text);
        if (steps_until_cancel > 0 && --steps_until_cancel == 0)
            model.stopped = true;
    }
    std::vector<int> notice_counts;  ///< the count that each box names
    void notice_show(Model&, std::initializer_list<int> messages,
                     const MessageValues& values) override {
        notices.insert(notices.end(), messages);
        notice_counts.push_back(values.count);
    }
    void print_line_send(Model&, std::string_view line) override { texts.emplace_back(line); }
};

/// Days and periods count from 1, as in the data file.
class SchoolModel {
public:
    explicit SchoolModel(std::vector<DataRecord> records, std::optional<StartLetter> start = {}) {
        EXPECT_EQ(timetable_load(model, std::move(records), start), LoadError::none);
    }
    explicit SchoolModel(const SchoolBuilder& school, std::optional<StartLetter> start = {})
        : SchoolModel(school.records(), start) {}
    /// For data that may not load: see `error`.
    struct MayFail {};
    SchoolModel(std::vector<DataRecord> records, MayFail) {
        error = timetable_load(model, std::move(records));
    }

    LoadError error = LoadError::none;
    ListeningHost host;
    EngineMemory memory;
    Model model{host, memory};

    LessonRecord& lesson(int number) { return model[found(lesson_search(model, number))]; }
    ClassRecord& school_class(std::string_view key) { return element<ClassId>(key); }
    TeacherRecord& teacher(std::string_view key) { return element<TeacherId>(key); }
    RoomRecord& room(std::string_view key) { return element<RoomId>(key); }
    PeriodIndex at(int day, int period) const { return model.periods.find(day, period); }

    PlaceResult place(int number, int day, int period, RunKind run_kind = RunKind::plain) {
        return lesson_place(model, lesson(number), at(day, period),
                            {.counted = true, .run_kind = run_kind});
    }
    bool remove(int number, int day, int period) {
        return lesson_unplace(model, lesson(number), at(day, period), {.counted = true});
    }

    /// Where a lesson stands, as "1/2 3/4!": day, period, and a mark for a fixed position.
    std::string positions(int number) {
        std::string text;
        for (const PositionEntry& position : lesson(number).placed()) {
            const PeriodEntry& entry = model.periods[position.period];
            text += (text.empty() ? "" : " ") + std::to_string(entry.day) + '/' +
                    std::to_string(entry.number_in_day) + (position.fixed ? "!" : "");
        }
        return text;
    }

    /// One character for each period of a day, which `symbol` makes of the element's cell.
    template <class Symbol>
    std::string day_text(const GridElement& element, int day, Symbol symbol) {
        std::string text;
        for (const PeriodEntry& period : model.periods.day_of(at(day, 1)))
            text += symbol(element.cell(period.index));
        return text;
    }

    /// The last digit of each lesson's number; '*' for a shared cell, '#' blocked, '.' free.
    std::string day(const GridElement& element, int day) {
        return day_text(element, day, [this](const TimetableCell& cell) {
            if (cell.empty())
                return cell.open() ? '.' : '#';
            return cell.has(CellFlag::several)
                       ? '*'
                       : static_cast<char>('0' + model[cell.lesson].number % 10);
        });
    }

    /// For `EXPECT_THAT(school.recount(), IsEmpty())`.
    std::vector<std::string> recount() const { return grids_recount(model); }

private:
    template <class TypedId>
    static TypedId found(TypedId id) {
        if (!id)
            throw std::invalid_argument("the school has no such lesson or element");
        return id;
    }

    template <class TypedId>
    auto element(std::string_view key) -> decltype(model[TypedId{}]) {
        const ElementKind kind = ElementRef(TypedId{}).kind;
        return model[found(element_search(model, kind, key).element.template as<TypedId>())];
    }
};

}  // namespace kadro::engine
