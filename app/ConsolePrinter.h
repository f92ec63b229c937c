#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "Batch.h"
#include "Message.h"

namespace dovin {

// The message as a console shows it: UTF-8, each CR LF break a line break. The program's
// words are shown in the shown language and decoded from Windows-1251, a path is written as
// the system gave it, and a text of the statistics file as UTF-8 when it is that already, else
// from Windows-1251.
std::string ConsoleText(const Message& message);

// Prints the message and a line break, `prefix` before its first line.
void PrintMessage(std::FILE* stream, const Message& message, std::string_view prefix = {});

// The batch run's messages on a console: notices to standard output, errors to standard error.
BatchMessages ConsoleMessages();

}  // namespace dovin
