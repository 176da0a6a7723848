#pragma once
// Starts the browser engine for a test that opens a web view: it wants a private runtime folder
// and, run as root, no sandbox. Once per process is enough; later calls do nothing more.
namespace pos::test {
void prepareWebEngine();
}
