/*
 * Compares the periods in one element's lines with the curriculum, the subject's limits and a
 * reference class, and words the differences as remarks. The constructor decides once whether the
 * checks apply; while they do not, the public methods return nothing. Whichever of class and
 * subject is field 1, pair_with brings the element and a group into one form, so the later steps
 * need not tell the two lists apart.
 */
#include "allocation/summaries/summary_checks.h"

#include "allocation/curriculum/curriculum_check.h"
#include "data_format/elements.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "records/lessons/record_flags.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

namespace msg {
constexpr int unlike_reference = 13102;
constexpr int subject_missing = 13111;
constexpr int too_few_periods = 13112;
constexpr int too_many_periods = 13113;
}  // namespace msg

constexpr char compulsory_subject = 'A';
constexpr int no_maximum = 99;
// Loads count thousandths of a period, so limits in whole periods are multiplied by this before a
// comparison.
constexpr Load one_period = 1000;

// A lesson of 2000 that two teachers give together has two entries in the group but adds 2000, not
// 4000. A group without entries gives 0.
Load periods_in_group(std::span<const SummaryEntry> entries, int group) {
    SummarySum sum;
    for (const SummaryEntry& entry : entries)
        if (entry.group == group)
            sum.add(entry);
    return sum.periods;
}

// Rounds halves up, for message text: 2500 gives 3 and 2499 gives 2.
int whole_periods(Load periods) {
    return static_cast<int>((periods + one_period / 2) / one_period);
}

}  // namespace

// With the teacher as field 3, fields 1 and 2 are class and subject, because a loaded format has
// three different kinds. The entries are only viewed, so their vector must outlive this object.
PeriodChecks::PeriodChecks(const Summary& summary, int element,
                           std::span<const SummaryEntry> entries)
    : summary_(summary), data_(summary.data()), element_(element), entries_(entries),
      of_classes_(summary.format().listed.kind == ElementKind::school_class),
      active_(summary.format().checks_periods &&
              summary.format().selection.kind == ElementKind::teacher) {}

PeriodChecks::Pair PeriodChecks::pair_with(int group) const {
    return of_classes_ ? Pair{element_, group} : Pair{group, element_};
}

MessageArguments PeriodChecks::arguments_of(Pair pair) const {
    return {.class_key = std::string(data_[pair.school_class].text(entity_head::key)),
            .subject_key = std::string(data_[pair.subject].text(entity_head::key))};
}

std::optional<Load> PeriodChecks::reference_periods(Pair pair) const {
    const std::string_view key = data_.entity_record(pair.school_class, class_reference::code)
                                     .text(class_reference::model_class);
    const int reference = data_.element_find(ElementKind::school_class, key);
    if (is_blank(key) || reference == records::no_record)
        return std::nullopt;
    // The entries at hand belong to one class, so those of the reference class are collected
    // separately.
    if (of_classes_)
        return periods_in_group(summary_.summary_lines_collect(reference), pair.subject);
    // A reference class that field 2 does not select has no entries here; it would sum to 0 and
    // raise a false remark.
    if (!summary_.groups().contains(reference))
        return std::nullopt;
    return periods_in_group(entries_, reference);
}

/// With a blank subject, all of them.
std::vector<std::string> PeriodChecks::curriculum_remarks(int school_class,
                                                          std::string_view subject) const {
    std::vector<std::string> remarks;
    for (const CurriculumFinding& finding :
         curriculum_check_run(data_, summary_.loads(), data_[school_class].text(entity_head::key)))
        if (is_blank(subject) || records::keys_equal(finding.subject, subject))
            remarks.push_back(summary_.workspace().console().message_line(
                CurriculumFinding::message, finding.arguments()));
    return remarks;
}

std::vector<std::string> PeriodChecks::of_element() const {
    return active_ && of_classes_ ? curriculum_remarks(element_, {}) : std::vector<std::string>();
}

std::vector<std::string> PeriodChecks::of_group(int group) const {
    std::vector<std::string> remarks;
    // Entries without an element of field 2 carry the end of the table as their group, where there
    // is no record to read.
    if (!active_ || !data_.contains(group))
        return remarks;
    Console& console = summary_.workspace().console();
    const Pair pair = pair_with(group);
    MessageArguments arguments = arguments_of(pair);
    if (!of_classes_)
        remarks = curriculum_remarks(pair.school_class, arguments.subject_key);

    const Load periods = periods_in_group(entries_, group);
    const DataRecord& limits = data_.entity_record(pair.subject, subject_data::code);
    const int maximum = limits.is_blank(subject_data::max_periods_per_week)
                            ? no_maximum
                            : limits.number(subject_data::max_periods_per_week);
    // A blank maximum, like one of 99 or more, sets no upper limit. With limits of 2 and 4
    // periods, 1500 is too few, 4500 is too many, and 2000 and 4000 pass.
    if (periods < limits.number(subject_data::min_periods_per_week) * one_period)
        remarks.push_back(console.message_line(msg::too_few_periods, arguments));
    else if (maximum < no_maximum && periods > maximum * one_period)
        remarks.push_back(console.message_line(msg::too_many_periods, arguments));

    if (const std::optional<Load> model = reference_periods(pair); model && *model != periods) {
        arguments.numbers = {whole_periods(*model), whole_periods(periods)};
        remarks.push_back(console.message_line(msg::unlike_reference, arguments));
    }
    return remarks;
}

std::vector<std::string> PeriodChecks::of_missing_groups() const {
    std::vector<std::string> remarks;
    if (!active_)
        return remarks;
    // Walks the selected heads and not the entries, since what is missing has no entry to be found
    // by.
    for (const int group : summary_.groups()) {
        const Pair pair = pair_with(group);
        if (option_letter_test(data_, pair.subject, compulsory_subject) &&
            std::ranges::count(entries_, group, &SummaryEntry::group) == 0)
            remarks.push_back(summary_.workspace().console().message_line(msg::subject_missing,
                                                                          arguments_of(pair)));
    }
    return remarks;
}

}  // namespace kadro::allocation
