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

    // Each kind of drawing the screens use, drawn once in the first frame under a white cover and
    // gone with the logo: a software renderer compiles its code for a kind of drawing the first
    // time it draws one (tens of milliseconds each, while the UI thread waits for the frame), and
    // the first screens after the splash would otherwise meet those compiles as they open. The
    // painted kind (the vector icons) is added to it and to its clip by StartWindow.
    Item {
        objectName: "startWarmUp"
        width: 48
        height: 48
        Rectangle { width: 8; height: 8; color: "gray" }
        Rectangle { width: 8; height: 8; color: "gray"; opacity: 0.5 }
        Rectangle { width: 8; height: 8; radius: 3; color: "gray" }
        Rectangle { width: 8; height: 8; radius: 3; color: "gray"; border.width: 1; border.color: "black" }
        Rectangle { width: 8; height: 8; radius: 3; color: "transparent"; border.width: 1; border.color: "black"; opacity: 0.5 }
        Rectangle {
            width: 8
            height: 8
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "white" }
                GradientStop { position: 1; color: "gray" }
            }
        }
        Text { text: "Ag1"; font.pixelSize: 12 }
        Text { text: "Ag1"; font.pixelSize: 12; font.bold: true; color: "gray"; opacity: 0.5 }
        Image { width: 8; height: 8; source: "qrc:/assets/images/app_logo.png"; sourceSize.width: 8; sourceSize.height: 8 }
        Image { width: 8; height: 8; source: "qrc:/assets/images/app_logo.png"; sourceSize.width: 8; sourceSize.height: 8; opacity: 0.5 }
        Image { width: 8; height: 8; source: "qrc:/assets/images/app_logo.png"; sourceSize.width: 8; sourceSize.height: 8; smooth: false }
        Image { width: 8; height: 8; source: "qrc:/assets/images/app_logo.png"; sourceSize.width: 8; sourceSize.height: 8; rotation: 30; antialiasing: true }
        Rectangle { width: 8; height: 8; color: "gray"; rotation: 30; antialiasing: true }
        Item {
            objectName: "startWarmUpClip"
            width: 8
            height: 8
            clip: true
            Rectangle { width: 16; height: 16; color: "gray" }
            Rectangle { width: 8; height: 8; color: "gray"; opacity: 0.5 }
            Rectangle { width: 8; height: 8; color: "gray"; rotation: 30; antialiasing: true }
            Text { text: "Ag1"; font.pixelSize: 12 }
        }
        Rectangle { anchors.fill: parent; color: "white" }
    }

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
