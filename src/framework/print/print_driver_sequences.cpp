// The driver's control sequences: finding them by name, and sending them.
#include "framework/print/print_driver.h"

#include "data_format/text.h"
#include "framework/console.h"
#include "framework/print/messages.h"

namespace kadro {

// The graphic printer has a letter of its own; for other printers the letter of the type picks the
// user's sequences.
std::vector<UserSequence> PrintDriver::sequences() const {
    return user_sequences(console_.configuration().printer_sequences,
                          uses_graphic_printer() ? graphic_printer_letter : type_->letter);
}

// A user's definition is looked up first and so hides a built-in sequence of the same name.
// Nothing comes back when neither knows the name.
std::optional<std::string> PrintDriver::sequence_bytes(std::string_view name) const {
    if (const auto defined = user_sequence_find(sequences(), name))
        return defined->bytes();
    if (const auto built_in = built_in_sequence(*type_, name))
        return std::string(*built_in);
    return std::nullopt;
}

bool PrintDriver::control_sequence_exists(std::string_view name) const {
    return sequence_bytes(trimmed(name)).has_value();
}

void PrintDriver::control_sequence_send(std::string_view name) {
    name = trimmed(name);
    // An open destination that takes no sequences drops them. The graphic printer is exempt, since
    // it is sent no bytes here.
    const bool dropped = open_ && !uses_graphic_printer() && !destination_.takes_sequences;
    if (name.empty() || control_listed('D', name) || stopped_ || dropped)
        return;
    // A line still held back has to go out ahead of the sequence, or it would come after a change
    // that was meant to follow it.
    held_line_output();
    const std::optional<UserSequence> defined = user_sequence_find(sequences(), name);
    const std::optional<std::string> bytes = sequence_bytes(name);

    if (!uses_graphic_printer()) {
        if (defined && defined->left_margin)
            choices_.left_margin = *defined->left_margin;
        sequence_bytes_send(bytes ? *bytes : "\r\n" + missing_sequence_note(name) + "\r\n");
    } else if (defined) {
        // A definition changes the page set-up of the graphic printer. A built-in sequence has no
        // definition, so it ends here without effect and without a note.
        PageSetup setup = graphic_.setup();
        defined->page_setup_apply(setup);
        graphic_.setup_set(setup);
    } else if (!bytes && open_) {
        print_line_emit(PrintLine().put(1, missing_sequence_note(name)));
    }
}

void PrintDriver::sequence_bytes_send(std::string_view bytes) {
    if (open_)
        return device().bytes_put(bytes);
    // With nothing open, a printer is made for these bytes alone: initialised before them and
    // finished after them.
    const auto printer = raw_printer_create(*type_);
    initialisation_send(*printer);
    printer->bytes_put(bytes);
    printer->finish();
}

std::string PrintDriver::missing_sequence_note(std::string_view name) const {
    const int printer_name = uses_graphic_printer() ? print_msg::graphic_printer : type_->name_text;
    return std::string(name) + ' ' + console_.message_line(printer_name) + ' ' +
           console_.message_line(print_msg::sequence_unknown);
}

}  // namespace kadro
