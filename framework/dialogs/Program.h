// Program start shared by every program of the suite: application object,
// fonts, data module, translated message boxes, main form, message loop.
#pragma once

#include "framework/Fonts.h"
#include "framework/Profile.h"

#include <QWidget>

#include <functional>
#include <memory>

// Runs one program: creates the application and the data module (DM1),
// then the main form that `createMainForm` returns, and runs the message
// loop until it closes. A data module that cannot start is reported in a
// message box and ends the program with exit code 1. `beforeFonts`, when
// given, runs once the data module has started and before the program's
// fonts are registered: the main form's own reading that lays out no text
// (its lists from the database) is done there while the fonts are still
// being prepared on their thread, instead of after them. It throws nothing:
// what it cannot read it keeps for the main form to tell when it is made.
int RunProgram(int argc, char** argv, const ProgramProfile& profile,
               const std::function<std::unique_ptr<QWidget>()>& createMainForm,
               const std::function<void()>& beforeFonts = {});

// Names the running program: its application name, and its title for the
// messages (never Qt's application display name, which Qt would append to
// every window title).
void NameProgram(const ProgramProfile& profile);

// Message boxes translate their captions and buttons through the data
// module's texts (DM1); so do the hints of keys a number field refuses and
// the message of a settings store that cannot be written.
void InstallDialogTranslator();
