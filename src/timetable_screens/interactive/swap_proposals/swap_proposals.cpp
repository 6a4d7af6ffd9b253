/*
 * Runs the dialogue that looks for exchanges to bring the current lesson into the cursor's period.
 * swap_proposals_run settles lesson, class and cursor place or refuses with a notice, then hands
 * over to a screen object that loops: set marks, draw, read a key, act on it. Whether a search has
 * been made is kept in the shared state, and together with the list of proposals it decides the
 * marks, the windows, the prompt and the meaning of the keys.
 */
#include "timetable_screens/interactive/swap_proposals/swap_proposals.h"

#include "engine/editing/swap_search.h"
#include "timetable_screens/interactive/lines/lesson_block.h"
#include "timetable_screens/interactive/lines/screen_redraw.h"
#include "timetable_screens/interactive/messages.h"
#include "timetable_screens/interactive/moves/messages.h"
#include "timetable_screens/interactive/state/interactive_state.h"
#include "timetable_screens/interactive/swap_proposals/proposal_window.h"
#include "timetable_screens/window/element_info.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kadro::timetable_screens {
namespace {

using engine::SwapSize;

constexpr int first_class_line = 1;
// marks_set indexes this by a move's step, so the order matters and steps must lie within 0 to 2.
constexpr std::array step_marks{PeriodMark::Proposal::a, PeriodMark::Proposal::b,
                                PeriodMark::Proposal::c};

class SwapProposalScreen {
public:
    // Takes the target period from the cursor at this moment, so the cursor must be in place
    // before. Window mode is switched off until the destructor restores it.
    SwapProposalScreen(InteractiveState& state, engine::ClassId school_class, bool doubles)
        : state_(state), console_(state.console), school_class_(school_class),
          search_(state.model, state.model[state.lesson], state.period(), doubles),
          window_mode_before_(std::exchange(state.window_mode, false)) {}

    ~SwapProposalScreen() {
        console_.windows().text_window_close(window_slot::message);
        console_.windows().text_window_close(proposal_window_slot);
        state_.proposals_shown = false;
        state_.window_mode = window_mode_before_;
    }

    void run() {
        console_.windows().text_window_close(element_info_slot);
        do {
            marks_set();
            draw();
        } while (key_act(key_read()));
    }

private:
    bool searched() const { return state_.proposals_shown; }

    void marks_set() {
        state_.swap_marks_clear();
        state_.mark(search_.target()).exchange = true;
        // Before a search these are the periods that could take the target's place in the search's
        // terms; afterwards they are its good partners.
        for (const auto period : searched() ? search_.good_partners() : search_.target_takers())
            state_.mark(period).marked = true;
        if (!proposals_.empty())
            for (const engine::SwapMove& move : proposals_[shown_].moves)
                state_.mark(move.from).proposal = step_marks[static_cast<std::size_t>(move.step)];
    }

    void draw() {
        interactive_screen_redraw(state_);
        state_.windows.timetable_window_element_set({school_class_, search_.target()});
        state_.windows.timetable_windows_follow();
        state_.windows.detail().lesson_detail_show({school_class_, search_.target()});
        // Written after the redraw, so that the mark at the cursor stands on top of the line drawn
        // there.
        const WindowScope scope(console_.windows(), whole_screen);
        console_.window_text_show(proposals_.empty() ? ":" : "A", first_line_row,
                                  state_.cursor.screen_column(), Colour::selected);

        // An empty list means two things: after a search the blockers explain it, before one there
        // is nothing to show yet.
        if (proposals_.empty() && searched())
            blockers_window_show(state_.workbench, search_.blockers_find(), search_.target());
        else if (proposals_.empty())
            console_.windows().text_window_close(proposal_window_slot);
        else
            proposal_window_show(state_.workbench, proposals_, shown_);
        state_.workbench.status().message_box_warn(prompt(), {.period = search_.target()});
    }

    int prompt() const {
        if (!searched())
            return moves_msg::keys_before_search;
        return proposals_.empty() ? moves_msg::no_proposal : moves_msg::keys_after_search;
    }

