/*
 * Splits one input into two table files, has ReadLabTests read them from disk, and aborts if an
 * error comes back together with tests.
 */
#include "LabTablesFuzz.h"

#include "series/singleflow/import/LabTables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

namespace labfuzz {

namespace {

void Write(const QString& file, const std::uint8_t* data, std::size_t size)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();  // the harness itself failed, not the reader
    out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
}

}  // namespace

void RunInput(const std::uint8_t* data, std::size_t size)
{
    // Shared by successive calls, so both files are rewritten each time, even when empty;
    // otherwise an earlier input's bytes would be read.
    static QTemporaryDir folder;
    std::size_t labo = 0;
    if (size >= 2) {
        // The cap keeps both slices inside the input: 05 00 plus three bytes gives min(5, 3) = 3,
        // leaving labodata.dbf empty.
        labo = std::min<std::size_t>(data[0] | (data[1] << 8), size - 2);
        data += 2;
        size -= 2;
    }
    Write(folder.filePath("labo.dbf"), data, labo);
    Write(folder.filePath("labodata.dbf"), data + labo, size - labo);
    const singleflow::LabRead read = singleflow::ReadLabTests(folder.path());
    // A read that failed lists nothing.
    if (!read.error.isEmpty() && !read.tests.empty())
        std::abort();
}

}  // namespace labfuzz
