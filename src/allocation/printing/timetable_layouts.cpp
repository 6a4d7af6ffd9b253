#include "allocation/printing/timetable_layouts.h"

#include "data_format/text.h"
#include "framework/calendar/school_day_field.h"
#include "records/requests/request_printout.h"
#include "records/workspace.h"

#include <set>
#include <utility>

namespace kadro::allocation {
namespace {

constexpr int number_width = 2;
/// From this width on, a cell holds a period's start and end in one line.
constexpr int both_times_width = 2 * period_times::start.width + 1;

class TableBuilder {
public:
    TableBuilder(const records::Workspace& workspace, const TimetableFormat& format,
                 std::span<const int> elements, int print_day, CouplingTable& couplings)
        : workspace_(workspace), format_(format), elements_(elements), couplings_(couplings) {
        for (const int head : elements)
            weeks_.emplace_back(workspace, format, head, print_day);
        table_.columns.push_back({format.label_width()});
        table_.header.cells.emplace_back();
    }

    GridTable build() {
        switch (format_.type) {
        case FormatType::line_per_period: periods_by_days(); break;
        case FormatType::line_per_day: days_by_periods(); break;
        case FormatType::summary_line_per_element: elements_by_week(); break;
        default: week_by_elements();
        }
        return table_;
    }

private:
    void periods_by_days() {
        for (const int day : days())
            column_add({{day_label(day)}});
        for (const int period : row_periods()) {
            row_add(period_label(period, format_.label_width()));
            for (const int day : days())
                cell_add(weeks_.front(), {day, period});
        }
    }

    void days_by_periods() {
        for (const int period : periods())
            column_add(period_label(period, format_.cell_width));
        for (const int day : days()) {
            row_add({{day_label(day)}});
            for (const int period : periods())
                cell_add(weeks_.front(), {day, period});
        }
    }

    void elements_by_week() {
        table_.header.height = 2;
        const std::vector<WeekTime> times = week_times(periods());
        for (int day = 0; const WeekTime time : times) {
            const bool begins_day = std::exchange(day, time.day) != time.day;
            column_add({{begins_day ? day_name(day) : "",
                         period_label(time.period, period_times::start.width).lines.front()}},
                       begins_day && format_.marks_days);
        }
        for (std::size_t index = 0; index < weeks_.size(); ++index) {
            row_add(element_label(elements_[index]));
            for (const WeekTime time : times)
                cell_add(weeks_[index], time);
        }
    }

    void week_by_elements() {
        for (const int head : elements_)
            column_add(element_label(head));
        for (const WeekTime time : week_times(row_periods())) {
            row_add(time_label(time));
            for (const PrintedWeek& week : weeks_)
                cell_add(week, time);
        }
    }

    void column_add(const GridCell& heading, bool divided = false) {
        table_.columns.push_back({format_.cell_width, divided});
        table_.header.cells.push_back(heading);
    }

    void row_add(const GridCell& label) { table_.rows.push_back({format_.cell_lines, {label}}); }

    void cell_add(const PrintedWeek& week, WeekTime time) {
        table_.rows.back().cells.push_back(week.cell(time, couplings_));
    }

    static std::vector<int> numbers(int first, int last) {
        std::vector<int> all;
        for (int number = first; number <= last; ++number)
            all.push_back(number);
        return all;
    }

    std::vector<int> days() const { return numbers(format_.first.day, format_.last.day); }
    std::vector<int> periods() const {
        return numbers(format_.first_daily_period, format_.last_daily_period);
    }

    /// Zones have rows only for the periods that follow a break of theirs on some day.
    std::vector<int> row_periods() const {
        std::vector<int> rows = periods();
        if (format_.kind != ElementKind::zone)
            return rows;
        std::set<int> with_break;
        for (const int zone : elements_)
            for (const auto& [time, points] : zone_breaks(workspace_, zone))
                with_break.insert(time.period);
        std::erase_if(rows, [&](int period) { return !with_break.contains(period); });
        return rows;
    }

    /// Only the periods that the school's week has.
    std::vector<WeekTime> week_times(const std::vector<int>& daily) const {
        std::vector<WeekTime> times;
        for (const int day : days())
            for (const int period : daily)
                if (const WeekTime time{day, period};
                    time >= format_.first && time <= format_.last &&
                    workspace_.week_grid().part(day, period) != DayPart::none)
                    times.push_back(time);
        return times;
    }

    std::string day_label(int day) const { return weekday_abbreviation(workspace_.console(), day); }

    /// In full where a cell has room for that.
    std::string day_name(int day) const {
        const std::string name = weekday_name(workspace_.console(), day);
        return length_of(name) <= format_.cell_width ? name : day_label(day);
    }

    std::string time_of(int period, Field which) const {
        return std::string(format_.period_times[period - 1].text(which));
    }

    GridCell period_label(int period, int width) const {
        if (format_.numbers_periods)
            return {
                {decimal_format_blanked(workspace_.settings().period_shown(period), number_width)}};
        const std::string start = time_of(period, period_times::start);
        const std::string end = time_of(period, period_times::end);
        if (width >= both_times_width && !is_blank(end))
            return {{start + '-' + end}};
        return {{start, end}};
    }

    GridCell time_label(WeekTime time) const {
        GridCell label = period_label(time.period, period_times::start.width);
        const std::string day = day_label(time.day);
        const std::string period(format_.numbers_periods ? label.lines.front()
                                                         : trimmed(label.lines.front()));
        const bool has_room = length_of(day + period) < format_.label_width();
        label.lines.front() = day + (has_room ? "-" : "") + period;
        if (label.lines.size() > 1)
            label.lines.back().insert(0, day.size(), ' ');
        return label;
    }

    GridCell element_label(int head) const {
        return {{printed_key(workspace_, workspace_.data()[head].text(entity_head::key))}};
    }

    const records::Workspace& workspace_;
    const TimetableFormat& format_;
    std::span<const int> elements_;
    CouplingTable& couplings_;
    std::vector<PrintedWeek> weeks_;
    GridTable table_;
};

}  // namespace

GridTable timetable_table_build(const records::Workspace& workspace, const TimetableFormat& format,
                                std::span<const int> elements, int print_day,
                                CouplingTable& couplings) {
    return TableBuilder(workspace, format, elements, print_day, couplings).build();
}

}  // namespace kadro::allocation
