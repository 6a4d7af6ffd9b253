/*
 * Joins the rule groups into one table, finds diagnoses in it and runs a single one on a model. A
 * caller takes a Diagnosis by id or by walking the table, can ask whether the data give it
 * anything to test and whether its weight reaches the threshold, and then has its rule fill a
 * Findings. The run itself asks neither question, so a caller that wants them respected must ask
 * first.
 */
#include "engine/diagnosis/diagnosis.h"

#include <algorithm>

#include "engine/diagnosis/findings.h"
#include "engine/diagnosis/rules.h"
#include "engine/optimiser/run.h"

namespace kadro::engine {
namespace {

constexpr int preset_threshold = 2;

// A weight spread over several columns counts by its strongest digit: 2 and 4 give 4. A field of
// width 0 gives 0.
int highest_digit(const RecordStore& store, const WeightField& weight) {
    int highest = 0;
    for (int column = 0; column < weight.field.width; ++column)
        highest =
            std::max(highest, weight_digit(store, {weight.position, weight.field.shifted(column)}));
    return highest;
}

}  // namespace

std::span<const Diagnosis> diagnosis_table() {
    // Built on the first call and kept until the program ends, so the spans and the pointers from
    // diagnosis_by_id stay valid. The order of the groups below is the order of a full run.
    static const std::vector<Diagnosis> table = [] {
        std::vector<Diagnosis> all;
        for (const auto group : {lesson_diagnoses(), class_diagnoses(), teacher_diagnoses(),
                                 room_diagnoses(), subject_diagnoses(), change_diagnoses()})
            all.insert(all.end(), group.begin(), group.end());
        return all;
    }();
    return table;
}

const Diagnosis* diagnosis_by_id(int id) {
    const std::span<const Diagnosis> table = diagnosis_table();
    const auto found = std::ranges::find(table, id, &Diagnosis::id);
    return found == table.end() ? nullptr : &*found;
}

bool diagnosis_available(const Model& model, const Diagnosis& diagnosis) {
    return diagnosis.applies == nullptr || diagnosis.applies(model);
}

int diagnosis_threshold(const Model& model) {
    // The preset applies only while the field is blank.
    const DataRecord& details = model.store.header(school_details::code);
    return details.is_blank(school_details::diagnosis_threshold)
               ? preset_threshold
               : details.number(school_details::diagnosis_threshold);
}

void diagnosis_threshold_set(Model& model, int digit) {
    model.store.header(school_details::code).set_number(school_details::diagnosis_threshold, digit);
}

bool diagnosis_reaches_threshold(const Model& model, const Diagnosis& diagnosis) {
    // Reaching is enough: at a threshold of 2 a highest digit of 2 passes and 1 does not.
    return !diagnosis.weight ||
           highest_digit(model.store, *diagnosis.weight) >= diagnosis_threshold(model);
}

MessageValues diagnosis_title_values(const Model& model) {
    // With a first number of 0 and a stu_n of 6 the values are 5 and 0. A stu_n of 0 is held at
    // the first period instead of naming the one before it.
    const int first = model.settings.first_period_number;
    return {.numbers = {first + std::max(model.weights.stu_n - 1, 0), first}};
}

std::vector<DiagnosisItem> diagnosis_items_find(Model& model, const Diagnosis& diagnosis) {
    // A room is too small for its pupils whether or not the optimiser is told to mind.
    const ScopedValue pupils_counted(model.settings.check_room_capacities, true);
    Findings findings(model);
    diagnosis.find(findings);
    return findings.take();
}

}  // namespace kadro::engine
