// The entry point of the benchmarks that open windows or print: a
// QApplication on the offscreen platform with one screen of 1366 x 768, the
// size the programs are used at (the platform's own screen is smaller than
// the windows, which would be timed with scroll bars a user never sees),
// unless QT_QPA_PLATFORM names another platform or a screen of its own; then
// every benchmark.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <cstdlib>

// Handles the events until `window` has been painted and none is pending:
// a window shown is on the screen once this returns.
inline void PaintedAndIdle(QWidget& window)
{
    struct PaintSeen : QObject {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            painted = painted || event->type() == QEvent::Paint;
            return false;
        }
    } seen;
    window.installEventFilter(&seen);
    for (int i = 0; i < 100 && !seen.painted; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    window.removeEventFilter(&seen);
}

// Qt's own window: a plain dialog of `size` with one label, shown until it
// is painted and idle, then closed. The floor of opening a window.
inline void PlainWindowShown(QSize size)
{
    QDialog window;
    window.resize(size);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Velmora")));
    window.show();
    PaintedAndIdle(window);
    window.close();
}

inline int RunQtBenchmarks(int argc, char** argv)
{
    QTemporaryDir folder;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if ((platform.isEmpty() || platform == "offscreen") && folder.isValid()) {
        QFile screen(folder.filePath("screen.json"));
        if (screen.open(QIODevice::WriteOnly))
            screen.write(R"({ "screens": [ { "name": "bench", "x": 0, "y": 0, "width": 1366, "height": 768,)"
                         R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })");
        screen.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
