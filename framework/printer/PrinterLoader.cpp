#include "framework/printer/PrinterLoader.h"

#include "framework/MessageTexts.h"

#include <QDir>
#include <QFile>

#include <dlfcn.h>
#include <elf.h>

#include <cstring>
#include <mutex>
#include <utility>

#ifndef VELMORA_PRINTER_MODULE
#error "VELMORA_PRINTER_MODULE names the printer module's file"
#endif

namespace printermodule {

namespace {

struct LoadedModule {
    std::mutex mutex;
    QString override;
    // The file of the loaded module and its table; a module once loaded
    // stays loaded, as Qt keeps its plugins (printers it made may still live).
    QString file;
    const ModuleFunctions* functions = nullptr;
};

LoadedModule& loaded()
{
    static LoadedModule m;
    return m;
}

QString fileLocked(const LoadedModule& m)
{
    return m.override.isEmpty() ? QStringLiteral(VELMORA_PRINTER_MODULE) : m.override;
}

// A shared object cut short (a copy that stopped half-way) makes the
// dynamic loader fault on its pages beyond the file's end, which ends the
// program: its ELF headers are read first, and every part they place in the
// file must lie inside it. A file that is no 64-bit ELF object is left to
// the loader, which refuses it with its reason.
bool CutShort(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const quint64 size = static_cast<quint64>(f.size());
    const auto within = [size](quint64 offset, quint64 length) { return offset <= size && length <= size - offset; };
    Elf64_Ehdr header;
    if (f.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        return false;
    if (header.e_phentsize != sizeof(Elf64_Phdr) ||
        !within(header.e_phoff, quint64(header.e_phnum) * sizeof(Elf64_Phdr)))
        return true;
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        if (!f.seek(qint64(header.e_phoff + i * sizeof segment)) ||
            f.read(reinterpret_cast<char*>(&segment), sizeof segment) != sizeof segment)
            return true;
        if (segment.p_type != PT_NULL && !within(segment.p_offset, segment.p_filesz))
            return true;
    }
    return false;
}

}  // namespace

QString ModuleFile()
{
    LoadedModule& m = loaded();
    std::lock_guard lock(m.mutex);
    return fileLocked(m);
}

QString SetModuleFileForTests(const QString& file)
{
    LoadedModule& m = loaded();
    std::lock_guard lock(m.mutex);
    return std::exchange(m.override, file);
}

const ModuleFunctions* Module(QString& error)
{
    LoadedModule& m = loaded();
    std::lock_guard lock(m.mutex);
    const QString file = fileLocked(m);
    if (m.functions && m.file == file)
        return m.functions;
    const QString shown = QDir::toNativeSeparators(file);
    if (CutShort(file)) {
        error = MessageText("txt3082").arg(shown);
        return nullptr;
    }
    // Every symbol bound now: a module that does not fit this Qt fails here,
    // not in the middle of a print.
    void* handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // The loader's reason, without the file's name it starts with.
        const char* text = dlerror();
        QString reason = text ? QString::fromLocal8Bit(text) : QString();
        if (reason.startsWith(file + ": "))
            reason.remove(0, file.size() + 2);
        error = MessageText("txt3080").arg(shown, reason);
        return nullptr;
    }
    const auto entry = reinterpret_cast<ModuleEntry>(dlsym(handle, ModuleEntryPoint));
    const ModuleFunctions* functions = entry ? entry(ModuleVersion) : nullptr;
    if (!functions) {
        // The file stays open: closing a library that is not ours could run
        // its finalisers while something of it is still in use.
        error = MessageText("txt3081").arg(shown);
        return nullptr;
    }
    m.file = file;
    m.functions = functions;
    return functions;
}

}  // namespace printermodule
