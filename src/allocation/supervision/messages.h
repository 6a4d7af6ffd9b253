// The texts that several screens of the supervision plan show.
#pragma once

namespace kadro::allocation::supervision_msg {

inline constexpr int title = 1609;
inline constexpr int no_break_here = 7118;

// The five hints, which together are the user's guide.
inline constexpr int define_zones = 8401;
inline constexpr int link_rooms = 8402;
inline constexpr int give_maxima = 8403;
inline constexpr int last_hint = 8405;

}  // namespace kadro::allocation::supervision_msg
