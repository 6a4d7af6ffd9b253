// Moves a lesson with the mouse: to another period, out of the timetable onto the recent lessons,
// or from there back in.
#pragma once

#include "engine/model/ids.h"
#include "framework/input/mouse.h"
#include "timetable_screens/interactive/commands/removal.h"

#include <chrono>

namespace kadro::timetable_screens {

struct InteractiveState;

class LessonDrag : public DragHandler {
public:
    explicit LessonDrag(InteractiveState& state) : state_(state) {}

    void mouse_drag_arm(const MouseRequest& press) override;
    void mouse_drag_track(const MouseRequest& pointer) override;
    bool mouse_drag_drop(const MouseRequest& release) override;
    /// For an input that a key has ended while the button was still down.
    void drag_cancel();

private:
    using Time = std::chrono::milliseconds;

    enum class Phase {
        idle,      ///< the press can only become a click
        pressed,   ///< the pointer has not yet gone far, or stayed long
        dragging,  ///< with `lesson_`, if the press was on one
    };

    Time now() const;
    bool has_started(const MouseRequest& pointer) const;
    MouseRequest beneath_box(const MouseRequest& pointer);
    /// -1 at the left edge of the periods, 1 at the right one, else 0.
    int edge_at(const MouseRequest& pointer) const;

    void drag_pick_up();
    void drag_follow(const MouseRequest& pointer);
    void cursor_to_pointer(const MouseRequest& pointer);
    void drag_box_show(CellPosition at);
    void drag_drop_apply(const MouseRequest& release);
    bool origin_release_ask(Release release);
    void lesson_move(engine::PeriodIndex target);

    InteractiveState& state_;
    Phase phase_ = Phase::idle;
    MouseRequest press_;
    Time pressed_at_{};
    Time scrolled_at_{};
    engine::LessonId lesson_{};
    /// `no_period` for a lesson from the recent ones.
    engine::PeriodIndex origin_ = engine::no_period;
};

}  // namespace kadro::timetable_screens
