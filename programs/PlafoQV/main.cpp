// The Plafo QV series program.
#include "Program.h"

#include "StartWindow.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, profiles::PlafoQV(), [] { return std::make_unique<plafo::TFrm_Menu>(); });
}
