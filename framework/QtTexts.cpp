#include "framework/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace qttexts {

QString LocaleOf(int languageId)
{
    switch (languageId) {
    case 2: return QStringLiteral("fr");
    case 3: return QStringLiteral("nl");
    case 4: return QStringLiteral("de");
    default: return {};
    }
}

void Use(int languageId)
{
    // One translator for the program's life, reloaded when the language
    // changes; -1 before the first call.
    static int current = -1;
    static std::unique_ptr<QTranslator> translator;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || languageId == current)
        return;
    current = languageId;
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
    const QString locale = LocaleOf(languageId);
    if (locale.isEmpty())
        return;
    auto next = std::make_unique<QTranslator>();
    if (next->load(QStringLiteral("qtbase_") + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(next.get()))
        translator = std::move(next);
}

}  // namespace qttexts
