/*
 * Adds a box of figures at the right edge of a printed element list, or a line with the sum below
 * it. Both come as hooks that the list printing calls: at the start for the box's title, for each
 * line to append the figures, and at the end to close the box or print the sum. The box measures
 * itself from the kind of element and the column chosen, and reports that width so that the list
 * can reserve it.
 */
#include "allocation/printing/list_loads.h"

#include "allocation/loads/load_displays.h"
#include "allocation/supervision/supervision_plan.h"
#include "data_format/code_page.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/print/print_driver.h"
#include "records/entry/list_view.h"
#include "records/workspace.h"

namespace kadro::allocation {
namespace {

using records::ListView;
using records::Workspace;

namespace msg {
constexpr int class_heading = 3463;
constexpr int load_heading = 3464;
constexpr int points_heading = 7464;
}  // namespace msg

constexpr int amount_width = 7;
constexpr int points_width = 4;
// The first line of the list's heading is at this place on the page; the box uses the second and
// third, so its pieces go to 4 and 5.
constexpr int first_heading_line = 3;

// Copied into each hook, but the copies refer to the same workspace, which must outlive the hooks.
// The loads are a view of its data, so these must not change until the list is printed.
class Box {
public:
    Box(Workspace& workspace, ElementKind kind, LoadColumn column)
        : workspace_(workspace), kind_(kind), loads_(workspace),
          shows_points_(column == LoadColumn::supervision_points) {
        // Counted once here rather than for each line, so the list shows the points as they stood
        // when the hooks were made.
        if (shows_points_)
            points_ = teacher_points_recount(workspace);
    }

    int width() const { return inner_width() + 2; }

    /// The box opens in the last two lines of the list's heading.
    void heading_set(const ListView& view) const {
        const records::HeadingLines heading = view.heading_compose();
        const int title = shows_points_                        ? msg::points_heading
                          : kind_ == ElementKind::school_class ? msg::class_heading
                                                               : msg::load_heading;
        const std::string pieces[] = {rule("┌"_cp, "┐"_cp),
                                      boxed(workspace_.console().message_text_copy(title))};
        for (int line = 1; const std::string& piece : pieces) {
            // Sets the list's own heading line again with the piece added, as both share one line
            // of the page.
            workspace_.printer().heading_set(first_heading_line + line,
                                             PrintLine().put(1, heading[line]).put(left(), piece));
            ++line;
        }
    }

    void line_complete(int head, PrintLine& line) const {
        // A separator gets an empty box, which keeps the sides of the frame unbroken.
        const bool has_load = !records::is_separator(workspace_.data()[head]);
        line.put(left(), boxed(has_load ? amounts(head) : ""));
    }

    void close() const {
        workspace_.printer().print_line_emit(PrintLine().put(left(), rule("└"_cp, "┘"_cp)));
    }

private:
    // The room for the figures: 4 for points, 7 for a subject, 14 for a teacher and 15 for a
    // class.
    int text_width() const {
        if (shows_points_)
            return points_width;
        if (kind_ == ElementKind::subject)
            return amount_width;
        return 2 * amount_width + (kind_ == ElementKind::school_class ? 1 : 0);
    }

    int inner_width() const { return text_width() + 1; }

    // The box ends exactly at the right edge. For a class it is 15 + 1 + 2 = 18 wide, so on a line
    // of 80 it begins at 80 - 18 + 1 = 63.
    int left() const { return workspace_.printer().line_width() - width() + 1; }

    // Cuts the text before padding it, so that a long one cannot push the right side out of line;
    // the place added by inner_width always stays blank.
    std::string boxed(std::string_view text) const {
        return std::string("│"_cp) + padded(text.substr(0, text_width()), inner_width()) +
               std::string("│"_cp);
    }

    std::string rule(std::string_view left_corner, std::string_view right_corner) const {
        return std::string(left_corner) + std::string(inner_width(), "─"_cp.front()) +
               std::string(right_corner);
    }

    /// The same figures as in the panel beside the list on the screen.
    std::string amounts(int head) const {
        if (!shows_points_)
            return element_panel_line(workspace_.data(), loads_, head);
        // The key is looked up as the record stores it, without trimming. A teacher who is not in
        // the map counts as having 0 points.
        const auto found =
            points_.find(std::string(workspace_.data()[head].text(entity_head::key)));
        return decimal_format_blanked(found == points_.end() ? 0 : found->second, points_width);
    }

    Workspace& workspace_;
    ElementKind kind_;
    TeachingLoads loads_;
    bool shows_points_;
    std::map<std::string, int> points_;
};

}  // namespace

records::ListPrintHooks base_print_load_column(Workspace& workspace, ElementKind kind,
                                               LoadColumn column) {
    // Other kinds get empty hooks, and with them no box.
    if (kind != ElementKind::school_class && kind != ElementKind::teacher &&
        kind != ElementKind::subject)
        return {};
    const Box box(workspace, kind, column);
    return {.started = [box](const ListView& view) { box.heading_set(view); },
            .line_complete = [box](const ListView&, int line,
                                   PrintLine& printed) { box.line_complete(line, printed); },
            .ended = [box](const ListView&) { box.close(); },
            .reserved_width = box.width()};
}

// The element is copied into the hook, because it is needed only when the list ends. The sum is
// reckoned at that moment from a fresh view, and so from the data as they are then.
records::ListPrintHooks base_print_sum_line(const Element& element) {
    return {.ended = [element](const ListView& view) {
        Workspace& workspace = view.workspace();
        element_sum_line_print(workspace, load_sum_text(workspace.console(), workspace.data(),
                                                        TeachingLoads(workspace), element));
    }};
}

}  // namespace kadro::allocation
