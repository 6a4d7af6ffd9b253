// The function keys that the print-format screens put in the place of the usual ones.
#pragma once

#include "framework/keybar/function_key_bar.h"
#include "records/formats/messages.h"

namespace kadro::records {

struct FormatKey {
    KeyFunction function;
    int label = 0;
};

inline constexpr FormatKey cell_key{{Key::f7, format_msg::cell_function, 6570},
                                    format_msg::cell_title};
inline constexpr FormatKey timetables_key{{Key::f8, 5571, 6571}, format_msg::print_label};
inline constexpr FormatKey details_key{{Key::f9, 5572, 6572}, format_msg::details_label};
inline constexpr FormatKey heading_key{{Key::f9, 5573, 6573}, format_msg::heading_label};

inline void format_key_offer(FunctionKeyBar& bar, const FormatKey& key) {
    bar.function_set(key.function);
    bar.function_key_label_set(key.function.key, key.label);
}

}  // namespace kadro::records
