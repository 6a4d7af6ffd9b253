/*
 * Edits the option letters in the stored records, not the flags of the loaded model. A lesson has
 * one record to change; for an element, the group of its record is searched for those with the
 * right code. Both ways end in `letters_edit`.
 */
#include "engine/editing/option_edits.h"

#include <algorithm>
#include <string>

#include "data_format/elements.h"
#include "data_format/lesson.h"

namespace kadro::engine {
namespace {

void letters_edit(DataRecord& record, Field field, char to_clear, char to_set) {
    std::string letters(record.text(field));
    const std::size_t blank = letters.find(option::none);
    // A `to_set` of `none` adds nothing: if a blank exists, the letter counts as already there.
    if (letters.find(to_set) == std::string::npos && blank != std::string::npos)
        letters[blank] = to_set;
    std::replace(letters.begin(), letters.end(), to_clear, option::none);
    record.set(field, letters);
}

}  // namespace

void lesson_option_letter_set(Model& model, const LessonRecord& lesson, char to_clear,
                              char to_set) {
    // Only the letter to set is dropped; `to_clear` is still carried out.
    if (to_set == option::ignores_wanted &&
        !lesson.has_any({LessonFlag::has_wanted_period, LessonFlag::partly_fixed}))
        to_set = option::none;
    letters_edit(model.store[lesson.record], lesson_head::options, to_clear, to_set);
}

void element_option_letter_set(Model& model, const GridElement& element, char to_clear,
                               char to_set) {
    // Classes, teachers and rooms have their options in the same columns.
    const std::string code{letter_of(element.kind), '1'};
    for (DataRecord& record : model.store.group(element.record))
        if (record.is(code))
            letters_edit(record, class_limits::options, to_clear, to_set);
}

}  // namespace kadro::engine
