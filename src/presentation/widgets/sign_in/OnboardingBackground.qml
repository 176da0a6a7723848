import QtQuick
import Pos.Shared
import Pos.Shell
// The sign-in screens' background.
Rectangle {
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0.0; color: Theme.primarySurface }
        GradientStop { position: 1.0; color: Theme.onboardingGlow }
    }
    // A tap outside a field closes the keyboard.
    MouseArea { anchors.fill: parent; onClicked: parent.forceActiveFocus() }
}
