// The line above the function keys, on which the entry screens say what is wrong.
#pragma once

#include "framework/text/placeholders.h"
#include "records/checks/finding.h"

namespace kadro {
class Console;
}

namespace kadro::records {

/// With the error tone, in the place of the key bar's prompt. It stays until `message_line_clear`,
/// which every field of a list or form calls when its input ends.
void field_message_show(Console& console, int message, const MessageArguments& arguments = {});
void field_message_show(Console& console, const Finding& finding);
void message_line_clear(Console& console);

/// The line below the list, which names the element that the current field refers to.
void reference_name_show(Console& console, std::string_view name);

/// The arguments of a message that only has the general placeholder.
MessageArguments text_argument(std::string_view text);

}  // namespace kadro::records
