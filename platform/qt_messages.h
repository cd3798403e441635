#pragma once

// Qt writes notes of its own to stderr: a runtime folder it had to make up
// (XDG_RUNTIME_DIR unset, as under cron or in a container), fonts it lacks,
// pictures it cannot read. They say nothing about what the user asked for;
// the tools' stderr is their own one-line messages, and the viewer reports
// what goes wrong in its window.

namespace vantelo {

// From here on Qt's debug, info and warning messages are dropped; critical
// and fatal ones still reach stderr. Where QT_LOGGING_RULES is set, someone
// asked for Qt's messages and gets them all. Call before the application
// object is made: Qt writes some while it starts.
void QuietQtMessages();

}  // namespace vantelo
