// The printout of a list of entities, with the columns of its entry screen.
#pragma once

#include <functional>
#include <string_view>

#include "data_format/entity.h"
#include "framework/print/print_line.h"

namespace kadro::records {

class ListView;
class Workspace;

/// What a module adds to the printout. Each may be empty.
struct ListPrintHooks {
    /// The print has started, and the list has been laid out for its width.
    std::function<void(const ListView&)> started = {};
    /// May write into the line that is about to be printed for the list line at that position.
    std::function<void(const ListView&, int line, PrintLine&)> line_complete = {};
    /// Behind the last line.
    std::function<void(const ListView&)> ended = {};
    /// The columns at the right of the page that the list leaves to these hooks.
    int reserved_width = 0;
};

/// Asks for the range and the destination. It changes the key bar, which the caller restores.
void base_data_list_print(const ListView& view, const ListPrintHooks& hooks = {});

/// The master data of a kind, from their first column on.
void base_data_list_print(Workspace& workspace, ElementKind kind, const ListPrintHooks& hooks = {});

/// A blank line and a line of sums, for `ListPrintHooks::ended`.
void element_sum_line_print(Workspace& workspace, std::string_view sums);

}  // namespace kadro::records
