/*
 * Explores a module breadth first. Sweep::run takes ways from a queue, and walk replays each of
 * them from a new start, then queues what the screens it reaches offer. The set seen_ admits an
 * offer once per context, which keeps repeated menus from being queued again. Failures become
 * texts and the sweep goes on. Comparing the Traces before and after a way's last step finds the
 * steps without effect.
 */
#include "support/menu_sweep.h"

#include "support/example_school.h"
#include "support/tangled_school.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <set>

namespace kadro {
namespace {

// Both are upper limits, since a screen may take Enter or Escape and stay where it is.
constexpr int confirmations = 5;
constexpr int escapes = 3;
/// Each diagnostic of the record table and of the order of records holds one of these.
constexpr std::string_view diagnostic_marks[] = {"TABAUS", "-Satz", "Satzart"};

bool sweeps_every_screen() {
#ifdef __SANITIZE_ADDRESS__
    // Only the variable's presence counts; an empty value also turns the whole sweep on.
    return std::getenv("KADRO_WHOLE_SWEEP") != nullptr;
#else
    return true;
#endif
}

constexpr std::string_view enter_step = "Enter";

// A step is replayed on a different user each time, so `take` must not hold on to anything of the
// user it was found with. The name also serves to recognise an offer that was seen before.
struct Step {
    std::string name;
    std::function<void(ScriptedUser&)> take;
};
using Way = std::vector<Step>;

// The empty way, which is the start of the module, has an empty name.
std::string name_of(const Way& way) {
    std::string name;
    for (const Step& step : way)
        name += (name.empty() ? "" : " / ") + step.name;
    return name;
}

// Looks at what is awaited when it runs. That lets walk store it as the Enter step of a way and
// replay it later, whatever opens at that point.
void confirm(ScriptedUser& user) {
    switch (user.awaited()) {
    case Awaited::message_box:
        user.answer(user.box().is_question ? BoxButton::yes : BoxButton::ok);
        break;
    case Awaited::file_dialog: user.choose_file("ZODAT.ZOK"); break;
    case Awaited::font_dialog: user.choose_font(user.platform().dialogs().font_preset); break;
    default: user.press(Key::enter);
    }
}

/// What a step can change that the user sees or keeps.
struct Traces {
    /// The texts, with the open box, pop-up or dialog.
    std::string screen;
    std::vector<std::vector<Cell>> cells;
    std::optional<CellPosition> caret;
    std::vector<ToolButton> tool_buttons;
    /// The menu bar's items with their state.
    std::string menus;
    std::string files;
    /// Pages, print jobs, dialogs, boxes and tones so far, and whether the module has ended.
    std::vector<std::size_t> counts;

    // Compares every member, so a field added to Traces takes part in the search for idle steps at
    // once.
    bool operator==(const Traces&) const = default;
};

Traces traces_take(ScriptedUser& user) {
    Traces traces{.screen = user.screen(),
                  .cells = user.window().rows,
                  .caret = user.window().caret,
                  .tool_buttons = user.window().tool_buttons};
    for (const MenuChoice& item : menu_choices(user.window().menu_bar))
        traces.menus += item.path + (item.enabled ? "" : " -") + (item.checked ? " +" : "") + '\n';
    MemoryFiles& files = user.files();
    // The list also holds folders, for which content() would throw.
    for (const std::string& name : files.list(files.working_folder()))
        if (files.has(name))
            traces.files += name + '\n' + files.content(name) + '\n';
    const ScriptedPrinters& printers = user.platform().printers();
    // Totals are enough here: a step that prints a page or sounds a tone raises one of them.
    traces.counts = {printers.pages.size(),
                     printers.raw_jobs.size(),
                     static_cast<std::size_t>(printers.printer_dialogs_run),
                     static_cast<std::size_t>(printers.page_dialogs_run),
                     user.platform().dialogs().boxes.size(),
                     user.platform().sound().tones.size(),
                     static_cast<std::size_t>(user.has_ended())};
    return traces;
}

/// The last step, with the one before it that was not Enter.
std::string idle_step_name(const Way& way) {
    // Needs a way with at least one step. For Turmas / Enter / Enter it gives "Turmas / Enter".
    const auto origin = std::find_if(std::next(way.rbegin()), way.rend(),
                                     [](const Step& step) { return step.name != enter_step; });
    return (origin == way.rend() ? "" : origin->name + " / ") + way.back().name;
}

// Answers an open message box as confirm does and presses Escape on anything else, then checks the
// screen that this uncovers.
void back_out(ScriptedUser& user) {
    if (user.awaited() == Awaited::message_box)
        confirm(user);
    else
        user.press(Key::escape);
    diagnostics_check(user);
}

class Sweep {
public:
    Sweep(ModuleMain module, std::function<void(MemoryFiles&)> school_put)
        : module_(module), school_put_(std::move(school_put)) {}

