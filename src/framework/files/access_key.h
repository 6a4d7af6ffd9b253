// The key of up to six characters with which a user can protect a data file, and the question for
// it that every module asks before it shows what such a file holds.
#pragma once

#include "data_format/data_record.h"
#include "platform/files.h"

#include <optional>
#include <string>
#include <string_view>

namespace kadro {

class Console;

/// Two digits for each of the six characters, as B8 keeps them; blanks for a blank key.
std::string access_key_encode(std::string_view key);
std::string access_key_decode(std::string_view digits);

/// The hidden key field behind the question; nothing after Escape or a menu command.
std::optional<std::string> access_key_input(Console& console, int question);

/// Before the user can work with the file: asks for its key if it has one. The first try forgives
/// the letter case; after message 10122 a second one must match exactly, or the module ends.
/// Escape is a wrong answer, no menu command leads past the question, and closing the window ends
/// the module without saving.
void access_key_check(Console& console, const DataRecord& access);

/// The same question for a further file, in a module that is at work: true when the file has no
/// key or the user gave it. A second wrong answer is refused with message 10122. Escape or a menu
/// command gives the question up, and the command then runs.
[[nodiscard]] bool access_key_given(Console& console, const DataRecord& access);

/// The B8 record of a file on disk; a blank one when the file cannot be read, as its reader will
/// tell the user.
DataRecord access_record_read(Files& files, const Path& file);

}  // namespace kadro
