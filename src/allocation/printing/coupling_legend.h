// The couplings that a printed table refers to by number, and the legend that explains them.
#pragma once

#include <optional>
#include <vector>

namespace kadro {
class PrintDriver;
}

namespace kadro::records {
class RecordTable;
}

namespace kadro::allocation {

class CouplingTable {
public:
    /// The number, from 1, of the lessons with these heads; nothing once the table is full.
    std::optional<int> coupling_register(const std::vector<int>& lessons);

    void legend_print(PrintDriver& printer, const records::RecordTable& data) const;

private:
    std::vector<std::vector<int>> couplings_;
    std::size_t used_ = 0;
};

/// The number, the classes, and teacher, subject and room of each line, from column 5 on.
void coupling_composition_print(PrintDriver& printer, const records::RecordTable& data, int lesson,
                                int coupling_number = 0);

}  // namespace kadro::allocation
