/*
 * Decides which cells need a footnote, remembers those notes and prints them later in one go. A
 * format that has a footnote field gets numbered notes; otherwise the lessons are starred. For
 * numbered notes, cells with the same lessons in the same rooms share a number. Printing lays out
 * classes, teaching and titles as blocks, fits them to the line width and then clears what was
 * remembered, so the next batch starts afresh.
 */
#include "timetable_screens/printing/cells/footnotes.h"

#include "data_format/text.h"
#include "engine/grid/room_cells.h"
#include "timetable_screens/window/element_texts.h"
#include "timetable_screens/window/lesson_lines.h"
#include "timetable_screens/window/text_blocks.h"

#include <algorithm>

namespace kadro::timetable_screens {
namespace {

using engine::LessonFlag;
using engine::LessonId;
using engine::LessonRecord;
using engine::Model;
using Items = std::vector<BlockItem>;

constexpr int widest_text = 120;
constexpr int starred_lesson_lines = 4;
constexpr int starred_lesson_spacing = 25;
constexpr int most_note_lines = 5;
constexpr int title_width = 18;
/// Between the week types and the dates of a validity label.
constexpr int validity_joint = 8;

void distinct_add(Items& items, std::string_view text) {
    // Empty texts and repeats are skipped, so several lines with the same class name it once.
    if (!text.empty() && std::ranges::find(items, text, &BlockItem::text) == items.end())
        items.push_back({std::string(text)});
}

/// Who takes part in some lessons at a period.
struct Participants {
    Items classes;
    Items teaching;  ///< "teacher/subject/room"

