// What the printouts of time requests have in common.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data_format/entity.h"

namespace kadro::records {

class Workspace;

inline constexpr int printed_key_column = 3;

/// Asks for the range and starts the print. Gives the heads of the elements to print, or nothing
/// when the user gave up.
std::optional<std::vector<int>> request_printout_start(Workspace& workspace, ElementKind kind,
                                                       int title);

/// The heads of a kind, without separators and excluded elements.
std::vector<int> active_heads(const Workspace& workspace, ElementKind kind);

/// With capitalised words, if the configuration asks for them.
std::string printed_key(const Workspace& workspace, std::string_view key);

}  // namespace kadro::records
