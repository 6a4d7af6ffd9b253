/*
 * Keeps the user's marks as flags on the head records of the table. Toggling a marked entity of
 * the data file can lead on to a second question, whose answer names a kind; the lesson lines that
 * name the entity are then searched, and the lessons or the elements of that kind found there are
 * marked. Setting a flag moves no records, so positions stay good during the search.
 */
#include "records/entry/entity_marks.h"

#include <algorithm>

#include "data_format/lesson.h"
#include "framework/console.h"
#include "records/dictionary/letter_table.h"
#include "records/entry/messages.h"
#include "records/lessons/lesson_queries.h"

namespace kadro::records {

namespace {

struct RelatedKind {
    ElementKind kind;
    int subject_text;  ///< says whose relations are marked
};

constexpr RelatedKind related_kinds[] = {
    {ElementKind::school_class, 10631},
    {ElementKind::teacher, 10632},
    {ElementKind::subject, 10633},
};

const RelatedKind* related_kind_find(ElementKind kind) {
    const RelatedKind* row = std::ranges::find(related_kinds, kind, &RelatedKind::kind);
    return row == std::end(related_kinds) ? nullptr : row;
}

std::optional<ElementKind> related_kind_ask(Console& console, const RelatedKind& own) {
    BoxRequest box;
    box.title = entry_msg::mark_title;
    box.messages = {entry_msg::mark_title, own.subject_text, kind_letter_text(ElementKind::lesson)};
    for (const RelatedKind& other : related_kinds)
        if (other.kind != own.kind)
            box.messages.push_back(kind_letter_text(other.kind));

    std::string letter = " ";
    if (console.message_box_input(box, letter).key == Key::escape)
        return std::nullopt;
    // The user's letter is translated into the program's own, which is the value of the kind. The
    // cast can give a value that is no kind at all, so the check below must come before any use.
    const auto kind = static_cast<ElementKind>(
        letter_internalize(console.texts(), letter.front(), LetterClass::element_kind));
    // For a teacher, lessons, classes and subjects pass; the teacher kind itself and unknown
    // letters do not.
    const bool offered =
        kind == ElementKind::lesson || (kind != own.kind && related_kind_find(kind) != nullptr);
    return offered ? std::optional(kind) : std::nullopt;
}

KeyList keys_met(const RecordTable& data, int line, ElementKind kind, std::string_view key,
                 ElementKind related) {
    // The key goes to the parameter of its own kind, and the others stay empty. For the teacher
    // "RUI" and related subjects the call is `fasuch(data, "", "RUI", line)`. Classes are taken
    // from the line alone.
    const auto filter = [&](ElementKind wanted) { return kind == wanted ? key : ""; };
    const std::string_view school_class = filter(ElementKind::school_class);
    switch (related) {
    case ElementKind::teacher:
        return lesuch(data, school_class, filter(ElementKind::subject), line);
    case ElementKind::subject:
        return fasuch(data, school_class, filter(ElementKind::teacher), line);
    default: return klsuch(data, line);
    }
}

}  // namespace

void mark_toggle(Console& console, RecordTable& table, int head) {
    if (!has_flag(table[head], RecordFlag::marked))
        return table.flag_set(head, RecordFlag::marked);
    // In other files than the data file the mark goes at once, because the question comes second
    // in the condition. There, any answer but yes leads on to the related kinds and leaves the
    // mark in place.
    if (table.file_letter() != FileLetter::data ||
        console.message_show(entry_msg::unmark_question, BoxKind::yes_preset) == Answer::yes)
        return table.flag_set(head, RecordFlag::marked, false);

    // A kind that is not in the table of related kinds has nothing more to offer, and its mark
    // stays.
    const RelatedKind* own = related_kind_find(static_cast<ElementKind>(table[head].letter()));
    if (own == nullptr)
        return;
    if (const std::optional<ElementKind> related = related_kind_ask(console, *own))
        related_elements_mark(table, own->kind, table[head].text(entity_head::key), *related);
}

void related_elements_mark(RecordTable& data, ElementKind kind, std::string_view key,
                           ElementKind related) {
    // A kind without a field in the lesson lines gives no field, and the loop then ends before its
    // first line.
    const std::optional<Field> field = lesson_line_field(kind);
    for (int line = 0; field && line < data.count(); ++line) {
        if (!data[line].is(lesson_line::code) || !keys_equal(data[line].text(*field), key))
            continue;
        if (related == ElementKind::lesson) {
            // The mark belongs on the head, not on the line found. A lesson with several matching
            // lines is simply marked again.
            data.flag_set(data.entity_head(line), RecordFlag::marked);
            continue;
        }
        for (const std::string& met : keys_met(data, line, kind, key, related))
            element_mark_set(data, related, met);
    }
}

void element_mark_set(RecordTable& data, ElementKind kind, std::string_view key) {
    if (const int head = data.element_find(kind, key); head != no_record)
        data.flag_set(head, RecordFlag::marked);
}

}  // namespace kadro::records
