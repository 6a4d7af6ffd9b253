// One line of a data file, and the columns by which its values are named.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kadro {

/// A run of columns in a record. Columns count from 1; the type code holds 1 and 2.
struct Field {
    int column = 0;
    int width = 1;

    /// The same field `columns` further right, for records that repeat a group of fields.
    constexpr Field shifted(int columns) const { return {column + columns, width}; }
};

/// Thirty columns of text, and two run-time bytes in the place where a file has CR LF.
/// A field that reaches outside the thirty columns is clipped to them.
class DataRecord {
public:
    static constexpr int width = 30;
    static constexpr int file_size = 32;
    /// Everything behind the type code.
    static constexpr Field body{.column = 3, .width = 28};

    /// The line, padded with blanks: `DataRecord("K0")` is an empty class head.
    explicit DataRecord(std::string_view line = {});

    std::string_view line() const { return {text_.data(), text_.size()}; }
    std::string_view type() const { return line().substr(0, 2); }
    char letter() const { return text_[0]; }
    bool is(std::string_view code) const { return text_[0] == code[0] && text_[1] == code[1]; }
    /// Whether it begins an entity.
    bool is_head() const { return text_[1] == '0'; }

    /// The field with its blanks. The view lives as long as the record stays where it is.
    std::string_view text(Field field) const;
    /// The field's first character.
    char character(Field field) const;
    /// The field's digits as a number; 0 when it is blank.
    int number(Field field) const;
    bool is_blank(Field field) const;

    /// Cut, or filled with blanks.
    DataRecord& set(Field field, std::string_view text);
    DataRecord& set(Field field, char character);
    /// With leading zeros.
    DataRecord& set_number(Field field, int value);
    /// Right-aligned behind blanks.
    DataRecord& set_number_blanked(Field field, int value);
    DataRecord& clear(Field field) { return set(field, std::string_view{}); }

    bool operator==(const DataRecord&) const = default;

    // Never stored, and zero after a load. The module that holds the record gives them meaning.
    std::uint8_t flags = 0;
    std::uint8_t count = 0;

private:
    std::array<char, width> text_;
};

}  // namespace kadro
