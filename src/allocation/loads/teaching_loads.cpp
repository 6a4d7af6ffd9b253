/*
 * Computes the loads of teachers, classes, subjects and single lines from the records. Each sum
 * picks its lines, feeds them to a `Sum` of its own and gets the totals from
 * `load_totals_aggregate`. For each line, `Sum` gathers the periods, the factors of class, teacher
 * and subject, the codes of lesson and line, and the weeks or dates; later steps may override
 * earlier ones, so their order matters. The constructor fixes the school's settings and the length
 * of the year, which the sums then share.
 */
#include "allocation/loads/teaching_loads.h"

#include "allocation/lessons/lesson_lines.h"
#include "data_format/elements.h"
#include "data_format/header_records.h"
#include "data_format/text.h"
#include "framework/calendar/day_set_table.h"
#include "framework/console.h"
#include "records/fields/number_text.h"
#include "records/lessons/lesson_queries.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::allocation {

using records::no_record;

namespace {

/// The days of a period as the school counts them: all, or its school days as whole weeks.
int days_of(const DaySet& set, const SchoolCalendar& calendar, bool school_days_only) {
    if (!school_days_only)
        return set.day_count();
    // 190 teaching days in a week of five count as 190 * 7 / 5 = 266 days, or 38 whole weeks. The
    // lower bound avoids a division by zero.
    return set.teaching_day_count() * days_of_a_week / std::max(calendar.days_per_week(), 1);
}

WeightSet weight_set_of(records::Workspace& workspace) {
    return allocation::weight_set_of(
        workspace.data()[school_details::position].text(school_details::school_code),
        workspace.console().configuration().exempt_school_code);
}

}  // namespace

/// Collects the entries of one sum.
class TeachingLoads::Sum {
public:
    // `rules_` is a copy, because the sum changes it: a fraction among its codes or a sum over a
    // class sets flags that must not reach other sums.
    explicit Sum(const TeachingLoads& loads)
        : loads_(loads), data_(loads.data_), rules_(loads.rules_) {}

    void load_line_entry_build(int line, bool is_open, int shared_by = 1) {
        const DataRecord& head = data_[data_.entity_head(line)];
        const DataRecord& values = line_values(data_, line);
        LoadEntry entry{.units = head.number(lesson_head::periods) * LoadEntry::units_per_period};
        // Without a digit the field stays unset and the line counts its hours in full; a '0'
        // counts none where subdivisions count.
        if (const char digit = values.character(lesson_line_values::subdivision); is_digit(digit))
            entry.subdivision = digit - '0';
        if (!values.is_blank(lesson_line_values::annual_periods))
            entry.annual_hundredths =
                records::long_parse(values.text(lesson_line_values::annual_periods));

        // An index, not a reference, because a '+' code appends to `entries_` and may move its
        // elements.
        const std::size_t first = entries_.size();
        entries_.push_back(entry);
        // Cleared for each line, or the suffix of an earlier line's code would carry over.
        special_ = {};
        element_factors_apply(entries_[first], line);
        // The lesson's code comes before the line's, so a direct value on the line replaces one on
        // the lesson. The special code comes last, once all codes that can name one have been
        // read.
        load_value_code_apply(first, LoadEntry::of_lesson, head.text(lesson_head::value));
        load_value_code_apply(first, LoadEntry::of_line, values.text(lesson_line_values::value));
        special_apply(entries_[first]);

        // Amounts added by '+' are entries of their own behind the first, and share its openness,
        // classes and dates.
        for (LoadEntry& built : std::span(entries_).subspan(first)) {
            built.is_open = is_open;
            built.shared_by = std::max(shared_by, 1);
            load_entry_period_weight(built, line);
        }
    }

    LoadTotals totals(bool counts_subdivisions = false) {
        rules_.counts_subdivisions = counts_subdivisions;
        return load_totals_aggregate(entries_, rules_);
    }

private:
    LoadCode code_read(std::string_view text) {
        const LoadCode code = load_code_parse(text, loads_.weights_);
        // One fraction is enough to make the whole sum add its fractions before dividing.
        rules_.adds_fractions |= code.is_fraction;
        return code;
    }

    Factor element_factor(ElementKind kind, std::string_view key, std::string_view code,
                          Field field) {
        const LoadCode read = code_read(element_record(data_, kind, key, code).text(field));
        // The last lettered code read decides, even without a suffix: after "L4-A" for the class,
        // "L4" for the teacher clears the special code again.
        if (read.is_lettered)
            special_ = read.special;
        return read.factor;
    }

