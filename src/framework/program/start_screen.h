// What a module shows first: the logo, and the face of its home screen.
#pragma once

namespace kadro {

class Console;

/// Fills the screen with the product's name and waits for a key, unless the language file says
/// "LOGO=NO".
void logo_screen_show(Console& console);

/// The version text and the pictures, below a heading that the caller has shown.
void start_screen_show(Console& console);

}  // namespace kadro
