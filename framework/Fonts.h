// The fonts the windows and documents are laid out with.
#pragma once

// Makes the fonts the windows and documents are laid out with available to
// Qt: Liberation Sans stands for Arial, the Wine Tahoma for Tahoma.
void RegisterProgramFonts();
