// The commands of the print menu.
#pragma once

namespace kadro::records {
class CommandLoop;
class Workspace;
}  // namespace kadro::records

namespace kadro::allocation {

class ListHooks;
class SummaryMenu;

/// Makes the loop run them. `lists` knows which lists show their loads.
void print_commands_add(records::CommandLoop& loop, records::Workspace& workspace,
                        const ListHooks& lists, SummaryMenu& summaries);

/// Clears the screen for the questions before a print.
void print_screen_show(records::Workspace& workspace);

}  // namespace kadro::allocation
