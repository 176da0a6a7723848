// Registers every QML module of the terminal in this test program.
#include "support/qml_plugins.h"