    KeyPress key_read() {
        const WindowScope scope(console_.windows(), window_slot::message);
        console_.windows().text_window_raise(window_slot::message);
        // The prompts with keys begin with a place for the caret.
        if (prompt() != moves_msg::no_proposal)
            console_.window_text_show(" ", 2, 2);
        return console_.key_read(2, 2);
    }

    /// False ends the command.
    bool key_act(KeyPress press) {
        // A click inside the message window does not end the command; it goes on below like a key
        // without a character.
        if (press.key == Key::escape ||
            (press.key == Key::click && console_.click().window != window_slot::message))
            return false;
        const char typed = press.key == Key::character ? press.character : '\0';
        // The order of these tests matters. Before the first search, whatever is not a 3 looks for
        // pairs. After a search without result, 2 and 3 still work, and the branch for the empty
        // list keeps the later ones from dividing by zero or indexing nothing. Plus wraps from the
        // last proposal to the first, while minus stops at the first.
        if (typed == '3')
            search(SwapSize::triple);
        else if (typed == '2' || !searched())
            search(SwapSize::pair);
        else if (proposals_.empty())
            return true;
        else if (typed == '+')
            shown_ = (shown_ + 1) % proposals_.size();
        else if (typed == '-' && shown_ > 0)
            --shown_;
        else if (press.key == Key::enter)
            apply();
        return true;
    }

    void search(SwapSize size) {
        proposals_ = search_.proposals_find(size);
        // The new list may be shorter than the old one, so the index starts again.
        shown_ = 0;
        state_.proposals_shown = true;
    }

    // Needs a proposal at shown_, which key_act ensures.
    void apply() {
        if (state_.workbench.change_refused())
            return;
        search_.proposal_apply(proposals_[shown_]);
        state_.workbench.change_mark();
        state_.cursor.period_set(search_.target());
        state_.cursor.centre();
        // The old proposals were found for the timetable before the change. The new search is for
        // pairs, even after a triple exchange.
        search(SwapSize::pair);
    }

    InteractiveState& state_;
    Console& console_;
    engine::ClassId school_class_;
    engine::SwapSearch search_;
    bool window_mode_before_;
    std::vector<engine::SwapProposal> proposals_;
    std::size_t shown_ = 0;
};

void refuse(InteractiveState& state, int message) {
    state.workbench.status().ask({message}, BoxKind::notice);
}

}  // namespace

void swap_proposals_run(InteractiveState& state) {
    if (!state.lesson)
        return refuse(state, interactive_msg::no_current_lesson);
    // Read before the cursor is sent to another line below.
    auto school_class = state.line().element.as<engine::ClassId>();
    if (!school_class)
        return refuse(state, moves_msg::no_class_on_line);
    if (const engine::LessonId there = state.cursor_lesson().lesson; there && there != state.lesson)
        lesson_block_show(state, there);
    const std::vector<engine::ClassId>& classes = state.model[state.lesson].classes;
    if (classes.empty())
        return refuse(state, moves_msg::lesson_without_class);
    // The exchanges are those of the lesson's classes, so the rows must name their lessons.
    if (std::ranges::find(classes, school_class) == classes.end())
        school_class = classes.front();

    state.lines.planning_list_scroll_up(PlanningList::capacity);
    state.lines.cursor_move(first_class_line);
    // From the kind or name column, the target becomes the first visible period.
    state.cursor.periods_enter();
    // The question about double periods comes up just when the class has the first half of one at
    // the target; otherwise the answer is no.
    const bool doubles =
        state.model[school_class].cell(state.period()).has_mark(engine::class_mark::double_first) &&
        state.confirmed({moves_msg::swap_double_periods}, BoxKind::yes_preset, {});
    // The temporary lives to the end of this statement, so its destructor closes the windows and
    // restores the state once run returns.
    SwapProposalScreen(state, school_class, doubles).run();
}

}  // namespace kadro::timetable_screens
