#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Plafo QV Serie");
    QMainWindow w;
    w.setWindowTitle("Plafo QV Serie");
    w.show();
    return app.exec();
}