    SweepResult run() {
        SweepResult result;
        // The first entry is the empty way: the module just started, with no step taken.
        for (pending_.emplace_back(); !pending_.empty(); pending_.pop_front()) {
            // A copy, because walk appends to it. The failure message below therefore names the
            // confirmations made so far as well.
            Way way = pending_.front();
            result.ways.push_back(name_of(way));
            try {
                walk(way);
            } catch (const std::exception& failure) {
                result.failures.push_back({name_of(way) + ": " + failure.what()});
            }
        }
        result.idle_steps.assign(idle_steps_.begin(), idle_steps_.end());
        return result;
    }

private:
    /// Takes the steps, goes on from there and backs out. `way` grows by the steps that go on.
    void walk(Way& way) {
        // A new user with new files for each way, so what one way saves or deletes cannot reach
        // the next.
        ScriptedUser user;
        school_put_(user.files());
        user.start(module_);
        Traces before;
        for (const Step& step : way) {
            // The traces are needed only around the last step, which is found by its address.
            if (&step == &way.back())
                before = traces_take(user);
            step.take(user);
        }
        if (!way.empty() && traces_take(user) == before)
            idle_steps_.insert(idle_step_name(way));
        const bool is_first = way.empty();
        // Copied before the loop below appends Enter steps, so offers on later screens still count
        // under the step that led here.
        const std::string origin = is_first ? "" : way.back().name;
        for (int count = 0; count < confirmations && !user.has_ended(); ++count) {
            diagnostics_check(user);
            if (is_first || sweeps_every_screen())
                offers_note(user, way, origin);
            // A pop-up gets no Enter; the way backs out of it instead.
            if (user.awaited() == Awaited::popup)
                break;
            // Appended before it is carried out, so that a failure during this Enter is reported
            // with it.
            way.push_back({std::string(enter_step), confirm});
            confirm(user);
        }
        for (int count = 0; count < escapes && !user.has_ended(); ++count)
            back_out(user);
    }

    /// A kind of element in a pop-up counts once for each `origin`, a function key once for each
    /// key bar.
    void offers_note(ScriptedUser& user, const Way& way, const std::string& origin) {
        const bool in_popup = user.awaited() == Awaited::popup;
        if (!in_popup && user.awaited() != Awaited::input)
            return;
        // An item in a pop-up whose path has no " > " is noted under `origin`, so the same entry
        // runs once for each step that opens such a pop-up. Other items have an empty context and
        // run once in the whole sweep. The id is captured by value because the item is gone when
        // the step is replayed.
        for (const MenuChoice& item : user.menu_items())
            if (item.enabled)
                offer_note(in_popup && item.path.find(" > ") == item.path.npos ? origin : "", way,
                           {item.path, [id = item.id](ScriptedUser& next) { next.menu(id); }});
        if (in_popup)
            return;
        std::string key_bar;
        // The hints joined together identify the key bar, so a key with the same hint runs again
        // where its neighbours differ.
        for (const ToolButton& button : user.window().tool_buttons)
            key_bar += button.hint;
        for (const ToolButton& button : user.window().tool_buttons)
            offer_note(key_bar, way, {button.hint, [id = button.id](ScriptedUser& next) {
                                          next.tool_button(id);
                                      }});
    }

    // Takes the way by value: the new step extends this copy, and the walk in progress keeps its
    // own.
    void offer_note(const std::string& context, Way way, Step step) {
        if (!seen_.insert(context + step.name).second)
            return;
        way.push_back(std::move(step));
        pending_.push_back(std::move(way));
    }

    ModuleMain module_;
    std::function<void(MemoryFiles&)> school_put_;
    std::deque<Way> pending_;
    std::set<std::string> seen_;
    std::set<std::string> idle_steps_;
};

}  // namespace

SweepResult menus_sweep(ModuleMain module, const SchoolBuilder& school) {
    // The school can be captured by reference because run() finishes before this function returns.
    return Sweep(module, [&school](MemoryFiles& files) { school_files_put(files, school); }).run();
}

SweepResult example_menus_sweep(ModuleMain module) {
    return Sweep(module,
                 [](MemoryFiles& files) {
                     example_school_put(files);
                     files.put("lingua.zo", "LOGO=NO\r\n");
                 })
        .run();
}

void diagnostics_check(ScriptedUser& user) {
    // Its window has one line, in the middle of the screen.
    const int middle = static_cast<int>(user.window().rows.size()) / 2;
    // With 25 rows, the middle is 12 and rows 12 to 14 are searched. The marks may stand elsewhere
    // on the screen without raising a failure.
    for (int number = middle; number <= middle + 2; ++number) {
        const std::string row = user.row(number);
        for (const std::string_view mark : diagnostic_marks)
            if (row.find(mark) != row.npos)
                throw ScriptFailure("An internal diagnostic shows:\n" + user.screen());
    }
}

}  // namespace kadro
