// The fonts the windows and documents are laid out with.
#pragma once

// Makes the fonts the windows and documents are laid out with available to
// Qt: Liberation Sans stands for Arial, the Wine Tahoma for Tahoma. Waits
// for a reading of the font configuration that StartFontConfiguration began.
void RegisterProgramFonts();

// Fontconfig reads the whole font configuration of the machine (about a
// hundred XML files on a common desktop) the first time any font is asked
// for, which is a sixth of a program's start. This has it read on a thread
// of its own, so that a program can open its data meanwhile; the first
// RegisterProgramFonts waits for it. Only the first call starts a reading.
void StartFontConfiguration();
