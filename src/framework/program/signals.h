// Tones, and the notice of an internal error.
#pragma once

#include <string_view>

namespace kadro {

class Console;

/// Notes count semitones from about 994 Hz, 0 to 13; from 100 on, a note is a divisor of the
/// timer's 1,193,182 Hz. The duration is in twentieths of a second.
void speaker_beep(Console& console, int note, int duration);

enum class Tone { brief, error };
void tone_play(Console& console, Tone tone);

/// A diagnostic with a number in a small window; waits for a key.
void internal_error_show(Console& console, std::string_view text, int number);

}  // namespace kadro
