/*
 * Makes the module's sounds and shows its internal errors. Both notes of `tone_play` pass through
 * `speaker_beep`, where the user's beep setting is applied, so new sounds should go the same way.
 */
#include "framework/program/signals.h"

#include "data_format/text.h"
#include "framework/console.h"
#include "platform/sound.h"

#include <algorithm>

namespace kadro {
namespace {

// Divided by a note's divisor, this gives the pitch in hertz: 1200 gives 994, 899 gives 1327.
constexpr int timer_hertz = 1'193'182;
constexpr int first_divisor = 100;
constexpr int note_divisors[] = {1200, 1133, 1069, 1009, 952, 899, 849,
                                 801,  756,  714,  673,  636, 600, 600};
constexpr int milliseconds_per_unit = 50;
constexpr int brief_beep_milliseconds = 30;
constexpr int signal_duration = 3;
/// The signal's note, and the lower one that follows it on an error.
constexpr int signal_note = 0;
constexpr int error_note = 5;

}  // namespace

// A note from 100 up is itself the divisor; a smaller one is an index, clamped to the table, so -1
// plays the first note and 20 the last. A duration of 3 lasts 150 milliseconds, but the brief
// setting makes it 30 whatever the duration.
void speaker_beep(Console& console, int note, int duration) {
    const Beeps beeps = console.configuration().beeps;
    if (beeps == Beeps::silent || duration <= 0)
        return;
    constexpr int last_note = std::size(note_divisors) - 1;
    const int divisor =
        note >= first_divisor ? note : note_divisors[std::clamp(note, 0, last_note)];
    console.platform().sound().tone(timer_hertz / divisor, beeps == Beeps::brief
                                                               ? brief_beep_milliseconds
                                                               : duration * milliseconds_per_unit);
}

void tone_play(Console& console, Tone tone) {
    speaker_beep(console, signal_note, signal_duration);
    if (tone == Tone::error)
        speaker_beep(console, error_note, signal_duration);
}

void internal_error_show(Console& console, std::string_view text, int number) {
    constexpr int text_width = 30;
    constexpr int number_width = 6;
    const OpenWindow window(console.windows(), {.slot = 9, .height = 1, .width = 50});
    console.field_show(text, 2, 2, text_width, Colour::selected);
    console.window_text_show(number_left_format(number, number_width), 2, text_width + 3);
    // The window and this hold are objects of the function, so both last until the key wait has
    // returned.
    const CommandHold hold(console.commands());
    console.key_wait();
}

}  // namespace kadro
