// Loading the database driver ahead of the first connection.
#pragma once

// Qt's SQLite driver is a plugin: loading it (the plugin and SQLite itself,
// two libraries the dynamic loader opens, maps and relocates) is a
// noticeable part of a program's start. StartDriverPreparation, called
// before the application object is made, has the loader do so on a thread
// of its own while the program makes its application and reads its
// settings. Only the first call starts a preparation.
void StartDriverPreparation();

// Waits for the preparation StartDriverPreparation began, if any: the engine
// calls it before its first connection, which then finds the libraries
// loaded, and Qt makes the connection's driver from the loaded plugin
// without listing and reading every database plugin of its folders first.
// Where a database plugin may be found elsewhere than in Qt's plugin folder,
// Qt finds and loads the driver as before.
void FinishDriverPreparation();
