// How the engine reaches the module above it: progress, messages and print lines.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/model/ids.h"

namespace kadro::engine {

struct Model;

/// The objects and figures that the placeholders of a message stand for.
struct MessageValues {
    LessonId lesson{};                      ///< *U
    ElementRef element{};                   ///< *T
    ClassId school_class{};                 ///< *K
    TeacherId teacher{};                    ///< *L
    SubjectId subject{};                    ///< *F
    RoomId room{};                          ///< *R
    PeriodIndex period = no_period;         ///< *Z
    PeriodIndex second_period = no_period;  ///< *Z1
    std::array<int, 3> numbers{};           ///< *1, *2, *3
    int count = 0;                          ///< *N
    char letter_a = ' ';                    ///< *A
    char letter_b = ' ';                    ///< *B
    std::string_view text{};                ///< *X and *E
};

enum class Severity {
    step,  ///< shown only now and then
    at_once,
    warning,  ///< shown at once, and kept readable
};

/// The defaults do nothing, so a plain `EngineHost` runs the engine headless.
class EngineHost {
public:
    virtual ~EngineHost() = default;

    /// Called at every step of a long loop. It is cheap, and the only place where the user is heard
    /// during a run: it may set `Model::stopped`, and changes nothing else.
    virtual void progress_show(Model& /*model*/, int /*message*/, const MessageValues&, Severity) {}
    /// Names the stage of the run in the screen's header.
    virtual void title_show(Model& /*model*/, int /*message*/) {}
    /// Shows up to three messages, one below the other, and waits until the user has read them.
    virtual void notice_show(Model& /*model*/, std::initializer_list<int> /*messages*/,
                             const MessageValues&) {}
    /// Sends a line of a trace to the printer.
    virtual void print_line_send(Model& /*model*/, std::string_view /*line*/) {}
    /// Prints one day of a lesson's or an element's timetable as a line of the summary.
    virtual void timetable_summary_line(Model& /*model*/, ElementRef, int /*day_index*/) {}
    /// The same for the class group to which a class belongs.
    virtual void class_group_summary_line(Model& /*model*/, ClassId, int /*day_index*/) {}
    /// Prints the compressed summary of the rooms' timetables.
    virtual void room_summary_print(Model& /*model*/) {}
    /// Two letters for a weekday, 1 = Monday.
    virtual std::string day_label(int weekday) { return 'D' + std::to_string(weekday); }
};

}  // namespace kadro::engine
