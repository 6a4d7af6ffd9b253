/*
 * Shows the teachers or classes with their totals and worst periods in a list, next to a timetable
 * window that follows the entry and period chosen. The entries are computed once, when the screen
 * object is built, so other weeks need a new object. For that reason the outer loop builds the
 * screen, runs it, and asks for weeks only after it is gone. Within the screen, the pick list
 * calls back for the text of each line and for the keys on it, and a line can open a smaller
 * window with its worst periods.
 */
#include "timetable_screens/diagnosis/global_diagnosis_screen.h"

#include <algorithm>

#include "data_format/text.h"
#include "engine/diagnosis/global_diagnosis.h"
#include "engine/optimiser/run.h"
#include "framework/console.h"
#include "framework/keybar/screen_functions.h"
#include "framework/lists/pick_list.h"
#include "timetable_screens/diagnosis/messages.h"
#include "timetable_screens/diagnosis/week_choice.h"
#include "timetable_screens/program/screen_memory.h"
#include "timetable_screens/program/workbench.h"
#include "timetable_screens/window/timetable_window.h"

namespace kadro::timetable_screens {
namespace {

using engine::GlobalDiagnosisEntry;

namespace global_msg {
constexpr int header = 9305;
constexpr int detail_keys = 9312;
constexpr int key_bar = 9376;
constexpr int help = 9377;
constexpr int detail_title = 9378;
}  // namespace global_msg

constexpr KeyFunction functions[] = {
    function_list_function,
    {Key::f9, diagnosis_msg::week_choice, diagnosis_msg::week_choice_help},
};

constexpr int list_layout = 3064;
constexpr int list_slot = 9;
constexpr int list_width = 27;
constexpr int rows_around_list = 9;
constexpr int header_lines = 3;
constexpr int total_column = 7;
constexpr int worst_column = 16;
constexpr int detail_slot = 7;
constexpr int detail_width = 12;
constexpr WindowPlace timetable_place{.layout = 3065, .row = 3, .column = 34, .slot = 5};

/// "2.345": the thousands are set off by a dot.
std::string total_text(int total) {
    // 2345 gives 2345 / 1000 = 2, a dot and the remaining 345. Only one dot is ever set, so
    // 1234567 becomes "1234.567"; totals below 1000 stay as they are.
    constexpr int thousand = 1000;
    constexpr int digits_below_thousands = 3;
    return total < thousand ? std::to_string(total)
                            : std::to_string(total / thousand) + '.' +
                                  decimal_format(total % thousand, digits_below_thousands);
}

class GlobalDiagnosisScreen {
public:
    GlobalDiagnosisScreen(Workbench& workbench, ElementKind kind)
        : workbench_(workbench), console_(workbench.console()), model_(workbench.model()),
          entries_(engine::global_diagnosis_compute(model_, kind)),
          timetable_(workbench, OptionsRecord::interactive) {}

    /// True when the user has asked for other weeks.
    bool run() {
        timetable_.timetable_window_open(timetable_place);
        // With no entries the timetable window opens but is given no element, since `front` must
        // not be called on an empty vector.
        if (!entries_.empty())
            timetable_show(entries_.front(), 0);
        console_.windows().window_layout_define(list_layout,
                                                {.slot = list_slot,
                                                 .row = 3,
                                                 .column = 2,
                                                 .height = console_.rows() - rows_around_list,
                                                 .width = list_width,
                                                 .scroll_bar = true});
        PickList list{.layout = list_layout,
                      .count = static_cast<int>(entries_.size()),
                      .text = [this](int index) { return line_text(entry(index)); },
                      .edit = [this](int index, int row) { return line_edit(entry(index), row); },
                      .header_text = global_msg::header,
                      .header_lines = header_lines,
                      .continues = true};
        // A click ends the list with the entry it hit, and the list is run again from there. Any
        // other key closes the screen, and `weeks_wanted_` tells whether it was to choose weeks.
        for (ListResult result; (result = pick_list_run(console_, list)).key == Key::click;)
            list.start = result.entry;
        return weeks_wanted_;
    }

private:
    const GlobalDiagnosisEntry& entry(int index) const {
        return entries_[static_cast<std::size_t>(index)];
    }

    std::string period_text(const engine::PeriodValue& worst) const {
        return model_.periods[worst.period].name() + decimal_format_blanked(worst.value, 6);
    }

    std::string line_text(const GlobalDiagnosisEntry& entry) const {
        // The key is padded to the full width first, so that the total and the worst period can be
        // placed at fixed columns. The first of the worst periods stands for the entry.
        std::string line = padded(model_.element(entry.element)->key, list_width);
        text_place(line, total_column, total_text(entry.total));
        if (!entry.worst.empty())
            text_place(line, worst_column, period_text(entry.worst.front()));
        return line;
    }

