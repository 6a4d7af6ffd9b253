/*
 * Turns computed loads into text for three places: one sum line, a panel beside a list, and a
 * details window. The display functions build a `TeachingLoads` from the workspace, ask it for
 * totals and send the amounts through `load_text` and `amount_text`, which do the rounding and
 * choose the decimals. Loads come in thousandths and obligations in hundredths, so one is
 * converted before they are compared. Panel and details window have companion functions that tell
 * a layout how much room they need; these share their width or label list with the drawing code
 * and must stay in step with it.
 */
#include "allocation/loads/load_displays.h"

#include "allocation/lessons/lesson_lines.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "records/entry/entry_screen.h"
#include "records/fields/number_text.h"
#include "records/workspace.h"

#include <algorithm>
#include <optional>

namespace kadro::allocation {
namespace {

using records::no_record;

namespace msg {
constexpr int selection_totals = 3200;
constexpr int element_sum = 3202;
constexpr int teacher_sum = 3203;
constexpr int class_periods = 3420;
constexpr int class_panel_heading = 3463;
constexpr int panel_heading = 3464;
constexpr int school_value = 3470;
constexpr int school_obligations = 3471;
constexpr int school_title = 3472;
constexpr int open_value = 3473;
constexpr int obligation = 3474;
constexpr int value = 3475;
constexpr int balance = 3476;
constexpr int open_for_teacher = 3477;
constexpr int free_hours = 3478;
constexpr int annual_value = 3479;
constexpr int periods = 3480;
}  // namespace msg

constexpr int column_width = 7;
constexpr int label_width = 20;

/// Fills a place such as "*HH.HH", which the ordinary placeholders cannot express.
void amount_place(std::string& text, char letter, const std::string& amount) {
    // The place for 'H' is "*HH.HH". The amount replaces its first occurrence without padding, so
    // the text may grow or shrink; a message without the place stays as it is.
    const std::string place{'*', letter, letter, '.', letter, letter};
    if (const std::size_t at = text.find(place); at != std::string::npos)
        text.replace(at, place.size(), trimmed(amount));
}

std::string panel_line(const RecordTable& data, const TeachingLoads& loads, int record) {
    if (records::is_separator(data[record]))
        return {};
    if (data[record].letter() != letter_of(ElementKind::lesson))
        return element_panel_line(data, loads, record);
    // For a lesson's head the amount is that of the line found for it, not a sum over all its
    // lines.
    const int line =
        data[record].is_head() ? data.entity_record_find(record, lesson_line::code) : record;
    if (data[line].is_blank(lesson_line::teacher))
        return {};
    return load_text(loads.line_load(line).weighted, column_width, loads.annual());
}

/// The labels of the details of an element of this kind, in the order in which they stand: hours
/// and value, then what the teacher owes and what is open for him, or what is open of the class or
/// subject, and what the subject's teachers have free. The window shows these and the table's
/// layout leaves room for them, so the two cannot part.
std::vector<int> element_labels(ElementKind kind, bool annual) {
    std::vector<int> labels{kind == ElementKind::school_class ? msg::class_periods : msg::periods,
                            msg::value};
    // A teacher gets five lines, or six in annual mode; a subject gets four and a class three.
    if (kind == ElementKind::teacher) {
        labels.insert(labels.end(), {msg::obligation, msg::balance, msg::open_for_teacher});
        if (annual)
            labels.push_back(msg::annual_value);
    } else {
        labels.push_back(msg::open_value);
    }
    if (kind == ElementKind::subject)
        labels.push_back(msg::free_hours);
    return labels;
}

/// The lines of the details window: each a label with one or two amounts.
class Details {
public:
    explicit Details(records::Workspace& workspace)
        : console_(workspace.console()), data_(workspace.data()), loads_(workspace) {}

    // A label without amounts is left out, so a subject without a record gets one line fewer.
    // Lines collect in the object, so it serves for one call.
    std::vector<std::string> of_element(const Element& element) {
        const LoadTotals totals = loads_.load_sum_compute(element.kind, element.key);
        const int head = data_.element_find(element.kind, element.key);
        for (const int label : element_labels(element.kind, loads_.annual()))
            if (const std::optional<std::string> amounts = amounts_of(label, element, head, totals))
                add(label, *amounts);
        return lines_;
    }

    std::vector<std::string> of_school() {
        // The open lines belong to the key `open_teacher`. Their load starts the totals, and the
        // loop passes that key over, so that they count once.
        const LoadTotals open = loads_.load_sum_compute(ElementKind::teacher, open_teacher);
        Load value = open.weighted, annual = open.annual, owed = 0, free = 0;
        for (const int teacher : data_.heads(ElementKind::teacher)) {
            const std::string_view key = data_[teacher].text(entity_head::key);
            if (teacher_key_open(key) || records::is_separator(data_[teacher]))
                continue;
            const LoadTotals totals = loads_.load_sum_compute(ElementKind::teacher, key);
            const Load obligation =
                hundredths_to_thousandths(loads_.teacher_obligation_get(teacher).owed);
            value += totals.weighted;
            annual += totals.annual;
            owed += obligation;
            // Only shortfalls count. Of two teachers who owe 20 periods each, one with 22 and one
            // with 18, the free total is 2, not 0.
            free += std::max<Load>(obligation - totals.weighted, 0);
        }
        // The first amount already includes the open value beside it.
        add(msg::school_value, yearly(value) + yearly(open.weighted));
        add(msg::school_obligations, yearly(owed) + yearly(free));
        annual_add(annual);
        return lines_;
    }

private:
    static constexpr int width = 9;

