#pragma once
// Which buttons the action panel of an order shows, in which order, and which of them may be
// pressed: by the order's status and its own rules, the signed-in user's rights, the brand (through
// the order's rules) and whether a deduct order can be charged on this terminal. The detail panel
// and the compact card row differ in a few buttons; both read the list from here.
#include "data/models/catalog/user_info.h"
#include "data/repositories/order/pos_order.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos::PosOrderActions {

enum class Action { print, reject, confirm, pay, split, edit, cancel, recall, refund };
enum class Panel { none, waiting, serving, completed, refunded, reason };
// The face of a button: red text on light red, white on orange, orange on light orange; the card's
// own colours for the compact row.
enum class Look { danger, primary, soft, neutral, cardRed, cardOrange, cardBlue, cardGreen, cardGrey };

struct Rights {
    bool approveReject = false;
    bool createOrder = false;
    bool voidOrder = false;
    bool cancelOrder = false;
    bool editAfterPayment = false;
    bool recallPayment = false;
    bool refundOrder = false;
    bool operator==(const Rights&) const = default;
};

struct Button {
    Action action;
    bool enabled = true;
    Look look = Look::neutral;
    int row = 0;  // the detail panel's rows, from the top
};

// No user: no right.
Rights rightsOf(const std::optional<UserInfo>& user);
// A deduct order cannot be charged without the LAN deduct service.
bool deductLocked(const PosOrder& order, bool isCorvask);
Panel panelOf(const std::optional<OrderStatusEnum>& status);
std::vector<Button> buttons(const PosOrder& order, const Rights& rights, bool deductLock, bool detail);

// "Print", or "Re - Print (3)" after three prints.
QString printLabel(const PosOrder& order);
QString label(Action action, const PosOrder& order);
// The reason of a canceled or recalled order as shown ("void_all_items" in words).
QString reasonText(const PosOrder& order);
QString toString(Action action);
QString lookName(Look look);

}  // namespace pos::PosOrderActions
