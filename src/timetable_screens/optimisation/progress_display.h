// The screen of a long run: it shows what the engine reports, and reads the user's keys meanwhile.
#pragma once

#include "engine/model/engine_host.h"
#include "framework/input/stop_button.h"
#include "timetable_screens/optimisation/message_printout.h"
#include "timetable_screens/optimisation/run_watch.h"
#include "timetable_screens/optimisation/warning_log.h"

#include <chrono>
#include <optional>

namespace kadro::timetable_screens {

class Workbench;

/// The host of every model. Outside a `LongRun` it reads no key, and shows only what is urgent, in
/// a box.
class ProgressDisplay : public engine::EngineHost {
public:
    explicit ProgressDisplay(Workbench& workbench);

    void progress_show(engine::Model& model, int message, const engine::MessageValues& values,
                       engine::Severity severity) override;
    void title_show(engine::Model& model, int message) override;
    void notice_show(engine::Model& model, std::initializer_list<int> messages,
                     const engine::MessageValues& values) override;
    void print_line_send(engine::Model& model, std::string_view line) override;
    void timetable_summary_line(engine::Model& model, engine::ElementRef element,
                                int day_index) override;
    void class_group_summary_line(engine::Model& model, engine::ClassId school_class,
                                  int day_index) override;
    void room_summary_print(engine::Model& model) override;
    std::string day_label(int weekday) override;

    /// Clears the screen for the run: header, key bar, stop button and the window of warnings.
    void run_screen_show(int title);
    /// The work is over, though the user may yet have to read its result.
    void run_end_show();
    void stop_button_remove() { stop_button_.reset(); }
    MessagePrintout& printout() { return printout_; }
    /// Delivers the printout of messages and traces, if one was begun.
    void diagnosis_output_end();
    /// After a run: clears the screen and lets the user read the run's warnings, if there were any.
    void warnings_review();
    WarningLog& warnings() { return warnings_; }

private:
    friend class LongRun;

    void keys_poll(engine::Model& model);
    void key_handle(engine::Model& model, Key key);
    void message_display(engine::Model& model, int message, const engine::MessageValues& values,
                         bool warning);
    void level_show(const engine::Model& model);
    void run_key_bar_show();

    Workbench& workbench_;
    bool running_ = false;
    std::optional<StopButton> stop_button_;
    std::chrono::milliseconds next_poll_{};
    std::chrono::milliseconds next_display_{};
    WarningLog warnings_;
    MessagePrintout printout_;
    RunWatch watch_;
    bool watch_due_ = false;                  ///< until a step names an element to show
    std::chrono::milliseconds next_watch_{};  ///< of the update that comes without a key
};

/// While it lives, the run's screen stands and F10 or the stop button set `Model::stopped`, which
/// is false before and afterwards.
class LongRun {
public:
    LongRun(Workbench& workbench, int title);
    LongRun(const LongRun&) = delete;
    ~LongRun();

private:
    Workbench& workbench_;
};

}  // namespace kadro::timetable_screens
