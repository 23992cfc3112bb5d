/*
 * Looks up functions in shared libraries opened on first use, keeping each handle in one
 * process-wide table keyed by the file string exactly as passed. A single mutex covers the table,
 * the open and the look-up, so threads asking at once for the same file open it once.
 */
#include "framework/LibraryOnDemand.h"

#include "framework/MessageTexts.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <dlfcn.h>

#include <mutex>

namespace ondemand {

namespace {

struct OpenLibraries {
    std::mutex mutex;
    QHash<QString, void*> handles;  // never closed: what they handed out may still be in use
};

OpenLibraries& open()
{
    static OpenLibraries libraries;
    return libraries;
}

// The loader's last reason, without the file's name it starts with.
QString LoaderReason(const QString& file)
{
    // dlerror returns null when nothing has failed since it was last called, and reading it clears
    // it, so the text is fetched once.
    const char* text = dlerror();
    QString reason = text ? QString::fromLocal8Bit(text) : QString();
    if (reason.startsWith(file + QStringLiteral(": ")))
        reason.remove(0, file.size() + 2);
    return reason;
}

}  // namespace

void* Function(const QString& file, const char* name)
{
    OpenLibraries& libraries = open();
    std::lock_guard lock(libraries.mutex);
    void* handle = libraries.handles.value(file);
    if (!handle) {
        // RTLD_NOW makes an unresolved function fail here, where it becomes a LibraryError, not in
        // the middle of a later call.
        handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            throw LibraryError(MessageText("txt3083").arg(QDir::toNativeSeparators(file), LoaderReason(file)));
        libraries.handles.insert(file, handle);
    }
    dlerror();
    void* function = dlsym(handle, name);
    if (!function)
        throw LibraryError(MessageText("txt3084").arg(QDir::toNativeSeparators(file), QString::fromLatin1(name)));
    return function;
}

}  // namespace ondemand
