/*
 * Passes the command line and the test scenes to runProgram, returning its result.
 */
#include "app/Program.h"
#include "scenario_host/TestScenes.h"

int main(int argc, char** argv) {
    return slime::app::runProgram(argc, argv, scenario_host::testScenes());
}