    void add(const Workbench& workbench, LessonId lesson, engine::PeriodIndex period) {
        const Model& model = workbench.model();
        // A line that names just a class adds nothing to the teaching. Others give
        // "teacher/subject", with the room of this period behind it if one is found.
        for (const LessonLine& line : lesson_lines_read(model, model[lesson])) {
            distinct_add(classes, as_shown(workbench, line.school_class));
            if (line.names_only_a_class())
                continue;
            std::string text = std::string(line.teacher).append("/").append(line.subject);
            if (const auto room = placed_room_key(model, lesson, line, period); !room.empty())
                text.append("/").append(room);
            // Compared in the form shown, so that texts which look alike are listed once.
            distinct_add(teaching, as_shown(workbench, text));
        }
    }
};

std::vector<std::string> blocks_lay_out(int lines, std::span<const Items> blocks) {
    TextBlocks text(lines, max_print_width);
    for (const Items& block : blocks)
        text.block_add(block);
    return text.text_lines();
}

int width_of(const std::vector<std::string>& lines) {
    // Needs at least one line, since the maximum of an empty range is undefined.
    return length_of(std::ranges::max(lines, {}, &std::string::size));
}

std::string validity_text(const Model& model, const LessonRecord& lesson) {
    std::string label = lesson_validity_label(model, lesson);
    // Both parts are present only if the lesson is dated as well as periodic. The dash has to be
    // placed while the columns still stand, before the blanks are erased.
    if (lesson.has(LessonFlag::dated) && lesson.has(LessonFlag::periodic))
        text_place(label, validity_joint, "-");
    std::erase(label, ' ');
    return label;
}

}  // namespace

Footnotes::Footnotes(const FormatJob& job)
    : job_(job), numbered_(job.settings.occurrences_of(cell_item::footnote) > 0),
      text_width_(std::min(job.settings.line_length, widest_text)) {}

FootnoteMark Footnotes::footnote_check(const CellContent& cell) {
    if (!job_.settings.footnotes || !is_needed(cell))
        return {};
    if (!numbered_) {
        for (const PrintedLesson& lesson : cell.lessons())
            starred_.emplace(lesson.id(), cell.place().period);
        return {.star = true};
    }
    const auto same = [&](const NumberedNote& note) { return has_same_lessons(note, cell); };
    const auto index = std::ranges::find_if(notes_, same) - notes_.begin();
    // No match leaves the index at the old size, which is where the new note goes. The third note
    // therefore has index 2 and number 3, in line with the count in footnotes_print.
    if (index == std::ssize(notes_))
        notes_.push_back({cell.lessons(), cell.place().period});
    return {.number = static_cast<int>(index) + 1};
}

bool Footnotes::is_needed(const CellContent& cell) const {
    if (cell.lessons().empty())
        return false;
    // The fields of one cell cannot tell several lessons or chain members apart, so these get a
    // note whatever the format holds.
    if (cell.lessons().size() > 1 || cell.heads_chain())
        return true;
    const LessonRecord& lesson = job_.model()[cell.lessons().front().id()];
    // These reasons count for numbered notes alone; with stars, the comparison with the fields
    // below decides.
    if (numbered_ && (lesson.teachers.size() > 1 || lesson.classes.size() > 1 ||
                      lesson.has_any({LessonFlag::dated, LessonFlag::periodic})))
        return true;
    const auto overflows = [&](const auto& elements, char item) {
        // At least one element is allowed even if the format has no field for it. With one room
        // field, two rooms need a note; with two fields they do not, and one room without a field
        // does not either.
        return std::ssize(elements) > std::max(job_.settings.occurrences_of(item), 1);
    };
    return overflows(lesson.subjects, cell_item::subject) ||
           overflows(lesson.classes, cell_item::school_class) ||
           overflows(lesson.rooms, cell_item::room) ||
           overflows(lesson.teachers, cell_item::teacher);
}

bool Footnotes::has_same_lessons(const NumberedNote& note, const CellContent& cell) const {
    const Model& model = job_.model();
    const auto same = [&](const PrintedLesson& noted, const PrintedLesson& here) {
        if (noted.id() != here.id())
            return false;
        // The same lesson can be in other rooms at another period, and its note names the rooms,
        // so each slot from 1 on must agree. The lessons must also come in the same order.
        for (int slot = 1; slot <= model[here.id()].slot_count(); ++slot)
            if (engine::lesson_room_find(model, here.id(), note.period, slot) !=
                engine::lesson_room_find(model, here.id(), cell.place().period, slot))
                return false;
        return true;
    };
    return std::ranges::equal(note.lessons, cell.lessons(), same);
}

void Footnotes::footnotes_print() {
    starred_lessons_print();
    int number = 0;
    for (const NumberedNote& note : notes_)
        numbered_note_print(++number, note);
    // With the lists empty, numbering begins at 1 again for the cells filled after this.
    starred_.clear();
    notes_.clear();
}

// Places the starred lessons next to each other in a band of four lines and prints the band when
// the next lesson no longer fits.
void Footnotes::starred_lessons_print() const {
    std::vector<std::string> band(starred_lesson_lines);
    int indent = 0;
    for (const auto& [lesson, period] : starred_) {
        Participants who;
        who.add(job_.workbench, lesson, period);
        const int number = job_.model()[lesson].number;
        // Lesson 7 gets "*07:" and lesson 12 gets "*12:".
        const std::string head = (number < 10 ? "*0" : "*") + std::to_string(number) + ':';
        const std::vector<std::string> lines = blocks_lay_out(
            starred_lesson_lines, std::array{Items{{head}}, who.classes, who.teaching});

        // The width is checked before the lesson is added. A lesson too wide for an empty band
        // sends out that band first, of which lines_print prints nothing.
        if (indent + width_of(lines) > text_width_) {
            lines_print(std::exchange(band, std::vector<std::string>(starred_lesson_lines)));
            indent = 0;
        }
        // Lines end at different columns, so each is padded to the indent before the next lesson
        // is joined on.
        for (std::size_t line = 0; line < band.size(); ++line)
            band[line] = padded(band[line], indent) + lines[line];
        // The next lesson starts at a multiple of 25 beyond the end of this one: a width of 24
        // leads to 25, and a width of 25 to 50, which leaves a gap in either case.
        indent = ((indent + width_of(lines)) / starred_lesson_spacing + 1) * starred_lesson_spacing;
    }
    // The last band has not been printed by the loop.
    lines_print(band);
}

void Footnotes::numbered_note_print(int number, const NumberedNote& note) const {
    struct Group {
        std::string validity;
        Participants who;
        Items titles;
    };
    const Model& model = job_.model();
    // Lessons with the same validity are gathered in one group, in order of first appearance, and
    // each group is printed as its own part of the note.
    std::vector<Group> groups;
    for (const PrintedLesson& lesson : note.lessons) {
        const std::string validity = validity_text(model, model[lesson.id()]);
        auto group = std::ranges::find(groups, validity, &Group::validity);
        // The insertion may move the groups, so the iterator is taken from its result.
        if (group == groups.end())
            group = groups.insert(group, {validity});
        group->who.add(job_.workbench, lesson.id(), note.period);
        const ElementTexts texts = element_texts_collect(model, lesson.entry, lesson.element);
        // Titles are cut before they are compared: two that agree in the first 18 columns appear
        // once.
        distinct_add(group->titles, columns_of(printable_text(texts.title), 1, title_width));
    }

    std::string mark = std::to_string(number) + ')';
    for (const auto& [validity, who, titles] : groups) {
        const std::string head = mark + (validity.empty() ? " " : "  " + validity + ' ');
        const std::array blocks{Items{{head}}, who.classes, who.teaching, titles};
        int height = 1;
        // More lines make the blocks narrower, so the smallest height that fits is taken. At 5
        // lines the search stops and the note is printed even if it is still too wide.
        while (height < most_note_lines && width_of(blocks_lay_out(height, blocks)) > text_width_)
            ++height;
        lines_print(blocks_lay_out(height, blocks));
        // Later groups get blanks of the same length, so the number stands once and their texts
        // stay aligned.
        mark.assign(mark.size(), ' ');
    }
}

void Footnotes::lines_print(const std::vector<std::string>& lines) const {
    for (const std::string& line : lines)
        if (!is_blank(line))
            job_.pages.line_print(PrintLine().put(1, line));
}

}  // namespace kadro::timetable_screens