    void element_factors_apply(LoadEntry& entry, int line) {
        const DataRecord& record = data_[line];
        entry.factors[LoadEntry::of_class] =
            element_factor(ElementKind::school_class, line_first_class(data_, line),
                           class_limits::code, class_limits::factor);
        entry.factors[LoadEntry::of_teacher] =
            element_factor(ElementKind::teacher, record.text(lesson_line::teacher),
                           teacher_limits::code, teacher_limits::factor);
        if (!loads_.settings_.without_subject_factor)
            entry.factors[LoadEntry::of_subject] =
                element_factor(ElementKind::subject, record.text(lesson_line::subject),
                               subject_data::code, subject_data::factor);
    }

    /// The first character of a lesson's or a line's code says what the rest means.
    void load_value_code_apply(std::size_t index, LoadEntry::Slot slot, std::string_view code) {
        if (is_blank(code))
            return;
        LoadEntry& entry = entries_[index];
        const char lead = trimmed(code).front();
        const std::string_view rest = code.substr(code.find(lead) + 1);
        if (lead == 'T') {
            special_ = code;
        } else if (is_digit(lead) || lead == '-') {
            entry.factors = {};
            entry.factors[slot] = code_read(code).factor;
            entry.mark = LoadEntry::Mark::direct;
        } else if (lead == '+') {
            // One period times the factor is the amount itself: "+0.500" adds 500 thousandths,
            // without the factors of class, teacher or subject.
            LoadEntry added{.units = LoadEntry::units_per_period, .mark = LoadEntry::Mark::added};
            added.factors[slot] = code_read(rest).factor;
            entries_.push_back(added);
        } else {
            entry.factors[slot] = code_read(rest).factor;
            // Any other lead that gets here weighs the hours as well. A direct mark from the
            // lesson's code is kept.
            if ((lead == 'x' || lead == 'X') && entry.mark == LoadEntry::Mark::none)
                entry.mark = LoadEntry::Mark::value_only;
        }
    }

    void special_apply(LoadEntry& entry) const {
        const std::optional<Factor> factor = special_factor_get(special_);
        if (!factor || entry.mark == LoadEntry::Mark::direct)
            return;
        // Replaces the factor that the lesson's own code may have set; the new mark keeps the
        // factors of lesson and line out of the hours.
        entry.factors[LoadEntry::of_lesson] = *factor;
        entry.mark = LoadEntry::Mark::value_only;
    }

    /// A lesson group's own value comes first, then its weeks, then the lesson's dates.
    void load_entry_period_weight(LoadEntry& entry, int line) {
        const std::string_view group =
            data_.entity_record(line, lesson_dates::code).text(lesson_dates::lesson_group);
        const auto group_text = [&](std::string_view code, Field field) {
            return element_record(data_, ElementKind::lesson_group, group, code).text(field);
        };
        const SchoolCalendar& calendar = loads_.day_sets_.calendar();
        const int cycle = calendar.week_type_count();
        const std::string_view weeks =
            group_text(lesson_group_data::code, lesson_group_data::weeks).substr(0, cycle);
        const auto active = std::count_if(weeks.begin(), weeks.end(),
                                          [](char week) { return week == 'X' || week == 'x'; });

        if (const auto value = group_text(lesson_group_value::code, lesson_group_value::factor);
            !is_blank(value)) {
            const Factor factor = code_read(value).factor;
            // The class slot is multiplied, not set, so the class's factor stays in force.
            // `hours_of` does not read this slot, so the group's value leaves the hours alone.
            Factor& slot = entry.factors[LoadEntry::of_class];
            slot = {slot.numerator * factor.numerator, slot.denominator * factor.denominator};
        } else if (cycle > 1 && active > 0) {
            // Three periods in one week of two: 2520 / 2 * 1 = 1260 units, or 1.5 periods.
            entry.units = entry.units / cycle * active;
        } else if (const int period = data_.entity_record(line, lesson_line::code).count;
                   period != 0) {
            entry.days = days_of(loads_.day_sets_.day_set_load(period), calendar,
                                 loads_.settings_.school_days_only);
        }
    }

    const TeachingLoads& loads_;
    const records::RecordTable& data_;
    LoadRules rules_;
    std::vector<LoadEntry> entries_;
    std::string_view special_;
};

