/*
 * Compares the lessons of another data file with those of the open one and prints the differing
 * ones side by side, the other file's on the left. Lessons are paired by number; one that has no
 * partner is compared with an empty Lesson, which prints as dashes. Printing a difference also
 * marks the classes, teachers and subjects on both sides in the open data. The lessons found only
 * in the open file come last, after all those of the other file.
 */
#include "allocation/printing/lesson_comparison.h"

#include "data_format/lesson.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/files/access_key.h"
#include "framework/files/data_file_dialogs.h"
#include "framework/print/print_start.h"
#include "records/files/table_file.h"
#include "records/lessons/lesson_queries.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

using records::RecordTable;
using records::Workspace;

namespace msg {
constexpr int no_such_file = 105;
constexpr int read_from = 10288;
constexpr int no_differences = 13430;
constexpr int screen_title = 13620;
constexpr int column_titles = 13824;
}  // namespace msg

/// The range of classes, the class, the teacher and the subject; rooms do not count.
constexpr Field compared_part{.column = 1, .width = 20};

// The print columns where the fields of one side begin.
struct SideColumns {
    int periods;
    int school_class;
    int teacher;
    int subject;
};

constexpr SideColumns earlier_side{7, 13, 19, 26};
constexpr SideColumns current_side{44, 50, 57, 64};

/// Without lines, it stands for a lesson that a file lacks.
struct Lesson {
    int number = 0;
    int periods = 0;
    std::vector<DataRecord> lines = {};
};

std::vector<Lesson> lessons_of(const RecordTable& data) {
    std::vector<Lesson> lessons;
    for (const int head : data.heads(ElementKind::lesson)) {
        // Separators stand among the lesson heads but hold no lesson.
        if (records::is_separator(data[head]))
            continue;
        Lesson& lesson = lessons.emplace_back(Lesson{data[head].number(lesson_head::number),
                                                     data[head].number(lesson_head::periods)});
        for (const int line : lesson_lines(data, head))
            lesson.lines.push_back(data[line]);
    }
    return lessons;
}

// Lines are compared in their order, so the same lines in another order count as a difference, as
// does one line more or less. Rooms lie outside the compared part.
bool differ(const Lesson& earlier, const Lesson& current) {
    const auto compared = [](const DataRecord& line) { return line.text(compared_part); };
    return earlier.periods != current.periods ||
           !std::ranges::equal(earlier.lines, current.lines, {}, compared, compared);
}

// Gives nothing if the dialog is left without a path, if the file does not load, or if its access
// key is not given. The key is checked after loading because it is asked for against a record of
// the loaded file.
std::optional<RecordTable> other_file_read(Workspace& workspace) {
    Console& console = workspace.console();
    const std::optional<Path> path =
        data_file_dialog_run(console, {.title = msg::read_from, .preset = Path("ZODAT.ZOK")});
    if (!path)
        return std::nullopt;
    RecordTable other;
    const records::LoadResult result = zosles(workspace, other, *path);
    if (result == records::LoadResult::missing)
        console.message_show(msg::no_such_file, BoxKind::notice);
    if (result != records::LoadResult::loaded ||
        !access_key_given(console, other[file_access::position]))
        return std::nullopt;
    return other;
}

// Looks the keys up in the open data, whichever file the line came from. An element that the open
// file does not have is passed over.
void elements_mark(RecordTable& data, const DataRecord& line) {
    for (const ElementKind kind :
         {ElementKind::school_class, ElementKind::teacher, ElementKind::subject})
        if (const int head = data.element_find(kind, line.text(*records::lesson_line_field(kind)));
            head != records::no_record)
            data.flag_set(head, records::RecordFlag::marked);
}

void side_put(PrintLine& printed, const SideColumns& side, const Lesson& lesson,
              std::size_t index) {
    if (index >= lesson.lines.size()) {
        // The dashes run from the periods column to the end of the subject key, as wide as the
        // fields they replace. They also fill in for lines that this side lacks when the other has
        // more.
        printed.put(side.periods, std::string(side.subject + key_width - side.periods, '-'));
        return;
    }
    const DataRecord& line = lesson.lines[index];
    printed.put(side.periods, decimal_format_blanked(lesson.periods, lesson_head::periods.width))
        .put(side.school_class, line.text(lesson_line::school_class))
        .put(side.teacher, line.text(lesson_line::teacher))
        .put(side.subject, line.text(lesson_line::subject));
}

void difference_print(Workspace& workspace, const Lesson& earlier, const Lesson& current) {
    // At least one line is printed, so that a lesson without any lines still shows its number.
    const std::size_t count =
        std::max({earlier.lines.size(), current.lines.size(), std::size_t{1}});
    for (std::size_t index = 0; index < count; ++index) {
        PrintLine printed;
        // A missing lesson has number 0, so the larger one is the number of the lesson that
        // exists: 0 and 17 give 17. Where both exist the numbers are equal.
        if (index == 0)
            printed.put(1, std::to_string(std::max(earlier.number, current.number)));
        side_put(printed, earlier_side, earlier, index);
        side_put(printed, current_side, current, index);
        workspace.printer().print_line_emit(printed);
    }
    // Both sides are marked, so a teacher who has lost the lesson is included as well as the one
    // who has taken it over.
    for (const Lesson* lesson : {&earlier, &current})
        for (const DataRecord& line : lesson->lines)
            elements_mark(workspace.data(), line);
}

}  // namespace

void lessons_compare_print(Workspace& workspace) {
    PrintDriver& printer = workspace.printer();
    workspace.screen_heading_show(msg::screen_title);
    const std::optional<RecordTable> other = other_file_read(workspace);
    // Printing starts only once the other file is there, and every way out before this point
    // leaves no print to close.
    if (!other || !print_start(printer, {.heading_text = msg::column_titles}))
        return;

    // Holds the open file's lessons that have not been paired yet. Taking out each match leaves
    // the added lessons at the end, and lets a number that occurs twice be paired in order instead
    // of twice with the same lesson.
    std::vector<Lesson> unmatched = lessons_of(workspace.data());
    bool found = false;
    for (const Lesson& earlier : lessons_of(*other)) {
        Lesson current;
        if (const auto match = std::ranges::find(unmatched, earlier.number, &Lesson::number);
            match != unmatched.end()) {
            // Must be moved out before the erase, which invalidates the iterator. Without a match,
            // current stays empty and the lesson prints as dropped.
            current = std::move(*match);
            unmatched.erase(match);
        }
        if (differ(earlier, current)) {
            difference_print(workspace, earlier, current);
            found = true;
        }
    }
    for (const Lesson& added : unmatched)
        difference_print(workspace, {}, added);
    // Added lessons do not set found, so both conditions are needed before the message is true.
    if (!found && unmatched.empty())
        printer.print_line_emit(
            PrintLine().put(1, workspace.console().message_line(msg::no_differences)));
    printer.print_close();
}

}  // namespace kadro::allocation
