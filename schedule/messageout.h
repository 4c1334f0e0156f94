#pragma once

#include "messages/message.h"

#include <cstdio>

namespace vendrel::schedule {

// Writes a message as GNU programs write theirs: the program's name and ": ",
// the message in the user's language, a line end; no name where it is "".
void Say(std::FILE* err, const messages::Message& message, messages::Language language,
    const char* program = "vendrel-calc");

} // namespace vendrel::schedule
