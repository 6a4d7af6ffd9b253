// The names and versions that the five programs show and write, stated once for all of them.
#pragma once

#include <string_view>

namespace kadro::product {

/// The version of the data that main menu I writes into record A0.
inline constexpr std::string_view version_number = "13.2";

/// A module's window class, window title and message-box caption: 13 characters, blank-padded.
/// Record A0 keeps their first 12.
inline constexpr std::string_view kadro_version_text = "zoKadro/13.2 ";
inline constexpr std::string_view vardin_version_text = "Vardin/13.2  ";

/// The control programs' windows carry the product's own release, which a new version of the
/// modules leaves as it was.
inline constexpr std::string_view kadro_release_title = "zo-Kadro/12.0";
inline constexpr std::string_view vardin_release_title = "zoVardin/12.0";

/// A version text without its padding, as the control program names the product in a report.
constexpr std::string_view unpadded(std::string_view text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

static_assert(kadro_version_text.size() == 13 && vardin_version_text.size() == 13);
static_assert(kadro_version_text.find(version_number) != std::string_view::npos &&
              vardin_version_text.find(version_number) != std::string_view::npos);

}  // namespace kadro::product