    void timetable_show(const GlobalDiagnosisEntry& entry, std::size_t rank) {
        // A rank past the end gives `no_period`, so an entry without worst periods can still show
        // its timetable.
        timetable_.timetable_window_element_set({entry.element, rank < entry.worst.size()
                                                                    ? entry.worst[rank].period
                                                                    : engine::no_period});
    }

    Key line_edit(const GlobalDiagnosisEntry& entry, int row) {
        console_.field_show(line_text(entry), row, 2, list_width, Colour::selected);
        const Key key = console_.key_read(row, 2).key;
        const MouseRequest& click = console_.click();
        // 0 stands for no click in this list, which also covers a click in another window.
        const int clicked_row = key == Key::click && click.window == list_slot ? click.row : 0;
        // The header lines act as a button for F9: with three of them, a click in rows 2 to 4 asks
        // for other weeks. Escape then ends the list, and the flag sets this apart from a real
        // Escape.
        if (key == Key::f9 || (clicked_row > 1 && clicked_row <= 1 + header_lines)) {
            weeks_wanted_ = true;
            return Key::escape;
        }
        // Enter, Right and a click on the current line go on to the worst periods. Every other key
        // goes back to the list, except that Left becomes `Key::none`.
        if (key != Key::enter && key != Key::right && clicked_row != row)
            return key == Key::left ? Key::none : key;
        timetable_show(entry, 0);
        // The detail window is opened only for an entry that has worst periods.
        return entry.worst.empty() ? Key::none : detail_run(entry, row);
    }

    /// Returns the key with which the list goes on.
    Key detail_run(const GlobalDiagnosisEntry& entry, int list_row) {
        // The keys are explained the first time only. The flag is kept in the memory of the
        // workbench, so it outlasts this screen, and `exchange` sets it in the same step as it is
        // read.
        if (!std::exchange(workbench_.memory().diagnosis.detail_keys_explained, true))
            console_.message_show(global_msg::detail_keys, BoxKind::notice);
        // The window takes its place from the column of the worst period in the chosen line, so
        // that it opens over the figure it enlarges on.
        const CellArea line = console_.windows().field_area(list_row, 1 + worst_column, 1);
        const OpenWindow window(console_.windows(),
                                {.slot = detail_slot,
                                 .row = line.row - 1,
                                 .column = line.column - 1,
                                 .height = GlobalDiagnosisEntry::most_worst_periods,
                                 .width = detail_width,
                                 .title = console_.message_line(global_msg::detail_title)});
        const auto row_of = [](std::size_t rank) { return static_cast<int>(rank) + 2; };
        // Each pass draws all ranks again, to move the highlight, and turns the timetable to the
        // current period. Rank 0 stands in row 2, rank 2 in row 4.
        for (std::size_t current = 0;;) {
            for (std::size_t rank = 0; rank < entry.worst.size(); ++rank)
                console_.field_show(period_text(entry.worst[rank]), row_of(rank), 2, detail_width,
                                    rank == current ? Colour::selected : Colour::normal);
            timetable_show(entry, current);
            switch (console_.key_read(row_of(current), 2).key) {
            // The comparison counts as 0 or 1, so the step stops at both ends: with three periods,
            // Down at rank 2 adds 0 because 2 + 1 is not below 3.
            case Key::up: current -= current > 0; break;
            case Key::down: current += current + 1 < entry.worst.size(); break;
            // Up and Down are taken by the periods in this window, so Page Up and Page Down move
            // to the neighbouring entry of the list.
            case Key::page_up: return Key::up;
            case Key::page_down: return Key::down;
            case Key::escape: return Key::escape;
            default: return Key::none;
            }
        }
    }

    Workbench& workbench_;
    Console& console_;
    // Must stay declared before `entries_`: members are initialised in order of declaration, and
    // the entries are computed from the model.
    engine::Model& model_;
    std::vector<GlobalDiagnosisEntry> entries_;
    TimetableWindowSet timetable_;
    bool weeks_wanted_ = false;
};

}  // namespace

void global_diagnosis_show(Workbench& workbench, ElementKind kind) {
    Console& console = workbench.console();
    // The values are those of the exchange sweeps, and so are the marks of weeks chosen meanwhile.
    const ScopedValue phase(workbench.model().run.phase, engine::Phase::exchanging);
    for (;;) {
        workbench.menu2_header_show(kind == ElementKind::teacher ? diagnosis_msg::global_teachers
                                                                 : diagnosis_msg::global_classes);
        console.key_bar().function_key_bar_show({global_msg::key_bar}, functions);
        // The lambda limits the life of the help text and of the screen object: both are gone
        // before the question for weeks opens.
        const bool weeks_wanted = [&] {
            const auto help = console.help_lend(global_msg::help);
            return GlobalDiagnosisScreen(workbench, kind).run();
        }();
        if (!weeks_wanted)
            break;
        // Gives back no result, so the diagnosis is computed and shown anew even when the user has
        // changed nothing.
        weeks_choose(workbench);
    }
}

}  // namespace kadro::timetable_screens
