#pragma once
// Registers the table interactor and the one table holder of the process (made on first use,
// right after the interactor). A composition without a table source registers neither, and the
// shell's table loads then do nothing.
namespace pos {
class ServiceLocator;
void registerTableHolders(ServiceLocator& l);
}  // namespace pos
