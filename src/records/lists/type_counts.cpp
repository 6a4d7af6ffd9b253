#include "records/lists/type_counts.h"

#include <algorithm>
#include <array>

#include "framework/console.h"
#include "records/fields/number_text.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

struct CountedKind {
    ElementKind kind;
    int name;
};

constexpr std::array<CountedKind, 5> counted_kinds{{
    {ElementKind::school_class, 601},
    {ElementKind::teacher, 602},
    {ElementKind::room, 603},
    {ElementKind::subject, 604},
    {ElementKind::lesson, 605},
}};

constexpr int counts_layout = 1021;
constexpr int count_width = 4;
constexpr int widest_window = 38;

}  // namespace

void record_type_counts_show(Workspace& workspace) {
    Console& console = workspace.console();
    std::vector<std::string> lines;
    int width = 0;
    for (const auto& [kind, name] : counted_kinds) {
        lines.push_back(number_right_format(workspace.data().record_type_count(kind), count_width) +
                        ' ' + console.message_line(name));
        width = std::clamp(length_of(lines.back()), width, widest_window);
    }

    const WindowScope scope(console.windows());
    console.windows().window_layout_open(
        counts_layout,
        {.slot = 1, .row = 3, .column = -1, .height = counted_kinds.size(), .width = width});
    int row = 2;
    for (const std::string& line : lines)
        console.window_text_show(line, row++, 2);
}

}  // namespace kadro::records
