// The titles and menu commands of the kinds of master data, and the pop-up that chooses a kind.
#pragma once

#include <optional>
#include <string_view>

#include "data_format/entity.h"

namespace kadro {
class Console;
}

namespace kadro::records {

/// The text that names the kind in the plural.
int kind_title(ElementKind kind);
/// The kind whose list a menu command opens.
std::optional<ElementKind> kind_of_command(int command);

/// Offers the kinds with these letters, as in "UKLRF", and ticks the current one. Nothing when the
/// pop-up is closed without a choice, and at once while a menu command waits.
std::optional<ElementKind> record_type_choose(Console& console, std::string_view letters,
                                              std::optional<ElementKind> current = {});

}  // namespace kadro::records
