#include "framework/print/byte_device.h"

#include <utility>

#include "data_format/letters.h"
#include "data_format/text.h"
#include "framework/files/record_file.h"
#include "framework/files/whole_file.h"
#include "platform/printers.h"

namespace kadro {

ByteDevice::ByteDevice(Destination destination, const PrinterType& type)
    : destination_(std::move(destination)), type_(type) {}

void ByteDevice::text_put(const PrintLine& line, const LineStyle& style) {
    const std::string_view text = line.printed(style.width);
    if (text.empty())
        return;
    line_begin(style.left_margin);
    if (style.emphasis == Emphasis::none || !destination_.takes_sequences)
        characters_put(text);
    else if (style.emphasis == Emphasis::highlight && type_.highlight_on.empty())
        struck_twice_put(line, style);
    else
        emphasised_put(line, style);
}

void ByteDevice::line_feed() {
    bytes_ += "\r\n";
    line_has_text_ = false;
}

void ByteDevice::form_feed() {
    bytes_ += '\f';
}

void ByteDevice::bytes_put(std::string_view bytes) {
    bytes_ += bytes;
    colour_prepared_ = false;  // the sequence may have reset the printer
}

void ByteDevice::line_begin(int left_margin) {
    if (std::exchange(line_has_text_, true))
        bytes_ += '\r';
    bytes_ += padded("", left_margin);
}

void ByteDevice::characters_put(std::string_view characters) {
    if (destination_.ansi)
        bytes_ += text_to_ansi(characters);
    else
        bytes_ += characters;
}

void ByteDevice::struck_twice_put(const PrintLine& line, const LineStyle& style) {
    std::string text(line.printed(style.width));
    characters_put(text);
    for (int column = 1; column <= length_of(text); ++column)
        if (line.attribute_at(column) == 0)
            text[column - 1] = ' ';
    if (is_blank(text))
        return;
    line_begin(style.left_margin);
    characters_put(trimmed_right(text));
}

void ByteDevice::emphasised_put(const PrintLine& line, const LineStyle& style) {
    const std::string_view text = line.printed(style.width);
    char current = 0;
    for (int column = 1; column <= length_of(text); ++column) {
        const char attribute = line.attribute_at(column);
        emphasis_switch(style.emphasis, std::exchange(current, attribute), attribute);
        characters_put(columns_of(text, column, 1));
    }
    emphasis_switch(style.emphasis, current, 0);
}

void ByteDevice::emphasis_switch(Emphasis emphasis, char from, char to) {
    if (emphasis == Emphasis::highlight) {
        if ((from == 0) != (to == 0))
            bytes_ += to == 0 ? type_.highlight_off : type_.highlight_on;
    } else if (const PrintColour& colour = print_colour_of(to);
               colour.code != print_colour_of(from).code) {
        if (!std::exchange(colour_prepared_, true))
            bytes_ += colour_preamble(type_);
        bytes_ += colour_sequence(type_, colour);
    }
}

TextFileDevice::TextFileDevice(Files& files, Destination destination, const PrinterType& type)
    : ByteDevice(std::move(destination), type), files_(files) {
    // A file that the print replaces stays whole until the print is saved over it: a print that
    // fails on the way must not leave it gone. What could keep it out was looked at before.
    if (file_find(files_, destination_.file))
        return;
    if (file_save(files_, destination_.file, ""))
        saved_ = true;
    else
        file_failure_set(destination_.file, 0);
}

void TextFileDevice::finish() {
    if (saved_ && bytes_saved_ == bytes_.size())
        return;
    // A print of nothing leaves the file empty, without its end mark.
    const std::string file = bytes_.empty() ? std::string() : bytes_ + end_of_file_mark;
    if (!file_save(files_, destination_.file, file)) {
        file_failure_set(destination_.file, file.size());
        return;
    }
    saved_ = true;
    bytes_saved_ = bytes_.size();
}

RawPrinterDevice::RawPrinterDevice(Printers& printers, const PrinterType& type,
                                   std::function<bool()> give_up)
    : ByteDevice({}, type), printers_(printers), give_up_(std::move(give_up)) {}

void RawPrinterDevice::finish() {
    const std::string job = std::exchange(bytes_, {});
    while (!job.empty() && !printers_.raw_print(job)) {
        if (give_up_()) {
            state_ = State::left;
            return;
        }
    }
}

}  // namespace kadro
