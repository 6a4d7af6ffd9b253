/*
 * Brings the options of the built lessons into their final state and checks the sequences, in one
 * pass in lesson order. While optimising, it also rewrites the option letters in the store, so
 * that the next run starts from them. A sequence error does not end the pass: it is reported,
 * marks the model as faulty and stopped, and the remaining lessons are still checked.
 */
#include "engine/load/lesson_finish.h"

#include <string>

#include "data_format/lesson.h"
#include "engine/load/messages.h"
#include "engine/model/model.h"

namespace kadro::engine {
namespace {

// Counts the starting lesson too.
constexpr int max_sequence_length = 4;
constexpr int min_periods_for_many_doubles = 5;
constexpr char soft_requests_option = 'B';
constexpr char ignores_wanted_option = 'Z';

/// The soft requests option holds for one optimisation. A lesson that stayed unplaced with it
/// ignores its wanted periods in its stead, so that its wishes do not bind the next one.
void soft_requests_use_up(DataRecord& head, const LessonRecord& lesson) {
    std::string letters(head.text(lesson_head::options));
    // Each pass turns the letter found into Z or a blank, so searching again from the same place
    // moves on and ends.
    for (std::size_t at = letters.find(soft_requests_option); at != std::string::npos;
         at = letters.find(soft_requests_option, at)) {
        // Avoids a second Z beside an existing one: for an unplaced lesson, BB becomes Z and a
        // blank. At the last letter, `at + 1` reads the string's closing null character, which is
        // allowed.
        const bool next_to_z = (at > 0 && letters[at - 1] == ignores_wanted_option) ||
                               letters[at + 1] == ignores_wanted_option;
        letters[at] =
            lesson.has(LessonFlag::left_unplaced) && !next_to_z ? ignores_wanted_option : ' ';
    }
    head.set(lesson_head::options, letters);
}

void options_settle(Model& model, LessonRecord& lesson) {
    if (model.settings.optimising()) {
        // Must run before `left_unplaced` is cleared below, because it decides by that flag. It
        // changes the record only, so the lesson's own `soft_requests` flag still holds for this
        // run.
        soft_requests_use_up(model.store[lesson.record], lesson);
        if (model.store.header(week_settings::code).character(week_settings::similarity) == '0')
            lesson.clear(LessonFlag::soft_requests);
        lesson.clear(LessonFlag::left_unplaced);
    }
    if (lesson.has(LessonFlag::fixed))
        lesson.clear(LessonFlag::soft_requests);
    if (lesson.periods < min_periods_for_many_doubles)
        lesson.clear(LessonFlag::many_doubles);
}

/// Follows a lesson marked as a sequence start, and its members, down the list.
class SequenceJoiner {
public:
    explicit SequenceJoiner(Model& model) : model_(model) {}

    void take(LessonRecord& lesson) {
        const DataRecord& head = model_.store[lesson.record];
        const char symbol = head.character(lesson_head::class_succession);
        // Any symbol but the member's ends the open sequence, so a new start first has the
        // previous one checked.
        if (symbol != lesson_head::sequence_member)
            close();
        if (symbol == lesson_head::sequence_start) {
            start_ = &lesson;
            lesson.set(LessonFlag::sequence_start);
        } else if (symbol != lesson_head::sequence_member) {
            return;
        } else if (start_ == nullptr) {
            return fail(lesson, msg::sequence_without_start);
        } else if (length_ == max_sequence_length) {
            // The length stays at 4, so a fifth lesson and each further member is reported.
            return fail(lesson, msg::sequence_too_long);
        } else {
            lesson.set(LessonFlag::sequence_member);
        }
        ++length_;
        lesson.set(LessonFlag::immovable);
        // A lesson of three periods with a block of 2 fails, while one or two periods are not
        // tested. The lesson counts as part of the sequence either way.
        if (lesson.periods >= 3 && lesson.periods != head.number(lesson_head::block_periods))
            fail(lesson, msg::sequence_not_a_block);
    }

    void close() {
        // A length of 1 is a start that no member followed, and then `start_` is set. With no open
        // sequence the length is 0 and nothing is reported.
        if (length_ == 1)
            fail(*start_, msg::sequence_of_one);
        start_ = nullptr;
        length_ = 0;
    }

private:
    void fail(const LessonRecord& lesson, int message) {
        sequence_error_report(model_, lesson, message);
        model_.data_errors = true;
    }

    Model& model_;
    // Points into the model's lessons, so none may be added or removed during the pass.
    const LessonRecord* start_ = nullptr;
    int length_ = 0;
};

}  // namespace

void lessons_finish(Model& model) {
    SequenceJoiner sequences(model);
    for (LessonRecord& lesson : model.lessons) {
        options_settle(model, lesson);
        sequences.take(lesson);
    }
    // The last sequence has no lesson after it that would close it.
    sequences.close();
}

void sequence_error_report(Model& model, const LessonRecord& lesson, int message) {
    model.notice_show({msg::sequence_error, message, msg::mend_in_main_menu_1},
                      {.lesson = lesson.id});
    model.stopped = true;
}

}  // namespace kadro::engine