    /// What stands beside this label of the element's details; nothing for the free hours of a
    /// subject that has no record.
    std::optional<std::string> amounts_of(int label, const Element& element, int head,
                                          const LoadTotals& totals) const {
        // Without a record the obligation is 0, because `teacher_obligation_get` then returns an
        // empty one.
        const auto owed = [&] {
            return hundredths_to_thousandths(loads_.teacher_obligation_get(head).owed);
        };
        switch (label) {
        case msg::class_periods:
        // Hours and open loads are weekly in either mode, so they keep two decimals; the `yearly`
        // amounts follow the mode.
        case msg::periods: return load_text(totals.hours, width);
        case msg::value: return yearly(totals.weighted);
        case msg::obligation: return yearly(owed());
        case msg::balance: return yearly(totals.weighted - owed());
        case msg::open_for_teacher: return yearly(loads_.teacher_open_value_get(element.key));
        case msg::annual_value: return yearly(totals.annual);
        case msg::open_value: return load_text(totals.open, width);
        case msg::free_hours:
            if (head == no_record)
                return std::nullopt;
            return amount_text(loads_.subject_free_hours_get(head), width);
        default: return std::nullopt;
        }
    }

    std::string yearly(Load load) const { return load_text(load, width, loads_.annual()); }

    void add(int label, const std::string& amounts) {
        lines_.push_back(padded(console_.message_line(label), label_width) + amounts);
    }

    void annual_add(Load annual) {
        if (loads_.annual())
            add(msg::annual_value, yearly(annual));
    }

