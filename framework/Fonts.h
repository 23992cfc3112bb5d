// The fonts the windows and the documents are laid out with.
#pragma once

// Makes them available to Qt: Liberation Sans stands for Arial, the Wine
// Tahoma for Tahoma.
void RegisterProgramFonts();
