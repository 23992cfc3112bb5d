// The floor of a program's start: a plain Qt window with one label, of the
// size of the program's first window (`floor_window WIDTH HEIGHT`, 1024 x 684
// unless given), started as bench/start-time.sh starts the programs. With
// VELMORA_IDLE_STAMP naming a file it writes into it the time (nanoseconds
// since the epoch) at which its event loop first falls idle after the
// window's first paint, and ends, as the programs do.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>

namespace {

class FirstIdleStamp : public QObject {
public:
    FirstIdleStamp(QWidget& window, QString file) : QObject(&window), file_(std::move(file))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, this, [this] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                QFile out(file_);
                if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    out.write(QByteArray::number(
                        static_cast<qint64>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count())));
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString file_;
    bool painted_ = false;
};

int Size(int argc, char** argv, int at, int otherwise)
{
    return argc > at ? std::max(1, std::atoi(argv[at])) : otherwise;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(Size(argc, argv, 1, 1024), Size(argc, argv, 2, 684));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Velmora")));
    window.show();
    const QString file = qEnvironmentVariable("VELMORA_IDLE_STAMP");
    if (!file.isEmpty())
        new FirstIdleStamp(window, file);
    return app.exec();
}
