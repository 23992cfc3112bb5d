// The Plafo QV series program.
#include "Program.h"

#include "DM1.h"

#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::PlafoQV(), [] {
        auto w = std::make_unique<QMainWindow>();
        w->setWindowTitle(DM1->SeriesCaption());
        w->setCentralWidget(new QLabel(DM1->SeriesCaption(), w.get()));
        w->resize(1024, 768);
        return w;
    });
}
