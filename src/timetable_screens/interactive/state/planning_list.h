// The planning lines of the interactive timetable, the part of them on the screen, and the line of
// the cursor.
#pragma once

#include "engine/model/ids.h"

#include <array>
#include <span>

namespace kadro::timetable_screens {

enum class LineKind { lesson, school_class, teacher, room, subject, separator, unassigned_teacher };

struct PlanningLine {
    LineKind kind = LineKind::school_class;
    engine::ElementRef element{};  ///< the lesson on a lesson line; none on an empty line
    int unassigned_number = 0;     ///< the n of the teacher "?-n"

    /// The line of a lesson, class, teacher, room or subject.
    static PlanningLine of(engine::ElementRef element);
    static constexpr PlanningLine separator() { return {LineKind::separator}; }

    /// It shows a class, a teacher or a room.
    bool has_timetable() const {
        return element && kind != LineKind::lesson && kind != LineKind::subject;
    }
};

/// Lines count from 0, and line 0 is that of the current lesson. The cursor's line is always
/// visible.
class PlanningList {
public:
    static constexpr int capacity = 300;

    explicit PlanningList(int visible_lines = 1);

    PlanningLine& operator[](int line) { return lines_[static_cast<std::size_t>(line)]; }
    const PlanningLine& operator[](int line) const {
        return lines_[static_cast<std::size_t>(line)];
    }

    int current() const { return current_; }
    int first_visible() const { return first_visible_; }
    int last_visible() const { return first_visible_ + visible_lines_ - 1; }
    int visible_lines() const { return visible_lines_; }
    int last_used() const { return last_used_; }
    /// The line behind the current lesson's block, where further lines are listed.
    int block_end() const { return block_end_; }

    /// The first of the lines from `first` up to but without `end` that shows the element, or -1.
    int find(engine::ElementRef element, int first, int end) const;

    /// Replaces the current lesson's block. What stood behind its end stays.
    void block_set(std::span<const PlanningLine> block);
    /// Writes lines over those from the block end on. Of more than the list holds, the last one
    /// still closes it.
    void lines_append(std::span<const PlanningLine> lines);
    /// The same, and nothing stays in use behind them.
    void tail_replace(std::span<const PlanningLine> lines);
    /// Closes the list with a separator behind the cursor. False when no line followed it.
    bool cut_after_cursor();

    /// Scrolls as little as needed. Lines that come into use take the kind of the line above.
    void cursor_move(int line);
    /// The cursor keeps its row on the screen, as far as there are lines in use.
    void planning_list_scroll_up(int count);
    void planning_list_scroll_down(int count);

private:
    int write(int first, std::span<const PlanningLine> lines);
    void use_end_at(int last);

    std::array<PlanningLine, capacity> lines_{};
    int visible_lines_;
    int current_ = 0;
    int first_visible_ = 0;
    int last_used_ = 0;
    int block_end_ = 1;
};

}  // namespace kadro::timetable_screens
