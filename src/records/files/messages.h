// The messages about reading, writing and protecting files.
#pragma once

namespace kadro::records::msg {

// Gives names to the numbers under which the messages about files are shown, so that callers such
// as zosles pass a name; the number picks the text, so changing one changes what the user reads.
inline constexpr int no_such_file = 105;
inline constexpr int save_changed_data = 155;
inline constexpr int save_also_in = 214;
inline constexpr int nothing_written = 10154;
inline constexpr int file_unreadable = 10159;
inline constexpr int not_a_data_file = 10160;
inline constexpr int repeat_access_key = 10164;
inline constexpr int access_keys_differ = 10165;
inline constexpr int empty_file = 10166;
inline constexpr int create_over_empty_file = 10167;
inline constexpr int save_in_title = 10287;
inline constexpr int read_from_title = 10288;
inline constexpr int create_new_file = 10468;

}  // namespace kadro::records::msg
