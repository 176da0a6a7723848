import QtQuick

// The first thing the cashier sees, drawn before anything else of the terminal is made: the
// splash's logo on its white page, where the main window will stand. The main window, which opens
// on the same splash, takes its place once it has drawn its own first frame.
Window {
    objectName: "startWindow"
    color: "white"
    title: ""

    Image {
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
