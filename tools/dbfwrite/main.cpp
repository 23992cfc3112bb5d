// dbfwrite <table.tsv> <table.dbf>: writes a dBase table from its text form
// (see DbfWrite.h).
#include "tools/dbfwrite/DbfWrite.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: dbfwrite <table.tsv> <table.dbf>\n");
        return 2;
    }
    QString error;
    if (!dbfwrite::WriteTableFromText(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), error)) {
        std::fprintf(stderr, "dbfwrite: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
