#pragma once
// A suite that shares one broker and one demo back office on it among its cases: both start
// before the first case and stop after the last. A machine without mosquitto starts neither; each
// case then skips itself (or checks `broker` and `demo`, which a failed start leaves unusable).
#include "support/demo_backoffice.h"
#include "support/fixture_failure.h"
#include "support/mosquitto_broker.h"

#include <gtest/gtest.h>

namespace pos::test {

class BrokerAndDemoSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!MosquittoBroker::available()) return;
        broker = new MosquittoBroker();
        if (!broker->start()) POS_FIXTURE_FAILURE() << broker->log().toStdString();
        demo = new DemoBackoffice(broker->tcpUri());
    }
    static void TearDownTestSuite() {
        delete demo;
        delete broker;
        demo = nullptr;
        broker = nullptr;
    }

    static inline MosquittoBroker* broker = nullptr;
    static inline DemoBackoffice* demo = nullptr;
};

}  // namespace pos::test
