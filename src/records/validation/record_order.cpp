/*
 * Compares a record's letter with the letters met so far, and so finds a kind that starts a second
 * region and a first continuation that has no head before it. The answer depends on the records
 * shown earlier, so one object must see them from the start.
 */
#include "records/validation/record_order.h"

#include "records/table/keys.h"

namespace kadro::records {
namespace {

/// Header records and time requests.
constexpr std::string_view letters_without_head = "BCDYZ";
constexpr std::string_view letters_allowed_anywhere = "MN";

bool among(std::string_view letters, char letter) {
    return letters.find(letter) != std::string_view::npos;
}

}  // namespace

std::string_view RecordOrder::record_order_check(const DataRecord& record) {
    const char letter = record.letter();
    // After U and then K heads, the string is "UK": a K record passes here, while a further U head
    // goes on and is reported as a second region.
    if (among(letters_without_head, letter) || regions_seen_.ends_with(letter))
        return {};
    if (record.is_head()) {
        if (!among(regions_seen_, letter))
            regions_seen_ += letter;
        else if (!is_separator(record))
            return "2. Bereich der Satzart";
    } else if (record.type().back() == '1' && !among(letters_allowed_anywhere, letter)) {
        return "X1-Satz ohne X0-Satz";
    }
    return {};
}

}  // namespace kadro::records
