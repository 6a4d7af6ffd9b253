/*
 * Leads a loaded model to its optimisation, either whole or limited by a request. Both ways meet
 * in prepare(), which settles the open requests first and then optimises, or merely distributes
 * free days when the settings ask for no optimising. A request borrows the settings and the run
 * number for its duration and gives them back on return.
 */
#include "engine/optimiser/optimiser.h"

#include "engine/grid/bookkeeping.h"
#include "engine/optimiser/free_days.h"
#include "engine/optimiser/messages.h"
#include "engine/optimiser/optimisation_run.h"
#include "engine/weeks/week_selection.h"

namespace kadro::engine {
namespace {

void open_requests_settle(Model& model) {
    const auto settle = [&](auto& element) {
        // A failed check is reported and the loop goes on, so one unmet request does not hold up
        // the others.
        if (!requests_check(model, element))
            model.warn(optimiser_msg::open_request_unmet, {.element = element.id});
    };
    for (ClassRecord& school_class : model.classes)
        settle(school_class);
    for (TeacherRecord& teacher : model.teachers)
        settle(teacher);
}

}  // namespace

void Optimiser::timetable_prepare(Model& model) {
    // Keeps the store's header in step with the settings, since the store is what gets written to
    // a file.
    model.store.header(module_request::code)
        .set(module_request::start_letter, static_cast<char>(model.settings.start_letter));
    prepare(model, nullptr);
}

void Optimiser::request_run(Model& model, const OptimisationRequest& request) {
    const ScopedValue start_letter(model.settings.start_letter, StartLetter::optimise);
    const ScopedValue phase(model.run.phase, Phase::prepared);
    // Run 1 also keeps the opening sweeps from being shortened, which happens in even runs from 4
    // on.
    const ScopedValue run_number(memory_.run_number, 1);
    // Left over from an earlier run, this would end the new one before its first sweep.
    model.stopped = false;
    request_lessons_mark(model, request);
    // The user may have made room since an earlier run gave a lesson up.
    for (LessonRecord& lesson : model.lessons)
        lesson.clear(LessonFlag::given_up);

    prepare(model, &request);
    model.run.first_placement = false;
    series_.result_show(model);
    host_.run_end_announce(model, {.prompt = true});
}

void Optimiser::prepare(Model& model, const OptimisationRequest* request) {
    model.run.phase = Phase::prepared;
    open_requests_settle(model);
    if (model.settings.optimising()) {
        optimisation_run({model, host_, memory_, request}, series_);
        week_selection_apply(model);
    } else {
        // Each call takes every second element.
        free_days_distribute(model, memory_.free_day_offset, FreeDayMode::cautious);
        free_days_distribute(model, memory_.free_day_offset, FreeDayMode::cautious);
    }
}

}  // namespace kadro::engine
