#include "framework/print/destination.h"

#include "data_format/letters.h"
#include "data_format/text.h"
#include "framework/files/file_name.h"

namespace kadro {

Destination destination_parse(std::string_view name) {
    std::string device = text_upper(trimmed(name));
    if (device.ends_with(':'))
        device.pop_back();
    const bool port = device.size() == 4 && device.starts_with("LPT") && is_digit(device.back());
    if (device.empty() || device == "PRN" || device == "PRT" || port)
        return {.kind = Destination::Kind::printer};
    if (device == "CON")
        return {.kind = Destination::Kind::screen, .takes_sequences = false};

    const Path file = path_from_text(name);
    const std::string capitals = text_upper(path_text(file.filename()));
    return {.kind = Destination::Kind::file,
            .file = file,
            .ansi = capitals.starts_with("ANSI"),
            .takes_sequences = capitals.starts_with("LPT") || capitals.ends_with(".LST")};
}

}  // namespace kadro
