// The lessons in one cell of a printed timetable, and the texts that its fields take from them.
#pragma once

#include "timetable_screens/printing/formats/format_job.h"
#include "timetable_screens/window/cell_text.h"

namespace kadro::timetable_screens {

/// A lesson in the cell of an element, or of a member of the chain that the element heads.
struct PrintedLesson {
    engine::ElementRef element;
    engine::CellLesson entry;

    engine::LessonId id() const { return entry.lesson; }
};

/// Where a cell stands among its neighbours with the same lessons.
struct RunPosition {
    int number = 0;  ///< from 1; 0 for a single period
    bool last = true;

    bool operator==(const RunPosition&) const = default;
};

class CellContent {
public:
    CellContent(const FormatJob& job, CellPlace place);

    CellPlace place() const { return place_; }
    const std::vector<PrintedLesson>& lessons() const { return lessons_; }
    /// Elements with the same name, which begins with '=', share the timetable of the first.
    bool heads_chain() const;
    bool is_changed() const;
    RunPosition cell_run_position() const;

    /// For every item but the footnote's number. Only `cell_item::request` needs no lesson.
    CellText field_text(const CellField& field) const;

private:
    /// The element, and the members of the chain that it heads.
    std::vector<engine::ElementRef> members() const;
    RunPosition run_position_of(engine::ElementRef member) const;

    /// One line of the cell of one lesson.
    struct Source {
        const PrintedLesson* lesson;
        int line;
    };
    std::vector<Source> distinct_lines(std::span<const CellDisplayMode> modes) const;
    CellText text_of(Source source, CellDisplayMode mode) const;
    CellText key_text(CellDisplayMode mode, int occurrence) const;
    CellText element_text(const CellField& field) const;
    CellText all_classes_text() const;
    std::string lesson_text(const CellField& field) const;

    const FormatJob& job_;
    CellPlace place_;
    std::vector<PrintedLesson> lessons_;
};

/// 5A, 5B and 6A give "5AB6A". The keys may come in any order.
std::string class_keys_join(std::vector<std::string> keys);

}  // namespace kadro::timetable_screens
