// The notice about the language of the texts.
#pragma once

namespace kadro {

class Console;

void language_notice_show(Console& console);

}  // namespace kadro
