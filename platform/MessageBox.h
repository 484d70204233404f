#pragma once
// The program's message box: modal, captioned with the application's name, one icon and OK or OK and Cancel.

#include <string>

// The application's name, every message box's caption (the executable's name may be spelt otherwise).
inline constexpr const char* kApplicationName = "Zentrik";

// Results of a message box; a modal dialog ends with the same codes, which are also its OK and Cancel commands.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

enum class MessageIcon { Error, Warning, Information, Question };
enum class MessageButtons { Ok, OkCancel };

// Shows `text` (8-bit) and waits; returns kIdOk or kIdCancel (Escape and the close box give kIdCancel when there
// is a Cancel button, kIdOk otherwise).
int AfxMessageBox(const std::string& text, MessageIcon icon, MessageButtons buttons = MessageButtons::Ok);
