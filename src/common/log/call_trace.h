#pragma once
// The call-trace lines of log entries. The calling function comes from the call site itself
// (file and line, free of cost); a frame further out needs the stack unwound, which costs about
// ten times the writing of a whole entry, so the logger asks for it only for warnings and worse,
// and after two walks from one call site agree it reads the frame from the stack slots learned.
#include <QByteArray>
#include <source_location>

namespace pos {

// "function (file:line)" of a call site, with the file from "src/" (or "tests/") on. Cached per
// call site.
QByteArray callSiteFrame(const std::source_location& where);

// The frame that called the function which `returnAddress` returns into: "function + 0x1c
// (module)", or "module+0x1a2b" where the symbol is not exported. Empty when the stack cannot
// be followed that far. Cached per address.
QByteArray outerFrame(void* returnAddress);

}  // namespace pos
