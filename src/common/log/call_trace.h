#pragma once
// The call-trace lines of log entries. The calling function comes from the call site itself
// (file and line, free of cost); a frame further out needs the stack unwound, which costs about
// ten times the writing of a whole entry, so after two walks from one call site agree the frame
// is read from the stack slots learned.
#include <QByteArray>
#include <QList>
#include <source_location>

namespace pos {

// "function (file:line)" of a call site, with the file from "src/" (or "tests/") on. Cached per
// call site.
QByteArray callSiteFrame(const std::source_location& where);

// The frame that called the function which `returnAddress` returns into: "function + 0x1c
// (module)", or "module+0x1a2b" where the symbol is not exported. Empty when the stack cannot
// be followed that far. Cached per address.
QByteArray outerFrame(void* returnAddress);

// Up to `count` frames from that one outwards, each written as outerFrame writes it: the stack
// is walked every time (for the rarer entries that carry an error). Fewer where the stack ends.
QList<QByteArray> outerFrames(void* returnAddress, int count);

}  // namespace pos
