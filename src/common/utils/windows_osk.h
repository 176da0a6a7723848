#pragma once
// Closes the Windows touch keyboard when a tap outside a text field takes the focus away; the
// keyboard stays up otherwise. Does nothing on other systems.
namespace pos::WindowsOSK {

// Answers whether a touch keyboard window was found (always false off Windows).
bool close();

}  // namespace pos::WindowsOSK