TeachingLoads::TeachingLoads(const records::RecordTable& data, const DaySetTable& day_sets,
                             WeightSet weights)
    : data_(data), day_sets_(day_sets), weights_(weights),
      settings_(records::school_settings_read(data)) {
    const SchoolCalendar& calendar = day_sets.calendar();
    rules_.annual = settings_.annual_periods;
    // Day set 0 serves as the whole year. Its days are counted like those of a lesson, so that
    // dates covering the year compare equal.
    rules_.year_days = days_of(day_sets.day_set_load(0), calendar, settings_.school_days_only);
    // For 190 teaching days in a week of five this is 10 * 190 / 5 = 380, that is 38 weeks.
    rules_.tenths_of_weeks = settings_.school_days_only
                                 ? tenths_per_week * calendar.teaching_day_count() /
                                       std::max(calendar.days_per_week(), 1)
                                 : tenths_per_week * calendar.day_count() / days_of_a_week;
}

TeachingLoads::TeachingLoads(records::Workspace& workspace)
    : TeachingLoads(workspace.data(), workspace.day_sets(), weight_set_of(workspace)) {
    workspace.record_flags_rebuild();
}

// The school's code still comes from the workspace, not from the copy, and the record flags are
// not rebuilt.
TeachingLoads::TeachingLoads(records::Workspace& workspace, const records::RecordTable& copy)
    : TeachingLoads(copy, workspace.day_sets(), weight_set_of(workspace)) {}

LoadTotals TeachingLoads::load_sum_compute(ElementKind kind, std::string_view key) const {
    Sum sum(*this);
    if (kind != ElementKind::school_class) {
        // A teacher's own lines never count as open, so his `open` total is 0.
        for (const int line : element_lines(data_, kind, key))
            sum.load_line_entry_build(line, kind != ElementKind::teacher && is_open(data_[line]));
        return sum.totals();
    }
    for (const int lesson : element_lessons(data_, kind, key)) {
        const std::vector<int> lines = class_teacher_lines(data_, lesson, key);
        const bool any_open =
            std::any_of(lines.begin(), lines.end(), [&](int line) { return is_open(data_[line]); });
        // A class has a lesson's periods once, however many teachers' lines it has, so each lesson
        // gives one entry: its first teacher line, or the line found for the lesson when there is
        // none. One open line makes the lesson open.
        sum.load_line_entry_build(
            lines.empty() ? data_.entity_record_find(lesson, lesson_line::code) : lines.front(),
            any_open);
    }
    return sum.totals(true);
}

LoadTotals TeachingLoads::line_load(int line) const {
    Sum sum(*this);
    sum.load_line_entry_build(line, is_open(data_[line]));
    return sum.totals();
}

LoadTotals TeachingLoads::class_share(std::string_view key) const {
    Sum sum(*this);
    for (const int lesson : element_lessons(data_, ElementKind::school_class, key))
        for (const int line : class_teacher_lines(data_, lesson, key))
            sum.load_line_entry_build(line, is_open(data_[line]),
                                      records::klsuch(data_, line).key_list_count());
    return sum.totals();
}

Obligation TeachingLoads::teacher_obligation_get(int teacher) const {
    if (teacher == no_record)
        return {};
    const auto amount = [&](std::string_view code, Field field) {
        return records::long_parse(data_.entity_record(teacher, code).text(field));
    };
    Obligation obligation{.owed = amount(teacher_limits::code, teacher_limits::obligation),
                          .annual = amount(teacher_duties::code, teacher_duties::annual_periods)};
    if (annual()) {
        // Without an annual amount on record, 2000 hundredths a week over 380 tenths of weeks make
        // 76000 for the year.
        if (obligation.annual == 0)
            obligation.annual = rules_.tenths_of_weeks * obligation.owed / tenths_per_week;
        // In annual mode the weighted load is a yearly total, so the obligation compared with it
        // must be one too.
        obligation.owed = obligation.annual;
    }
    return obligation;
}

Load TeachingLoads::teacher_open_value_get(std::string_view teacher) const {
    Sum sum(*this);
    for (const int line : open_lines(data_, ElementKind::teacher, teacher))
        sum.load_line_entry_build(line, true);
    return sum.totals().weighted;
}

std::int64_t TeachingLoads::teacher_free_hours(int teacher) const {
    const LoadTotals load =
        load_sum_compute(ElementKind::teacher, data_[teacher].text(teacher_head::key));
    return teacher_obligation_get(teacher).owed - thousandths_to_hundredths(load.weighted);
}

std::int64_t TeachingLoads::subject_free_hours_get(int subject) const {
    constexpr std::int64_t most_shown = 9999;
    std::int64_t free = 0;
    // A teacher above his obligation counts as 0, so he takes nothing from what the others have
    // free.
    for (const int teacher : qualified_teachers(data_, subject, 0))
        free += std::max<std::int64_t>(teacher_free_hours(teacher), 0);
    return std::min(free, most_shown);
}

}  // namespace kadro::allocation
