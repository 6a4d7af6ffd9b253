#include "timetable_screens/interactive/state/planning_list.h"

#include <algorithm>

namespace kadro::timetable_screens {

PlanningLine PlanningLine::of(engine::ElementRef element) {
    switch (element.kind) {
    case ElementKind::lesson: return {LineKind::lesson, element};
    case ElementKind::school_class: return {LineKind::school_class, element};
    case ElementKind::teacher: return {LineKind::teacher, element};
    case ElementKind::room: return {LineKind::room, element};
    default: return {LineKind::subject, element};
    }
}

PlanningList::PlanningList(int visible_lines)
    : visible_lines_(std::clamp(visible_lines, 1, capacity)) {
    lines_.front().kind = LineKind::lesson;
}

int PlanningList::find(engine::ElementRef element, int first, int end) const {
    for (int line = first; line < std::min(end, capacity); ++line)
        if ((*this)[line].element == element)
            return line;
    return -1;
}

void PlanningList::block_set(std::span<const PlanningLine> block) {
    // Stays below capacity, so that lines_append has at least one line to write to.
    block_end_ = std::min(write(0, block), capacity - 1);
}

void PlanningList::lines_append(std::span<const PlanningLine> lines) {
    // The block end does not move, so a second call writes over the lines of the first.
    write(block_end_, lines);
}

void PlanningList::tail_replace(std::span<const PlanningLine> lines) {
    use_end_at(write(block_end_, lines) - 1);
}

bool PlanningList::cut_after_cursor() {
    if (current_ >= last_used_)
        return false;
    (*this)[current_ + 1] = PlanningLine::separator();
    use_end_at(current_ + 1);
    block_end_ = std::min(block_end_, last_used_ + 1);
    return true;
}

void PlanningList::cursor_move(int line) {
    current_ = std::clamp(line, 0, capacity - 1);
    first_visible_ = std::clamp(first_visible_, current_ - visible_lines_ + 1, current_);
    for (; last_used_ < current_; ++last_used_) {
        const LineKind above = (*this)[last_used_].kind;
        const bool can_be_typed =
            above != LineKind::separator && above != LineKind::unassigned_teacher;
        (*this)[last_used_ + 1] = {can_be_typed ? above : LineKind::school_class};
    }
}

void PlanningList::planning_list_scroll_up(int count) {
    const int steps = std::min(count, first_visible_);
    first_visible_ -= steps;
    current_ -= steps;
}

void PlanningList::planning_list_scroll_down(int count) {
    if (last_used_ <= last_visible())
        return;
    const int behind_use = last_used_ + 1;
    // The view may go as far as the first unused line: with 10 visible lines, 14 as the last used
    // and the view at 0, a large count brings view and cursor to 15.
    const int steps =
        std::min(count, std::min(behind_use, capacity - visible_lines_) - first_visible_);
    first_visible_ += steps;
    cursor_move(std::min(current_ + steps, behind_use));
}

/// Gives the line behind the last one written.
int PlanningList::write(int first, std::span<const PlanningLine> lines) {
    int end = first;
    for (const PlanningLine& line : lines) {
        // Once the array is full, the last place is written again and again: four lines from 298
        // on leave the first at 298 and the fourth at 299.
        end = std::min(end + 1, capacity);
        (*this)[end - 1] = line;
    }
    last_used_ = std::max(last_used_, end - 1);
    return end;
}

void PlanningList::use_end_at(int last) {
    last_used_ = last;
    std::fill(lines_.begin() + last + 1, lines_.end(), PlanningLine{});
    cursor_move(std::min(current_, last));
}

}  // namespace kadro::timetable_screens
