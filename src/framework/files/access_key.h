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

/// Whether the file whose B8 record this is has a key.
bool access_key_protects(const DataRecord& access);

/// The hidden key field behind the question; nothing after Escape or a menu command.
std::optional<std::string> access_key_input(Console& console, int question);

/// When the key is asked for, and so what leaving the question means.
enum class KeyQuestion {
    /// Before the user can work: Escape is a wrong answer, no menu command leads past it, and
    /// closing the window ends the module without saving.
    module_start,
    /// Of a further file, in a module that is at work: Escape or a menu command gives it up, and
    /// the command then runs.
    further_file,
};

enum class KeyAnswer { right, wrong, given_up };

/// Right at once for a file without a key. Otherwise the first try forgives the letter case and,
/// after message 10122, a second one must match exactly.
[[nodiscard]] KeyAnswer access_key_ask(Console& console, const DataRecord& access,
                                       KeyQuestion question);

/// The same for a file on disk, read for the purpose; one that cannot be read has no key to ask
/// for, and its reader tells why.
[[nodiscard]] KeyAnswer data_file_access_key_ask(Console& console, const Path& file,
                                                 KeyQuestion question);

}  // namespace kadro
