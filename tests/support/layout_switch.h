#pragma once
// A stand-in for the application handler with a chosen layout, for screen tests that load a
// screen on the desktop or the small-device canvas.
#include <QObject>

namespace pos::test {

class LayoutSwitch : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isSmallDevice READ isSmallDevice CONSTANT)
public:
    explicit LayoutSwitch(bool small) : small_(small) {}
    bool isSmallDevice() const { return small_; }

private:
    bool small_;
};

}  // namespace pos::test
