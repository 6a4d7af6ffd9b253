// The notes below a timetable, which tell what its cells have no room for.
#pragma once

#include "timetable_screens/printing/cells/cell_content.h"

#include <map>

namespace kadro::timetable_screens {

/// How a cell refers to its footnote.
struct FootnoteMark {
    bool star = false;
    int number = 0;

    bool any() const { return star || number > 0; }
};

/// A format with a field for the footnote's number has a numbered note for each such cell. Any
/// other lists the lessons, whose numbers get a star.
class Footnotes {
public:
    explicit Footnotes(const FormatJob& job);

    /// Takes note of the cell if it needs a footnote.
    FootnoteMark footnote_check(const CellContent& cell);
    /// Prints what has been noted, and forgets it.
    void footnotes_print();

private:
    struct NumberedNote {
        std::vector<PrintedLesson> lessons;
        engine::PeriodIndex period;
    };

    bool is_needed(const CellContent& cell) const;
    bool has_same_lessons(const NumberedNote& note, const CellContent& cell) const;
    void starred_lessons_print() const;
    void numbered_note_print(int number, const NumberedNote& note) const;
    void lines_print(const std::vector<std::string>& lines) const;

    const FormatJob& job_;
    bool numbered_;
    int text_width_;
    /// Each with the first period at which it was met.
    std::map<engine::LessonId, engine::PeriodIndex> starred_;
    std::vector<NumberedNote> notes_;
};

}  // namespace kadro::timetable_screens
