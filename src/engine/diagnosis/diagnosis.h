// The diagnoses: each names one kind of weak point of a timetable, and finds where it occurs.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data_format/weights.h"
#include "engine/model/engine_host.h"
#include "engine/model/ids.h"

namespace kadro::engine {

class Findings;
struct Model;

struct DiagnosisItem {
    std::string text;    ///< without blanks, such as "5A/Sg3"
    bool fixed = false;  ///< no optimisation would change it
    /// Where to look: a class, teacher or room, a period of its timetable, and the lesson at fault.
    /// Each may be none.
    ElementRef element{};
    PeriodIndex period = no_period;
    LessonId lesson{};

    std::string shown() const { return fixed ? text + '*' : text; }
};

struct Diagnosis {
    int id = 0;      ///< its command in the menu
    int title = 0;   ///< a message, for `diagnosis_title_values`
    int format = 0;  ///< the message that says how to read its items
    void (*find)(Findings&) = nullptr;
    /// The highest digit among its columns says how much the school cares.
    std::optional<WeightField> weight{};
    /// Whether the school's data give it anything to test; null for always.
    bool (*applies)(const Model&) = nullptr;
};

/// Every diagnosis, in the order in which a run over all of them goes.
std::span<const Diagnosis> diagnosis_table();

/// Null when no diagnosis has that id.
const Diagnosis* diagnosis_by_id(int id);

bool diagnosis_available(const Model& model, const Diagnosis& diagnosis);

/// The digit from which on a weight makes its diagnosis appear; it is kept with the data.
int diagnosis_threshold(const Model& model);
void diagnosis_threshold_set(Model& model, int digit);

/// A diagnosis without a weight reaches every threshold.
bool diagnosis_reaches_threshold(const Model& model, const Diagnosis& diagnosis);

/// The school's own period numbers, which the titles about main subjects name.
MessageValues diagnosis_title_values(const Model& model);

/// The weak points in the selected weeks. The timetable stays as it is.
std::vector<DiagnosisItem> diagnosis_items_find(Model& model, const Diagnosis& diagnosis);

}  // namespace kadro::engine
