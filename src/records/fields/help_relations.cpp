/*
 * Widens the number of one help text to the group it stands in and hands the texts to the console
 * in a single window. The hook for field help takes the same path, with the number the console
 * holds at that moment.
 */
#include "records/fields/help_relations.h"

#include <algorithm>
#include <array>

#include "framework/console.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

constexpr int first_help_text = 1000;

/// A help text, then those shown with it; a zero ends the group.
using HelpGroup = std::array<int, 4>;

// Each group holds at most three numbers, so that its fourth place stays zero and marks the end.
constexpr std::array<HelpGroup, 10> help_relation_table{{
    {2315, 2316},
    {2304, 2386, 2384},
    {2324, 2386, 2384},
    {2344, 2385, 2384},
    {2364, 2384},
    {2376, 2385, 2384},
    {2349, 2401},
    {2350, 2401},
    {2359, 2401},
    {6701, 6702},
}};

/// The groups behind these belong to the allocation module alone.
constexpr std::size_t shared_group_count = 5;

}  // namespace

void help_window_show(Console& console, int number, const MessageArguments& arguments, int row,
                      HelpWindowEnd end) {
    if (number < first_help_text)
        return;
    std::span<const HelpGroup> groups = help_relation_table;
    if (console.identity().program_letter == static_cast<char>(Program::main_menu_1))
        groups = groups.first(shared_group_count);

    std::span<const int> texts(&number, 1);
    for (const HelpGroup& group : groups) {
        if (const auto found = std::find(group.begin(), group.end(), number);
            found != group.end()) {
            // Starts at the number asked for, not at the head of the group: 2386 gives 2386 and
            // 2384 without 2304. The first group that holds it decides.
            texts = {found, std::find(found, group.end(), 0)};
            break;
        }
    }
    console.help_window_show(texts, arguments, row);
    if (texts.size() > 1 && end == HelpWindowEnd::after_a_key && console.texts().exists(number))
        console.key_wait();
}

void related_helps_install(Console& console) {
    console.hooks().field_help = [&console] {
        help_window_show(console, console.help_number());
        return false;
    };
}

}  // namespace kadro::records
