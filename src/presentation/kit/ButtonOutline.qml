import QtQuick
import Pos.Shell

// The outlined button: light orange face, orange border and text.
ButtonContainer {
    backgroundColor: Theme.primarySurface
    borderColor: Theme.primary
    borderWidth: 1
    radius: 8
    fontSize: 20
    textColor: Theme.primary
}
