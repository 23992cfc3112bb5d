// The fonts the windows and documents are laid out with.
#pragma once

// Makes the fonts the windows and documents are laid out with available to
// Qt: Liberation Sans stands for Arial, the Wine Tahoma for Tahoma. Waits
// for the font preparation StartFontPreparation began.
void RegisterProgramFonts();

// Fontconfig reads the whole font configuration of the machine (about a
// hundred XML files on a common desktop) the first time a font is asked
// for, and Qt then lists every font of the machine: together a quarter of a
// program's start. StartFontPreparation, called before the application
// object is made, has this done on a thread of its own while the program
// makes its application and opens its data: the configuration at once, then
// the program fonts, given to fontconfig through a folder of links to them
// in the program cache (fontconfig's cache of that folder spares reading the
// files at every start), and once FontApplicationMade says the application
// object stands, Qt's list of fonts (Qt's font database may be used from any
// thread; where the folder cannot serve, Qt's database takes the files
// first). The first RegisterProgramFonts waits for the fonts; Qt's list
// may still be in the making then, and a font asked for meanwhile waits for
// it behind Qt's font database lock. Only the first call starts a
// preparation.
void StartFontPreparation();
void FontApplicationMade();

// Waits for the preparation's thread to end: called before the application
// object goes, which the thread may still be using.
void FinishFontPreparation();
