/*
 * Finds the element that a typed text means, by number, by key or by key pattern. The public
 * functions differ only in the kinds they pass to `kinds_search`, which makes one exact pass
 * through the kinds and then one that ignores letter case. The number of the element found last is
 * kept in the screen memory, where a hit or `element_search_start_set` changes it and the relative
 * numbers start from it.
 */
#include "timetable_screens/window/element_search.h"

#include "data_format/letters.h"
#include "data_format/text.h"
#include "timetable_screens/program/screen_memory.h"
#include "timetable_screens/program/workbench.h"

#include <algorithm>
#include <initializer_list>

namespace kadro::timetable_screens {
namespace {

using engine::ElementRef;

constexpr std::string_view empty_key = ".    ";

enum class LetterCase { exact, any };

// The pattern must be at least `key_width` long, and already in upper case for `LetterCase::any`,
// as only the key is folded here. Padding makes a short pattern match whole keys: "5A" refuses
// "5AB", while "5A*" accepts it, and "5?" accepts "5" too, because '?' also takes a padding blank.
bool pattern_accepts(std::string_view pattern, const std::string& key, LetterCase letter_case) {
    const std::string text =
        padded(letter_case == LetterCase::any ? text_upper(key) : key, key_width);
    for (std::size_t at = 0; at < text.size() && pattern[at] != '*'; ++at)
        if (pattern[at] != '?' && pattern[at] != text[at])
            return false;
    return true;
}

// Among several matches the lowest number wins; numbers without an element are passed over.
ElementRef first_match(const engine::Model& model, ElementKind kind, std::string_view pattern,
                       LetterCase letter_case) {
    for (int number = 1; number <= model.count(kind); ++number) {
        const ElementRef ref(kind, static_cast<std::uint16_t>(number));
        const engine::ElementRecord* const element = model.element(ref);
        if (element != nullptr && pattern_accepts(pattern, element->key, letter_case))
            return ref;
    }
    return {};
}

/// Counting back beyond the first element but one leads to the last.
ElementRef numbered_element(const engine::Model& model, ElementKind kind, std::string_view text,
                            int last_found) {
    const int typed = decimal_parse(text.substr(1));
    // Anything but '#' and '+' counts as '-', so the caller must have checked the first character.
    const int number = text.front() == '#'   ? typed
                       : text.front() == '+' ? last_found + typed
                                             : last_found - typed;
    const int count = model.count(kind);
    // With 30 elements, "+2" from 29 gives 31 and is cut to 30. "-1" from 1 gives 0 and stays at
    // 1, but "-2" from 1 gives -1 and leads to 30. An empty table gives number 0.
    return {kind,
            static_cast<std::uint16_t>(number < 0 ? count : std::min(std::max(number, 1), count))};
}

ElementRef kinds_search(Workbench& workbench, std::initializer_list<ElementKind> kinds,
                        std::string_view typed) {
    const engine::Model& model = workbench.model();
    // One number serves all kinds: after teacher 5 was found, "+1" among the classes means class
    // 6.
    int& last_found = workbench.memory().windows.last_found_number;
    const std::string text = padded(typed, key_width);
    if (text == empty_key)
        return {};
    const bool numbered = text.front() == '#' || text.front() == '+' || text.front() == '-';
    std::string folded = text_upper(text);
    // A leading dot before a blank stands for a blank in the second pass: ". A" is then compared
    // as "  A".
    if (folded.starts_with(". "))
        folded.front() = ' ';

    const auto search = [&](ElementKind kind, LetterCase letter_case) {
        if (letter_case == LetterCase::any)
            return first_match(model, kind, folded, letter_case);
        return numbered ? numbered_element(model, kind, text, last_found)
                        : first_match(model, kind, text, letter_case);
    };
    // Letter case is the outer loop, so an exact match in a later kind beats a loose one in the
    // first: "ab" finds the teacher "ab" before the class "AB". In the second pass a text such as
    // "#3" is tried as a key.
    for (const LetterCase letter_case : {LetterCase::exact, LetterCase::any}) {
        for (const ElementKind kind : kinds) {
            if (const ElementRef found = search(kind, letter_case); model.element(found)) {
                last_found = found.value;
                return found;
            }
        }
    }
    return {};
}

}  // namespace

ElementRef element_search(Workbench& workbench, ElementKind kind, std::string_view text) {
    return kinds_search(workbench, {kind}, text);
}

ElementRef element_search_klr(Workbench& workbench, ElementKind first_kind, std::string_view text) {
    using enum ElementKind;
    // The first kind may occur twice in the list; a repeated search that failed before fails
    // again, so the result stays the same.
    return kinds_search(workbench, {first_kind, school_class, teacher, room}, text);
}

ElementRef element_search_all_kinds(Workbench& workbench, ElementKind first_kind,
                                    std::string_view text) {
    using enum ElementKind;
    return kinds_search(workbench, {first_kind, school_class, teacher, room, subject}, text);
}

void element_search_start_set(Workbench& workbench, ElementRef element) {
    workbench.memory().windows.last_found_number = element.value;
}

}  // namespace kadro::timetable_screens
