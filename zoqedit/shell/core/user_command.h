#pragma once
// The User Command of markup-run mode: a command line the user types, started without waiting.
#include <QString>

namespace zoqedit {

inline constexpr const char* UserCommandCaption = "User Command";
inline constexpr const char* UserCommandPrompt = "Execute User Command";

// Starts the command on its own (not waited for, not through a shell); "" on success, else the
// message for the user: "Error n encountered while trying to execute " + the command.
QString StartUserCommand(const QString& commandLine);

}  // namespace zoqedit
