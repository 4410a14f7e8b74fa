#pragma once
// The cloud client's diagnostic lines: short notes on standard output for
// whoever runs the program from a terminal. Nothing reads them and none
// reaches the user; none may carry a key, a password, a session token or a
// reply of the service. Tests install a sink of their own to read them.

#include <functional>
#include <string>

namespace orvel::cloud {

// Writes the formatted text as it stands (the caller ends it with a line
// break where one belongs).
void diagnostic(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Where the lines go; an empty sink restores standard output.
using DiagnosticSink = std::function<void(const std::string&)>;
void installDiagnosticSink(DiagnosticSink sink);

}  // namespace orvel::cloud
