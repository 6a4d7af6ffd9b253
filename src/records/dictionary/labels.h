// The label texts that fields of several kinds share.
#pragma once

namespace kadro::records::label {

// Descriptors made by field() add help_text_offset to these numbers, so changing one moves the
// help as well: colour, 1713, leads to help 2713.
inline constexpr int key = 10301;
// A help number already, not a label; the offset would have made it 11301.
inline constexpr int key_help = 2711;
inline constexpr int name = 1712;
inline constexpr int colour = 1713;
inline constexpr int statistic = 1714;
inline constexpr int department = 1715;
inline constexpr int remark = 1716;
inline constexpr int min_periods_per_day = 1717;
inline constexpr int max_periods_per_day = 1718;
inline constexpr int min_lunch_periods = 1719;
inline constexpr int max_lunch_periods = 1720;
inline constexpr int class_succession = 1721;
// The lesson field uffl takes this label, while its neighbour uffk has its own, 1798.
inline constexpr int teacher_succession = 1722;
inline constexpr int min_periods_per_week = 1723;
inline constexpr int max_periods_per_week = 1724;
inline constexpr int valid_from = 1725;
inline constexpr int valid_until = 1726;
inline constexpr int annual_periods = 1727;
inline constexpr int free_block_first = 1728;
inline constexpr int free_block_last = 1729;
inline constexpr int free_block_days = 1730;

}  // namespace kadro::records::label
