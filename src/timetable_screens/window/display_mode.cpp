/*
 * Translates between the ways a timetable cell can show its lessons and the digits, letters,
 * messages and element kinds that belong to them. One constant table holds these facts; the
 * functions index it by mode or search it by kind or letter. Letters and kind names are cut out of
 * the legend messages, so they follow the language of those messages.
 */
#include "timetable_screens/window/display_mode.h"

#include "data_format/letters.h"
#include "framework/console.h"

#include <iterator>

namespace kadro::timetable_screens {
namespace {

struct ModeFacts {
    CellDisplayMode mode;
    ElementKind kind;
    int prompt;
    int legend;
};

// The rows must keep the order of the enum values, because `facts_of` takes the mode less 1 as
// index: teachers, value 3, stand at index 2. A legend of 0 marks a mode without a letter.
constexpr ModeFacts mode_table[] = {
    {CellDisplayMode::lesson_number, ElementKind::lesson, 11377, 0},
    {CellDisplayMode::classes, ElementKind::school_class, 11378, 369},
    {CellDisplayMode::teachers, ElementKind::teacher, 11379, 370},
    {CellDisplayMode::rooms, ElementKind::room, 11380, 371},
    {CellDisplayMode::subjects, ElementKind::subject, 11381, 372},
    {CellDisplayMode::requests, ElementKind{}, 11384, 366},
};
constexpr int mode_count = std::size(mode_table);

const ModeFacts& facts_of(CellDisplayMode mode) {
    return mode_table[static_cast<int>(mode) - 1];
}

}  // namespace

CellDisplayMode display_mode_of_digit(char digit, CellDisplayMode otherwise) {
    // The low four bits turn '3' (0x33) into 3. A blank (0x20) gives 0 and '7' gives 7, and both
    // lead to `otherwise`.
    constexpr int mode_bits = 0x0F;
    const int value = digit & mode_bits;
    return value >= 1 && value <= mode_count ? static_cast<CellDisplayMode>(value) : otherwise;
}

CellDisplayMode display_mode_showing(ElementKind kind) {
    for (const ModeFacts& facts : mode_table)
        if (facts.kind == kind)
            return facts.mode;
    return CellDisplayMode::requests;
}

ElementKind kind_shown_by(CellDisplayMode mode) {
    return facts_of(mode).kind;
}

CellDisplayMode display_mode_next(CellDisplayMode mode, ElementKind timetable_kind) {
    // The remainder leads from requests back to lesson numbers: 6 % 6 + 1 = 1. A class timetable
    // goes from lesson numbers past the classes to the teachers.
    const auto next = static_cast<CellDisplayMode>(static_cast<int>(mode) % mode_count + 1);
    return kind_shown_by(next) == timetable_kind ? display_mode_next(next, timetable_kind) : next;
}

int display_mode_prompt(CellDisplayMode mode) {
    return facts_of(mode).prompt;
}

int display_mode_legend(CellDisplayMode mode) {
    return facts_of(mode).legend;
}

std::string kind_name(Console& console, ElementKind kind) {
    const std::string legend =
        console.message_line(display_mode_legend(display_mode_showing(kind)));
    // Without a '=' the search gives npos, and npos + 1 wraps round to 0, so the whole legend is
    // the name.
    return legend.substr(legend.find('=') + 1);
}

char display_mode_letter(Console& console, CellDisplayMode mode) {
    const int legend = display_mode_legend(mode);
    // The added blank gives `front` a character to return even when the message is empty.
    return legend == 0 ? ' ' : (console.message_text_copy(legend) + ' ').front();
}

CellDisplayMode display_mode_from_letter(Console& console, char letter, CellDisplayMode otherwise) {
    for (const ModeFacts& facts : mode_table)
        if (facts.legend != 0 && display_mode_letter(console, facts.mode) == char_upper(letter))
            return facts.mode;
    return otherwise;
}

}  // namespace kadro::timetable_screens
