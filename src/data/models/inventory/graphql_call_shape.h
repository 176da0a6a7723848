#pragma once
// The shapes of an inventory repository call: how a call's result becomes the repository's
// answer, what a failure gives and what is logged. Every repository method names its shape and
// its text and hands its result to `settle`.
//
//   shape          success                failed result (a failure, or no data)     a thrown error (parsing, mapping)
//   listLogged     the mapped list        failure passed on; warning: text + the    failure passed on; error logged
//                                         failure's text (or "No data available")
//   listSilent     the mapped list        failure passed on, nothing logged         failure passed on; error logged
//   page           the mapped page        failure passed on; warning only where     failure passed on; error logged
//                                         the operation logs (`logFailure`)
//   doneFlag       true when the root     false, nothing logged                     false; error logged
//                  Boolean is true
//   answerFlag     the root Boolean       false; error: text + the failure's text   false; error logged
//   readRethrown   the mapped record      with a failure: CallError(failure's       error logged, raised again
//                                         text), logged; no data: no value
//   reportRaised   the mapped record      CallError(text + the failure's text),     not caught
//                                         nothing logged
// A list or page that failed carries no value, only its failure, so that it stays apart from
// an empty answer and never sets a page's end flag. A flag is true only with no failure at all.
// A failure that leaves a mutation's outcome open is marked `outcomeUnknown`.
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/models/inventory/graphql_operation.h"

#include <QString>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace pos::gql {

enum class CallShape { listLogged, listSilent, page, doneFlag, answerFlag, readRethrown, reportRaised };

struct CallText {
    QString message;          // the operation's prefix or message ("Failed to load vendors: ")
    bool logFailure = false;  // page: the operation logs a failed page
};

// Raised by the read and report shapes; what() is the failure's text (after the prefix).
class CallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class Out>
struct CallOutcome {
    std::optional<Out> value;
    std::optional<QString> failure;
    // The call failed so that a mutation may still have been done (`OperationFailure::outcomeUnknown`,
    // or data that does not read): what it changes is read back before it is sent again.
    bool outcomeUnknown = false;
    // What the service said of its refusal in its own words (`OperationFailure::serviceMessage`),
    // for a screen to show; none where it said nothing.
    std::optional<QString> serviceMessage{};
    bool failed() const { return failure.has_value(); }
};

inline const QString& noDataText() {
    static const QString text = QStringLiteral("No data available");
    return text;
}

template <class Out, class T, class Take>
CallOutcome<Out> settle(CallShape shape, const Result<T>& result, Take&& take, const CallText& text = {}) {
    constexpr bool isFlag = std::is_same_v<Out, bool>;
    auto failedWith = [](const QString& why) {
        CallOutcome<Out> out;
        if constexpr (isFlag) out.value = false;
        out.failure = why;
        return out;
    };
    if (result.hasException() || !result.data()) {
        const QString why = result.hasException() ? result.exception()->toString() : noDataText();
        switch (shape) {
        case CallShape::listLogged: logger(lcData()).w(text.message + why); break;
        case CallShape::page:
            if (text.logFailure) logger(lcData()).w(text.message + why);
            break;
        case CallShape::answerFlag: logger(lcData()).e(text.message + why); break;
        case CallShape::readRethrown:
            if (!result.hasException()) return {};
            logger(lcData()).e(text.message + why);
            throw CallError(why.toStdString());
        case CallShape::reportRaised: throw CallError((text.message + why).toStdString());
        case CallShape::listSilent:
        case CallShape::doneFlag: break;
        }
        CallOutcome<Out> out = failedWith(why);
        if (result.hasException()) out.serviceMessage = result.exception()->serviceMessage();
        // A reply without data and without errors is no answer a service gives either.
        out.outcomeUnknown = !result.hasException() || result.exception()->outcomeUnknown();
        return out;
    }
    try {
        CallOutcome<Out> out;
        out.value = take(*result.parsedData());
        return out;
    } catch (const std::exception& error) {
        if (shape == CallShape::reportRaised) throw;
        logger(lcData()).e(text.message + QString::fromUtf8(error.what()), error);
        if (shape == CallShape::readRethrown) throw;
        CallOutcome<Out> out = failedWith(QString::fromUtf8(error.what()));
        out.outcomeUnknown = true;  // an answer came, but not one that can be read
        return out;
    }
}

}  // namespace pos::gql
