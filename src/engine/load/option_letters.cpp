/*
 * Translates option letters into flags by walking a table and setting the flag of each row whose
 * letter occurs in the text. Flags are set and not cleared, so the order of the letters does not
 * matter, repeats change nothing and unknown letters have no effect.
 */
#include "engine/load/option_letters.h"

#include "engine/model/element_record.h"
#include "engine/model/lesson_record.h"

namespace kadro::engine {
namespace {

struct ElementOption {
    std::string_view kinds;  ///< the letters of the kinds that know it
    char letter;
    ElementFlag flag;
};

// One row per meaning, not per letter: 'A' and 'F' stand for different options depending on the
// kind. The letters "HX" set `main_subject` and `fixed` on a subject, but `one_half_day` and
// `fixed` on a class.
constexpr ElementOption element_options[] = {
    {"FGKLR", 'I', ElementFlag::ignored},      {"FGKLR", 'X', ElementFlag::fixed},
    {"KLR", 'N', ElementFlag::no_warnings},    {"KL", 'H', ElementFlag::one_half_day},
    {"KL", 'M', ElementFlag::day_is_one_part}, {"KL", 'Y', ElementFlag::keep_free_margins},
    {"K", 'F', ElementFlag::class_option_f},   {"K", 'P', ElementFlag::class_option_p},
    {"L", 'A', ElementFlag::teacher_option_a}, {"L", 'B', ElementFlag::teacher_option_b},
    {"L", 'C', ElementFlag::teacher_option_c}, {"L", 'D', ElementFlag::teacher_option_d},
    {"F", 'A', ElementFlag::subject_option_a}, {"F", 'D', ElementFlag::subject_option_d},
    {"F", 'E', ElementFlag::spans_breaks},     {"F", 'F', ElementFlag::optional_subject},
    {"F", 'G', ElementFlag::not_at_margin},    {"F", 'H', ElementFlag::main_subject},
    {"F", 'R', ElementFlag::marginal_subject}, {"F", '2', ElementFlag::twice_a_day},
};

struct LessonOption {
    char letter;
    LessonFlag flag;
};

// `left_unplaced` is the one option listed in both cases; the other letters count in upper case
// only.
constexpr LessonOption lesson_options[] = {
    {'A', LessonFlag::left_unplaced},    {'a', LessonFlag::left_unplaced},
    {'B', LessonFlag::soft_requests},    {'C', LessonFlag::many_doubles},
    {'D', LessonFlag::option_d},         {'E', LessonFlag::spans_breaks},
    {'F', LessonFlag::optional_subject}, {'G', LessonFlag::not_at_margin},
    {'I', LessonFlag::ignored},          {'K', LessonFlag::keep_room},
    {'R', LessonFlag::marginal_subject}, {'S', LessonFlag::option_s},
    {'V', LessonFlag::option_v},         {'X', LessonFlag::fixed},
    {'Z', LessonFlag::ignores_wanted},   {'1', LessonFlag::early_in_week},
    {'2', LessonFlag::twice_a_day},      {'5', LessonFlag::mid_week},
    {'9', LessonFlag::late_in_week},
};

bool holds(std::string_view letters, char letter) {
    return letters.find(letter) != std::string_view::npos;
}

}  // namespace

// `elements_gather` copies some of these flags to the lessons, so they have to be set before
// `lesson_weeks_check` runs.
void options_apply(ElementRecord& element, std::string_view letters) {
    for (const ElementOption& option : element_options)
        if (holds(letters, option.letter) && holds(option.kinds, letter_of(element.kind)))
            element.set(option.flag);
}

void options_apply(LessonRecord& lesson, std::string_view letters) {
    for (const LessonOption& option : lesson_options)
        if (holds(letters, option.letter))
            lesson.set(option.flag);
}

}  // namespace kadro::engine
