/*
 * Sums the hours of one teacher's lines into labelled rows, once by subject and once by the
 * statistic symbol of the class. Both functions walk the same lines and take their amounts from
 * TeachingLoads, so they hold no state and can be called anew for each teacher.
 */
#include "allocation/proposals/teacher_panels.h"

#include "allocation/lessons/lesson_lines.h"
#include "data_format/elements.h"

#include <algorithm>
#include <map>

namespace kadro::allocation {

std::vector<PanelRow> hours_by_subject(const RecordTable& data, const TeachingLoads& loads,
                                       std::string_view teacher) {
    std::vector<PanelRow> rows;
    Load added = 0;
    for (const int line : element_lines(data, ElementKind::teacher, teacher)) {
        const std::string subject(data[line].text(lesson_line::subject));
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const PanelRow& one) { return one.label == subject; });
        // Inserting at the end keeps the order of first appearance. It can move the vector's
        // storage, so `row` must take the returned iterator before it is used below.
        if (row == rows.end())
            row = rows.insert(row, {subject});
        const LoadTotals totals = loads.line_load(line);
        row->hours += totals.hours;
        added += totals.added;
    }
    // Amounts that cancel out to 0 give no row.
    if (added != 0)
        rows.push_back({"+", added});
    return rows;
}

std::vector<PanelRow> hours_by_statistic(const RecordTable& data, const TeachingLoads& loads,
                                         std::string_view teacher) {
    constexpr std::size_t most_rows = 8;
    // The unsigned key makes symbols above 127 sort after the ASCII ones; a plain char could be
    // negative and put them first.
    std::map<unsigned char, Load> hours;
    for (const int line : element_lines(data, ElementKind::teacher, teacher)) {
        if (has_flag(data[data.entity_head(line)], records::RecordFlag::excluded))
            continue;
        const DataRecord& limits = element_record(data, ElementKind::school_class,
                                                  line_first_class(data, line), class_limits::code);
        hours[limits.character(class_limits::statistic)] += loads.line_load(line).hours;
    }

    std::vector<PanelRow> rows;
    for (const auto& [symbol, sum] : hours) {
        // With ten symbols, the first eight get rows, and the sums of the ninth and tenth are
        // added to the first row, which then covers three symbols.
        if (rows.size() < most_rows)
            rows.push_back({std::string(1, static_cast<char>(symbol)), sum});
        else
            rows.front() = {"*", rows.front().hours + sum};
    }
    return rows;
}

}  // namespace kadro::allocation
