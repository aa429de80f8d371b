#include "app/Program.h"
#include "scenes/SceneTable.h"

int main(int argc, char** argv) {
    return slime::app::runProgram(argc, argv, slime::gameScenes());
}
