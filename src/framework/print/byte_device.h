// The destinations that take a stream of bytes: text files, and printers driven by control codes.
#pragma once

#include <functional>
#include <string>

#include "framework/print/destination.h"
#include "framework/print/print_device.h"
#include "framework/print/printer_types.h"

namespace kadro {

class Printers;

/// Collects the bytes of a print; what becomes of them is up to the kind of device.
class ByteDevice : public PrintDevice {
public:
    void text_put(const PrintLine& line, const LineStyle& style) override;
    void line_feed() override;
    void form_feed() override;
    void bytes_put(std::string_view bytes) override;

protected:
    ByteDevice(Destination destination, const PrinterType& type);

    Destination destination_;
    std::string bytes_;

private:
    void line_begin(int left_margin);
    void characters_put(std::string_view characters);
    void struck_twice_put(const PrintLine& line, const LineStyle& style);
    void emphasised_put(const PrintLine& line, const LineStyle& style);
    void emphasis_switch(Emphasis emphasis, char from, char to);

    const PrinterType& type_;
    bool line_has_text_ = false;
    bool colour_prepared_ = false;
};

class TextFileDevice : public ByteDevice {
public:
    /// Creates a new file at once, so that a bad name fails before anything is printed; a file
    /// that is there already is left as it is until `finish`.
    TextFileDevice(Files& files, Destination destination, const PrinterType& type);

    /// Writes the file whole, with its end mark; more may be printed behind it afterwards.
    void finish() override;

private:
    Files& files_;
    bool saved_ = false;  ///< the file holds this print, as far as `bytes_saved_`
    std::size_t bytes_saved_ = 0;
};

class RawPrinterDevice : public ByteDevice {
public:
    /// `give_up` is asked after each attempt that the printer refuses.
    RawPrinterDevice(Printers& printers, const PrinterType& type, std::function<bool()> give_up);

    void finish() override;

private:
    Printers& printers_;
    std::function<bool()> give_up_;
};

}  // namespace kadro
