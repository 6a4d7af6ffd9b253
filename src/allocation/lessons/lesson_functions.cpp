/*
 * Runs the commands on whole lessons: checks whether a change is allowed, asks the questions,
 * calls the functions that alter the table, and marks the data as changed. Refusals come before
 * the first question, so nobody answers for nothing in view-only mode. Commands that can move
 * lessons give back a record position, which the caller has to use in place of the old one. Escape
 * ends a question without carrying out the step it belongs to.
 */
#include "allocation/lessons/lesson_functions.h"

#include "allocation/lessons/coupling.h"
#include "allocation/lessons/lesson_lines.h"
#include "allocation/lessons/lesson_numbers.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "records/checks/element_lookup.h"
#include "records/entry/message_line.h"
#include "records/entry/messages.h"
#include "records/lessons/lesson_queries.h"
#include "records/workspace.h"

namespace kadro::allocation {
namespace {

using records::field_message_show;
using records::no_record;

namespace msg {
constexpr int lesson_not_found = 3101;
constexpr int periods_differ = 3102;
constexpr int not_on_a_lesson = 3103;
constexpr int couple_with = 3201;
constexpr int last_year_was = 3204;
constexpr int copy_before = 3205;
constexpr int dissolve_question = 3208;
constexpr int duplicate_as = 3468;
constexpr int duplicate_question = 4201;
constexpr int open_teachers_question = 4203;
constexpr int delete_question = 4204;
constexpr int hand_over_question = 4205;
}  // namespace msg

/// The lines of these questions make one sentence. A box would break it wherever a line of the
/// text ends, so it is joined, and the confirmation stands apart below it.
bool confirmed(Console& console, int question, const Element& element,
               const std::string& other = {}) {
    const MessageArguments arguments{.text = other, .element = std::string(trimmed(element.key))};
    std::string sentence;
    // The first line is always taken, even if the message has no text; further ones only while the
    // text has them. Lines are trimmed and joined with one blank, so "Replace A" and "by B?"
    // become "Replace A by B?".
    for (int line = 1; line == 1 || console.texts().message_text_get(question, line); ++line)
        sentence += (line == 1 ? "" : " ") +
                    std::string(trimmed(console.message_line(question, arguments, line)));
    // Anything but a plain yes counts as not confirmed.
    return console.message_show(
               {.kind = BoxKind::no_preset,
                .lines = {sentence, "",
                          console.message_line(records::entry_msg::correct_question)}}) ==
           Answer::yes;
}

/// Asks until the key is neither blank nor the element's own; nothing after Escape.
std::optional<std::string> other_key_ask(Console& console, int prompt, const Element& element) {
    for (;;) {
        // Each round starts with a blank field, whose length also limits the input window. A blank
        // key or the element's own simply brings the question again.
        std::string key(key_width, ' ');
        if (!prompt_input(console, prompt, {.text = element.key}, key))
            return std::nullopt;
        // Padding to the full key width gives the callers a key in the form that the columns hold.
        if (!is_blank(key) && !records::keys_equal(key, element.key))
            return padded(trimmed(key), key_width);
    }
}

std::optional<std::string> last_year_ask(Workspace& workspace, const Element& element) {
    // An unknown key shows its message and asks again; only an existing element or Escape ends the
    // loop.
    while (auto key = other_key_ask(workspace.console(), msg::last_year_was, element)) {
        if (element_key_find(workspace.data(), element.kind, *key) != no_record)
            return key;
        field_message_show(workspace.console(), records::undefined_key_message(element.kind));
    }
    return std::nullopt;
}

// A refused partner, such as the lesson itself or one with other periods, leads back to the
// question. Escape gives the lesson as it was, so the caller always gets a usable head.
int partner_ask_and_couple(Workspace& workspace, int lesson) {
    const std::string number(workspace.data()[lesson].text(lesson_head::number));
    for (;;) {
        std::string typed(key_width, ' ');
        if (!prompt_input(workspace.console(), msg::couple_with, {.text = number}, typed))
            return lesson;
        const int other = lesson_find(workspace.data(), typed);
        if (other == no_record)
            field_message_show(workspace.console(), msg::lesson_not_found);
        else if (const int merged = lessons_couple(workspace, lesson, other); merged != no_record)
            return merged;
    }
}

}  // namespace

bool prompt_input(Console& console, int message, const MessageArguments& arguments,
                  std::string& field) {
    const std::string text = console.message_line(message, arguments);
    // The width follows the text and the field as passed in, so the caller must fill the field to
    // its full length first. A text of 20 and a field of 5 give a width of 29, with the field
    // starting at 24.
    const OpenWindow window(
        console.windows(), {.slot = 7, .row = -6, .width = length_of(text) + length_of(field) + 4});
    console.window_text_show(text, 2, 3, Colour::normal, TextFlow::prose);
    const Key key = console.field_input(field, 2, length_of(text) + 4).key;
    records::message_line_clear(console);
    return key != Key::escape;
}

bool lesson_change_refused(Workspace& workspace, int record) {
    if (workspace.change_refused())
        return true;
    // Any record of the lesson will do, since the lock is read from its head.
    if (!is_fixed(workspace.data(), record))
        return false;
    workspace.console().message_show(records::entry_msg::lesson_locked, BoxKind::notice);
    return true;
}

bool line_teacher_set(Workspace& workspace, int line, std::string_view teacher) {
    if (lesson_change_refused(workspace, line))
        return false;
    // Writing the teacher who is already there counts as success but does not mark the data as
    // changed.
    if (workspace.data().field_write(line, lesson_line::teacher, teacher) ==
        records::WriteResult::changed)
        workspace.data_change_mark();
    return true;
}

int lessons_couple(Workspace& workspace, int lesson, int other) {
    RecordTable& data = workspace.data();
    // The same lesson twice is refused without a message. Both lessons must be free, because one
    // is rewritten and the other deleted.
    if (lesson == other || lesson_change_refused(workspace, lesson) ||
        lesson_change_refused(workspace, other))
        return no_record;
    // The result keeps only the first lesson's head, and with it one number of periods for all
    // lines.
    if (lesson_periods(data, lesson) != lesson_periods(data, other)) {
        field_message_show(workspace.console(), msg::periods_differ);
        return no_record;
    }
    workspace.data_change_mark();
    return lessons_merge(data, lesson, other);
}

int lesson_couple(Workspace& workspace, int lesson) {
    RecordTable& data = workspace.data();
    // The position must be a lesson's head; its other records and separators are turned away.
    if (!data[lesson].is(lesson_head::code) || records::is_separator(data[lesson])) {
        field_message_show(workspace.console(), msg::not_on_a_lesson);
        return lesson;
    }
    if (lesson_change_refused(workspace, lesson))
        return lesson;

    // A lesson with fewer than two lines has nothing to dissolve, so the question is skipped and
    // answered with no, which leads on to coupling.
    const Answer dissolve =
        records::lesson_line_count(data, lesson) < 2
            ? Answer::no
            : workspace.console().message_show({.messages = {msg::dissolve_question},
                                                .kind = BoxKind::yes_preset,
                                                .can_cancel = true});
    if (dissolve == Answer::no)
        return partner_ask_and_couple(workspace, lesson);
    if (dissolve == Answer::yes && coupling_dissolve(data, lesson))
        workspace.data_change_mark();
    // After dissolving, the first single lesson stands at the old position; after cancelling, the
    // lesson itself.
    return lesson;
}

int lesson_copy(Workspace& workspace, const Element& element) {
    Console& console = workspace.console();
    RecordTable& data = workspace.data();
    if (workspace.change_refused())
        return no_record;
    const std::optional<std::string> key = other_key_ask(console, msg::duplicate_as, element);
    if (!key || !confirmed(console, msg::duplicate_question, element, *key))
        return no_record;

    // Marked before the first insertion, because the ways out below can leave a new element behind
    // without any copied lesson.
    workspace.data_change_mark();
    // Keys such as "?" or "." name no element, so none is created for them; an existing element is
    // used as it is.
    const bool is_new =
        !records::key_blank_test(*key) && data.element_find(element.kind, *key) == no_record;
    if (is_new && !element_duplicate(data, element, *key))
        return no_record;
    std::string before(lesson_head::number.width, ' ');
    if (!prompt_input(console, msg::copy_before, {}, before))
        return no_record;
    // The lesson is looked up only now, because inserting the new element may have moved it. If
    // none is found, the copies go behind all lessons.
    return lessons_duplicate(data, element, *key, lesson_find(data, before));
}

bool lesson_element_replace(Workspace& workspace, Replacement replacement, const Element& element) {
    Console& console = workspace.console();
    RecordTable& data = workspace.data();
    if (workspace.change_refused())
        return false;
    // A confirmed command may still change nothing, for instance when all lessons concerned are
    // fixed. Comparing revisions marks the data only after a real change, while the result tells
    // only whether the user agreed.
    const std::uint64_t revision = data.revision();
    bool done = false;
    switch (replacement) {
    case Replacement::element_deleted:
        done = confirmed(console, msg::delete_question, element);
        if (done)
            element_remove_from_lessons(data, element);
        break;
    case Replacement::teachers_opened:
        done = confirmed(console, msg::open_teachers_question, element);
        if (done)
            teachers_clear(data, element);
        break;
    case Replacement::teachers_of_last_year:
        // Escape at this question leaves done false, so no confirmation follows.
        if (const auto last_year = last_year_ask(workspace, element)) {
            done = confirmed(console, msg::hand_over_question, element, *last_year);
            if (done)
                teachers_hand_over(data, element.key, *last_year);
        }
        break;
    }
    if (data.revision() != revision)
        workspace.data_change_mark();
    return done;
}

}  // namespace kadro::allocation
