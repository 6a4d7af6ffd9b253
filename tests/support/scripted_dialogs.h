// Dialogs that stay open until the test answers them.
#pragma once

#include "platform/dialogs.h"
#include "support/turns.h"

#include <vector>

namespace kadro {

class ScriptedDialogs : public Dialogs {
public:
    explicit ScriptedDialogs(Turns& turns) : turns_(turns) {}

    /// What the module gave the dialogs to say.
    DialogWords words;
    /// Every box so far; the last one may be open.
    std::vector<MessageBox> boxes;
    /// What the last dialog of its kind was opened with.
    FileDialog file_dialog;
    Font font_preset;

    BoxButton button_answer = BoxButton::ok;
    std::optional<Path> file_answer;
    std::optional<Font> font_answer;

    void words_set(const DialogWords& given) override { words = given; }

    BoxButton message_box_run(const MessageBox& box) override {
        boxes.push_back(box);
        turns_.await(Awaited::message_box);
        return button_answer;
    }

    std::optional<Path> file_choose(const FileDialog& dialog) override {
        file_dialog = dialog;
        turns_.await(Awaited::file_dialog);
        return file_answer;
    }

    std::optional<Font> font_choose(const Font& preset) override {
        font_preset = preset;
        turns_.await(Awaited::font_dialog);
        return font_answer;
    }

private:
    Turns& turns_;
};

}  // namespace kadro
