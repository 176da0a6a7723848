#pragma once
// The kit's C++ as QML types of Pos.Widgets (registered when the module's plugin is imported).
#include "ui_core/utils/masked_text.h"
#include "ui_core/widgets/choice_filter_model.h"
#include "ui_core/widgets/count_up_clock.h"
#include "ui_core/widgets/date_picker_model.h"
#include "ui_core/widgets/form_field_state.h"
#include "ui_core/widgets/kit_layout.h"
#include "ui_core/widgets/kit_rows.h"
#include "ui_core/widgets/numeric_keyboard_controller.h"
#include "ui_core/widgets/page_selector_model.h"
#include "ui_core/widgets/sidebar_resizer.h"
#include "ui_core/widgets/tablet_menu_controller.h"
#include "ui_core/widgets/tap_throttle.h"
#include "ui_core/widgets/time_picker_model.h"

#include <QtQml/qqmlregistration.h>

namespace pos::qml {

// The type a field's `controller` is: either controller below.
struct QmlTextMaskController {
    Q_GADGET
    QML_FOREIGN(pos::TextMaskController)
    QML_NAMED_ELEMENT(TextMaskController)
    QML_UNCREATABLE("a field's text controller is a MaskedTextController or a MoneyMaskedTextController")
};

class QmlMaskedTextController : public pos::MaskedTextController {
    Q_OBJECT
    QML_NAMED_ELEMENT(MaskedTextController)
public:
    explicit QmlMaskedTextController(QObject* parent = nullptr) : pos::MaskedTextController(parent) {}
};

class QmlMoneyMaskedTextController : public pos::MoneyMaskedTextController {
    Q_OBJECT
    QML_NAMED_ELEMENT(MoneyMaskedTextController)
public:
    explicit QmlMoneyMaskedTextController(QObject* parent = nullptr) : pos::MoneyMaskedTextController(parent) {}
};

class QmlNumericKeyboardController : public pos::NumericKeyboardController {
    Q_OBJECT
    QML_NAMED_ELEMENT(NumericKeyboardController)
public:
    explicit QmlNumericKeyboardController(QObject* parent = nullptr) : pos::NumericKeyboardController(parent) {}
};

class QmlPageSelectorModel : public pos::PageSelectorModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(PageSelectorModel)
public:
    explicit QmlPageSelectorModel(QObject* parent = nullptr) : pos::PageSelectorModel(parent) {}
};

class QmlChoiceFilterModel : public pos::ChoiceFilterModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChoiceFilterModel)
public:
    explicit QmlChoiceFilterModel(QObject* parent = nullptr) : pos::ChoiceFilterModel(parent) {}
};

class QmlDatePickerModel : public pos::DatePickerModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(DatePickerModel)
public:
    explicit QmlDatePickerModel(QObject* parent = nullptr) : pos::DatePickerModel(parent) {}
};

class QmlCountUpClock : public pos::CountUpClock {
    Q_OBJECT
    QML_NAMED_ELEMENT(CountUpClock)
public:
    explicit QmlCountUpClock(QObject* parent = nullptr) : pos::CountUpClock(parent) {}
};

class QmlTimePickerModel : public pos::TimePickerModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(TimePickerModel)
public:
    explicit QmlTimePickerModel(QObject* parent = nullptr) : pos::TimePickerModel(parent) {}
};

class QmlTabletMenuController : public pos::TabletMenuController {
    Q_OBJECT
    QML_NAMED_ELEMENT(TabletMenuController)
public:
    explicit QmlTabletMenuController(QObject* parent = nullptr) : pos::TabletMenuController(parent) {}
};

class QmlSidebarResizer : public pos::SidebarResizer {
    Q_OBJECT
    QML_NAMED_ELEMENT(SidebarResizer)
public:
    explicit QmlSidebarResizer(QObject* parent = nullptr) : pos::SidebarResizer(parent) {}
};

class QmlFormFieldState : public pos::FormFieldState {
    Q_OBJECT
    QML_NAMED_ELEMENT(FormFieldState)
public:
    explicit QmlFormFieldState(QObject* parent = nullptr) : pos::FormFieldState(parent) {}
};

// Stateless helpers, one instance per engine.
class QmlKitLayout : public pos::KitLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(KitLayout)
    QML_SINGLETON
public:
    explicit QmlKitLayout(QObject* parent = nullptr) : pos::KitLayout(parent) {}
};

class QmlTapThrottle : public pos::TapThrottle {
    Q_OBJECT
    QML_NAMED_ELEMENT(TapThrottle)
    QML_SINGLETON
public:
    explicit QmlTapThrottle(QObject* parent = nullptr) : pos::TapThrottle(parent) {}
};

class QmlKitRows : public pos::KitRows {
    Q_OBJECT
    QML_NAMED_ELEMENT(KitRows)
    QML_SINGLETON
public:
    explicit QmlKitRows(QObject* parent = nullptr) : pos::KitRows(parent) {}
};

// The kit's rows (ui_core/widgets/kit_rows.h) as QML value types, and their lists as sequences.
struct QmlKitTab {
    Q_GADGET
    QML_FOREIGN(pos::KitTab)
    QML_VALUE_TYPE(kitTab)
};
struct QmlKitTabList {
    Q_GADGET
    QML_FOREIGN(QList<pos::KitTab>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(pos::KitTab)
};

struct QmlKitOption {
    Q_GADGET
    QML_FOREIGN(pos::KitOption)
    QML_VALUE_TYPE(kitOption)
};
struct QmlKitOptionList {
    Q_GADGET
    QML_FOREIGN(QList<pos::KitOption>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(pos::KitOption)
};

struct QmlKitCount {
    Q_GADGET
    QML_FOREIGN(pos::KitCount)
    QML_VALUE_TYPE(kitCount)
};
struct QmlKitCountList {
    Q_GADGET
    QML_FOREIGN(QList<pos::KitCount>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(pos::KitCount)
};

struct QmlKitMenuEntry {
    Q_GADGET
    QML_FOREIGN(pos::KitMenuEntry)
    QML_VALUE_TYPE(kitMenuEntry)
};
struct QmlKitMenuEntryList {
    Q_GADGET
    QML_FOREIGN(QList<pos::KitMenuEntry>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(pos::KitMenuEntry)
};

struct QmlCalendarDay {
    Q_GADGET
    QML_FOREIGN(pos::CalendarDay)
    QML_VALUE_TYPE(calendarDay)
};
struct QmlCalendarDayList {
    Q_GADGET
    QML_FOREIGN(QList<pos::CalendarDay>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(pos::CalendarDay)
};

struct QmlSlideAction {
    Q_GADGET
    QML_FOREIGN(pos::SlideAction)
    QML_VALUE_TYPE(slideAction)
};
struct QmlSlideActionList {
    Q_GADGET
    QML_FOREIGN(QList<pos::SlideAction>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(pos::SlideAction)
};

}  // namespace pos::qml
