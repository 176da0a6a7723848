import QtQuick
import QtQuick.Templates as T

// The first thing the cashier sees, drawn before anything else of the terminal is made: the
// splash's logo on its white page, where the main window will stand. It is the terminal's one
// window: the root view is made inside it once the registry is filled (AppRoot::loadInto), opens
// on the same splash, and the logo here goes once the root view has drawn its first frame. An
// application window (of the templates alone: no style is loaded before this first frame), so the
// root view finds the window its controls and popups take their font from.
T.ApplicationWindow {
    objectName: "startWindow"
    color: "white"
    title: ""

    Image {
        objectName: "startLogo"
        anchors.centerIn: parent
        source: "qrc:/assets/images/app_logo.png"
        width: 200
        height: 200
        fillMode: Image.PreserveAspectFit
        // Scaled with linear filtering: a mipmapped logo costs a software renderer tens of
        // milliseconds before this first frame, and at this size looks the same.
        smooth: true
    }
}
