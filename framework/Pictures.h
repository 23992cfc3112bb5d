// Drawings and pictures of the Drawings folder. The data names pictures the
// way the original Windows programs did ("450YK.wmf"); here every drawing is
// an SVG file with the same base name, and names are resolved without
// regard to case.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

// The file that `name` stands for in `folder`: ".wmf" and ".emf" map to
// ".svg", and a name that differs from a file only in case finds that file.
// Empty when there is no such file or the name is not a plain file name.
QString ResolvePicture(const QString& folder, const QString& name);
// The same with the folder's file names listed beforehand (a caller that
// resolves many names in one folder lists it once).
QString ResolvePicture(const QString& folder, const QString& name, const QStringList& entries);
// The file names of a folder, as the resolution above compares them.
QStringList PictureEntries(const QString& folder);

// True when some pixel of the image is not fully opaque (false for a format
// without alpha).
bool HasTransparentPixel(const QImage& image);

// Renders the picture to an image of `size` (its own size when empty);
// SVG is drawn on a transparent background, bitmaps keep theirs. A null
// image when the file cannot be read. An SVG is drawn once for all the
// documents and windows that ask for it with the same text and size
// (KeptPicture).
QImage LoadPicture(const QString& file, QSize size = QSize());

// Pictures drawn once per program run: `make` draws the picture that `key`
// names, and the picture is kept for the next call with that key, while
// the pictures kept take less than 64 MB (the least recently asked for go
// first). The key names what is drawn, not only where it was read from
// (PictureContentKey), so a changed drawing or language is drawn anew. A
// null picture is not kept.
QImage KeptPicture(const QByteArray& key, const std::function<QImage()>& make);
// What names a picture file's content in such a key: an SVG's text with its
// captions put in (SvgSource), hashed; a bitmap's path, size and time of
// change. Empty when the file cannot be read.
QByteArray PictureContentKey(const QString& file);
// LoadPicture for the few pictures a window shows at every start (its
// tiles, its logo): an SVG once rendered is kept in the user's cache folder
// (platform::CacheFolder) and read back from there while it stays the same.
QImage LoadKeptPicture(const QString& file, QSize size = QSize());
// The picture at its natural size scaled to fit `box` (aspect kept), the
// file read once; a null image when it cannot be read or has no size. Kept
// rendered as LoadKeptPicture keeps its pictures: it serves the start
// windows and the logos.
QImage LoadFittedPicture(const QString& file, QSize box);
// The natural size of a picture file (SVG: its view box), or an empty size.
QSize PictureSize(const QString& file);

// Captions of a drawing in the user's language: a drawing writes a caption
// as the key of its text in braces ("{txt2205}") and carries no words of one
// language; every view and page of the drawing reads the SVG through
// SvgSource, which writes each key's text in its place. The programs install
// their translated texts (without them a key stays as written).
using PictureTextFn = std::function<QString(const QString& key)>;
PictureTextFn SetPictureText(PictureTextFn text);
// `text` with each "{txtNNNN}" replaced by its translation.
QString PictureCaption(const QString& text);
// The SVG file's document with its caption keys replaced (XML-escaped); an
// empty array when the file cannot be read.
QByteArray SvgSource(const QString& file);

// Qt's Fusion style draws a group box's frame from a picture of its own
// resources, which it reads without naming its format: Qt then loads every
// image-format plugin to ask each whether it reads the file, at the first
// paint of the first window with a group box. Read once here as the PNG it
// is, the picture stands in Qt's picture cache under the name the style
// reads it by, and the first paint loads no plugin. Does nothing outside a
// GUI application's own thread.
void PrepareStylePictures();
// The file of that picture.
QString StyleGroupBoxPicture();
