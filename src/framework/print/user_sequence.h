// The printer control sequences that a school defines in CONFIG.ZO: a P0 record and its PX records.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/print/page_setup.h"

namespace kadro {

struct UserSequence {
    std::string name;
    std::optional<int> left_margin;
    std::vector<DataRecord> lines;

    /// For a printer driven by control codes: quoted text and decimal numbers, as bytes.
    std::string bytes() const;

    /// For the graphic printer: the first line is a page set-up, the second a font's face.
    void page_setup_apply(PageSetup& setup) const;
};

/// All that the configuration has for a printer letter, in its order.
std::vector<UserSequence> user_sequences(std::span<const DataRecord> configuration, char letter);

/// By its exact name, or else by its name in capitals.
std::optional<UserSequence> user_sequence_find(std::span<const UserSequence> sequences,
                                               std::string_view name);

}  // namespace kadro