    Console& console_;
    const RecordTable& data_;
    TeachingLoads loads_;
    std::vector<std::string> lines_;
};

int panel_width(ElementKind kind, bool annual) {
    // A class is 15 columns wide, for the amounts of 8 and 7 that `element_panel_line` writes. A
    // teacher has value and balance, and in annual mode the annual total, at 7 each.
    const int amounts = kind != ElementKind::teacher ? 1 : annual ? 3 : 2;
    return kind == ElementKind::school_class ? 2 * column_width + 1 : amounts * column_width;
}

}  // namespace

std::string amount_text(std::int64_t hundredths, int width, bool annual) {
    // A year's amounts are shown in tenths, a week's in hundredths.
    constexpr int weekly_decimals = 2;
    constexpr int annual_decimals = 1;
    constexpr std::int64_t hundredths_per_tenth = 10;
    // The last digit for a year is cut, not rounded: 12345 hundredths show as 123.4, and as 123.45
    // for a week.
    return records::long_fixed_point_format(annual ? hundredths / hundredths_per_tenth : hundredths,
                                            width, annual ? annual_decimals : weekly_decimals);
}

std::string load_text(Load load, int width, bool annual) {
    // Rounds before `amount_text` cuts: 1250 thousandths become 125 hundredths and show as 1.25,
    // or as 1.2 for a year.
    return amount_text(thousandths_to_hundredths(load), width, annual);
}

std::string element_panel_line(const RecordTable& data, const TeachingLoads& loads, int head) {
    const auto kind = static_cast<ElementKind>(data[head].letter());
    const std::string_view key = data[head].text(entity_head::key);
    const LoadTotals totals = loads.load_sum_compute(kind, key);
    // A class shows first its share of the value, each line divided among its classes, then its
    // hours.
    if (kind == ElementKind::school_class)
        return load_text(loads.class_share(key).weighted, column_width + 1, loads.annual()) +
               load_text(totals.hours, column_width);
    std::string line = load_text(totals.weighted, column_width, loads.annual());
    if (kind == ElementKind::teacher) {
        const std::int64_t owed = loads.teacher_obligation_get(head).owed;
        // The obligation is in hundredths already, so the value is rounded to them before the
        // subtraction; a negative balance means periods still owed.
        line += amount_text(thousandths_to_hundredths(totals.weighted) - owed, column_width,
                            loads.annual());
        if (loads.annual())
            line += load_text(totals.annual, column_width, true);
    }
    return line;
}

std::string load_sum_text(Console& console, const RecordTable& data, const TeachingLoads& loads,
                          const Element& element) {
    constexpr int width = 12;
    const bool is_teacher = element.kind == ElementKind::teacher;
    const LoadTotals totals = loads.load_sum_compute(element.kind, element.key);
    std::string text = console.message_text_copy(is_teacher ? msg::teacher_sum : msg::element_sum);
    amount_place(text, 'H', load_text(totals.hours, width));
    amount_place(text, 'O', load_text(totals.open, width));
    amount_place(text, 'W', load_text(totals.weighted, width, loads.annual()));
    if (is_teacher) {
        const Obligation obligation =
            loads.teacher_obligation_get(data.element_find(element.kind, element.key));
        amount_place(text, 'S', amount_text(obligation.owed, width, loads.annual()));
    }
    // The sign is written by hand, so the amount is taken without it: 500 thousandths add "
    // (+0.50)".
    if (totals.added != 0)
        text += (totals.added < 0 ? " (-" : " (+") +
                std::string(trimmed(load_text(std::abs(totals.added), width))) + ')';
    // The key goes in last, so that nothing in it can be taken for the place of an amount.
    return message_placeholders_expand(text, {.text = element.key});
}

void load_sum_show(records::EntryScreen& screen, const std::optional<Element>& element) {
    constexpr int sum_row = -6;
    Console& console = screen.console();
    // With neither an element nor selected periods the text stays empty, and is still shown in the
    // same 78 columns.
    std::string text;
    if (element) {
        text = load_sum_text(console, screen.table(), TeachingLoads(screen.workspace()), *element);
    } else if (const auto totals = selection_totals(screen.table(), ElementKind::lesson);
               totals.periods > 0) {
        text = console.message_line(msg::selection_totals,
                                    {.numbers = {totals.entities, totals.periods,
                                                 totals.teacher_periods, totals.open_periods}});
    }
    const WindowScope scope(console.windows(), whole_screen);
    console.field_show(text, sum_row, 1, 78, Colour::highlight, TextFlow::prose);
}

WindowRequest list_panel_place(int width, int lines) {
    // The height counts the heading and the lines. `load_column_panel_show` writes its first line
    // in row 3, and with row 1 at `first_row - 2` that is the list's first row.
    return {.slot = load_panel_slot,
            .row = records::EntryScreen::first_row - 2,
            .column = -3,
            .height = lines + 1,
            .width = width};
}

int list_panel_room(const TextWindows& windows, int width) {
    // Only the width of the area is used, so a panel of one line will do for the question.
    return windows.area_of(list_panel_place(width, 1)).width;
}

int load_column_panel_room(records::Workspace& workspace, ElementKind kind) {
    // Takes the width from `panel_width`, as the drawing does, so that the room left and the panel
    // agree. Building the loads also rebuilds the workspace's record flags.
    return list_panel_room(workspace.console().windows(),
                           panel_width(kind, TeachingLoads(workspace).annual()));
}

void load_column_panel_show(records::EntryScreen& screen) {
    Console& console = screen.console();
    const TeachingLoads loads(screen.workspace());
    const bool classes = screen.kind() == ElementKind::school_class;
    const int width = panel_width(screen.kind(), loads.annual());
    const std::vector<int>& lines = screen.page().lines();

    const WindowScope scope(console.windows());
    WindowRequest place = list_panel_place(width, static_cast<int>(lines.size()));
    place.title = console.message_line(msg::value);
    console.windows().window_open_at(place);
    console.field_show(
        console.message_line(classes ? msg::class_panel_heading : msg::panel_heading), 2, 2, width,
        Colour::highlight);
    // A line without an amount still uses up its row; otherwise the amounts below it would slip
    // against the list.
    for (int row = 3; const int line : lines)
        console.field_show(panel_line(screen.table(), loads, line), row++, 2, width, Colour::normal,
                           TextFlow::cells);
}

void load_details_show(records::Workspace& workspace, const std::optional<Element>& element,
                       WindowRequest place) {
    Console& console = workspace.console();
    Details details(workspace);
    const std::vector<std::string> lines =
        element ? details.of_element(*element) : details.of_school();

    const WindowScope scope(console.windows());
    place.height = static_cast<int>(lines.size());
    // There is a first line for each element and for the school. For the school it holds two
    // amounts, as many as any line does, so its length sets the window's width.
    place.width = length_of(lines.front()) + 1;
    place.title = element ? element->key : console.message_line(msg::school_title);
    console.windows().window_open_at(place);
    for (int row = 2; const std::string& line : lines) {
        // Each line is cut where `add` ended the padded label, so that the amounts are written as
        // cells and stay in columns.
        console.window_text_show(line.substr(0, label_width), row, 2, Colour::normal,
                                 TextFlow::prose);
        console.window_text_show(line.substr(label_width), row++, 2 + label_width, Colour::normal,
                                 TextFlow::cells);
    }
}

int load_details_most_lines(ElementKind kind, bool annual) {
    return static_cast<int>(element_labels(kind, annual).size());
}

int load_details_room(records::Workspace& workspace) {
    const bool annual = records::school_settings_read(workspace.data()).annual_periods;
    return load_details_most_lines(ElementKind::teacher, annual) + window_frame;
}

}  // namespace kadro::allocation
