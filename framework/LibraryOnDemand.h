// Libraries that only a few features need (a coil rating, an exchanger
// rating, a fan's sound, a bar code on a print) are opened at the first use
// of one of their functions, not by the dynamic loader at every start: each
// library loaded at the start is mapped, relocated and searched by every
// symbol look-up of the libraries after it, before the first window shows.
#pragma once

#include <QString>

#include <stdexcept>

namespace ondemand {

// A library that cannot serve: its message for the user names the library
// and says why.
class LibraryError : public std::runtime_error {
public:
    explicit LibraryError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// The function `name` of the library `file` (a path, or a soname the
// dynamic loader looks for where it looks for the program's libraries).
// The library is opened at the first call, with every symbol bound then,
// and stays open for the life of the program. Throws LibraryError when it
// cannot be opened or lacks the function; a later call tries again.
void* Function(const QString& file, const char* name);

template <typename F>
F* Function(const QString& file, const char* name)
{
    return reinterpret_cast<F*>(Function(file, name));
}

}  // namespace ondemand
