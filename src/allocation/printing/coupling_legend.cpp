/*
 * Numbers the distinct lists of lessons that a printed table refers to, and prints below it what
 * those lessons consist of. A list's number is its place in the order of registration, and the
 * legend walks the same order, so both must use one CouplingTable and the legend comes after the
 * last registration. A lesson becomes a small block of lines in which the classes and the teams
 * fill their own columns independently; the block is as long as the longer of the two needs.
 */
#include "allocation/printing/coupling_legend.h"

#include "allocation/lessons/lesson_lines.h"
#include "allocation/timetables/element_grid.h"
#include "data_format/lesson.h"
#include "data_format/text.h"
#include "framework/print/print_driver.h"
#include "records/lessons/lesson_queries.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

/// A coupling takes one place, and one more for each of its lessons.
constexpr std::size_t table_places = 300;

constexpr int lesson_column = 5;
constexpr int classes_column = 11;
constexpr int classes_width = 13;
constexpr int first_team_column = 25;
/// A team of three keys of five letters takes 17 columns; a narrower step would print the next
/// team over the end of this one.
constexpr int team_width = 18;
/// As many lines as the lesson's teams need: a legend that left some out would mislead.
constexpr int teams_per_line = 3;

// Packs the class keys into strings joined by commas, none longer than 13 columns unless a single
// key is. With three keys of four letters the second makes 4 + 1 + 4 = 9 and still fits; the third
// would make 14 and opens a new string.
std::vector<std::string> class_lines_of(const records::RecordTable& data, int lesson) {
    std::vector<std::string> lines;
    for (const std::string& stored :
         lesson_elements_collect(data, ElementKind::school_class, lesson)) {
        const std::string key(trimmed(stored));
        if (!lines.empty() && length_of(lines.back()) + 1 + length_of(key) <= classes_width)
            lines.back() += ',' + key;
        else
            lines.push_back(key);
    }
    return lines;
}

std::vector<std::string> teams_of(const records::RecordTable& data, int lesson) {
    std::vector<std::string> teams;
    const std::vector<int> teaching = teaching_lines(data, lesson);
    for (const int line : lesson_lines(data, lesson)) {
        // A line that is not among the teaching ones still gets a team if it wants a room, as the
        // room would otherwise be absent from the legend.
        if (std::ranges::count(teaching, line) == 0 && wanted_room(data[line]).empty())
            continue;
        std::string team = std::string(trimmed(data[line].text(lesson_line::teacher))) + '/' +
                           std::string(trimmed(data[line].text(lesson_line::subject))) + '/' +
                           wanted_room(data[line]);
        // Drops only the slashes at the end: "AB/MA/" becomes "AB/MA", while a missing teacher
        // leaves "/MA", so the position still tells what a part is. If all three parts are empty,
        // nothing but slashes is found, npos + 1 wraps to 0 and the whole text is erased.
        team.erase(team.find_last_not_of('/') + 1);
        if (!team.empty())
            teams.push_back(team);
    }
    return teams;
}

}  // namespace

// Lists are compared as they stand, so the same lessons in another order count as another
// coupling.
std::optional<int> CouplingTable::coupling_register(const std::vector<int>& lessons) {
    const auto index = std::ranges::find(couplings_, lessons) - couplings_.begin();
    if (index == std::ssize(couplings_)) {
        // Two lessons take three places, so a hundred such couplings fill the table. Only new
        // lists are refused: one registered earlier is found above and keeps its number even when
        // no place is left.
        if (used_ + 1 + lessons.size() > table_places)
            return std::nullopt;
        used_ += 1 + lessons.size();
        couplings_.push_back(lessons);
    }
    return static_cast<int>(index) + 1;
}

void CouplingTable::legend_print(PrintDriver& printer, const records::RecordTable& data) const {
    for (int number = 1; const std::vector<int>& lessons : couplings_) {
        // The number stands at the first lesson of a coupling only; 0 makes the others print
        // without one.
        for (const int lesson : lessons)
            coupling_composition_print(printer, data, lesson, lesson == lessons[0] ? number : 0);
        ++number;
    }
}

void coupling_composition_print(PrintDriver& printer, const records::RecordTable& data, int lesson,
                                int coupling_number) {
    std::vector<PrintLine> lines(1);
    // Adds lines as they are asked for. The reference holds only until the next call, which may
    // move the lines, so it is used at once.
    const auto line_at = [&](std::size_t index) -> PrintLine& {
        lines.resize(std::max(lines.size(), index + 1));
        return lines[index];
    };
    if (coupling_number > 0)
        lines[0].put(1, std::to_string(coupling_number) + ')');
    lines[0].put(lesson_column, std::string(trimmed(data[lesson].text(lesson_head::number))) + ':');
    for (int index = 0; const std::string& classes : class_lines_of(data, lesson))
        line_at(index++).put(classes_column, classes);
    for (int index = 0; const std::string& team : teams_of(data, lesson)) {
        line_at(index / teams_per_line)
            .put(first_team_column + index % teams_per_line * team_width, team);
        ++index;
    }
    for (const PrintLine& line : lines)
        printer.print_line_emit(line);
}

}  // namespace kadro::allocation
