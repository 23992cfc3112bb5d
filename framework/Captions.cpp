#include "framework/Captions.h"

QString WithoutHotKey(const QString& caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;  // "&x" shows x, "&&" shows "&"
        else if (caption[i] == '&')
            continue;
        out += caption[i];
    }
    return out;
}
