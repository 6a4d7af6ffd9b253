// Collects the items of one diagnosis, and words the parts that their texts are made of.
#pragma once

#include <string>
#include <vector>

#include "engine/diagnosis/diagnosis.h"
#include "engine/model/model.h"

namespace kadro::engine {

/// What an item says behind the name of its element.
enum class Detail { none, day, period };

class Findings {
public:
    explicit Findings(Model& its_model) : model(its_model) {}

    Model& model;

    /// An item that reads like the one before it is the same weak point, and is dropped.
    void add(DiagnosisItem item);

    /// "/Sg" for a day, "/Sg3" for a period.
    std::string detail_text(Detail detail, PeriodIndex period) const;

    std::vector<DiagnosisItem> take() { return std::move(items_); }

private:
    std::vector<DiagnosisItem> items_;
};

/// Calls `visit` with each class, teacher or room of a table that takes part in the timetable.
template <class Table, class Visit>
void diagnosed_visit(const Table& elements, Visit visit) {
    for (const auto& element : elements)
        if (!element.has(ElementFlag::ignored))
            visit(element);
}

/// One cell of the timetable of a class, teacher or room.
struct Spot {
    Model& model;
    ElementRef ref;
    const GridElement& element;
    const PeriodEntry& period;
    const TimetableCell& cell;

    /// Only for an occupied cell.
    const LessonRecord& lesson() const { return model[cell.lesson]; }
    /// None for an empty cell, and for `no_period`.
    LessonId lesson_at(PeriodIndex other) const {
        return other == no_period ? LessonId{} : element.cell(other).lesson;
    }
};

/// The rule that lists each cell of a table of the model for which `faulty` holds. An item that
/// names a day points at its first period, as the items of day rules do.
template <auto table, bool (*faulty)(const Spot&), Detail detail>
void cells_find(Findings& findings) {
    Model& model = findings.model;
    diagnosed_visit(model.*table, [&](const auto& element) {
        for (const PeriodEntry& period : model.periods) {
            const TimetableCell& cell = element.cell(period.index);
            if (faulty({model, element.id, element, period, cell}))
                findings.add({element.key + findings.detail_text(detail, period.index),
                              !cell.empty() && cell.has(CellFlag::fixed), element.id,
                              detail == Detail::day ? period.day_first : period.index,
                              cell.lesson});
        }
    });
}

}  // namespace kadro::engine
