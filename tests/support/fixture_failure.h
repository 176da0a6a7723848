#pragma once
// A helper process or server that a fixture could not start. Inside a test it is that test's
// failure. In a suite's SetUpTestSuite it is only printed: gtest would report every test of a
// suite whose set-up failed as skipped (and CTest counts those as skips), so the suite keeps
// going and each test's own check of the fixture (running(), isRunning()) fails it instead.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace pos::test {

class FixtureFailure {
public:
    FixtureFailure(const char* file, int line) : file_(file), line_(line) {}
    FixtureFailure(const FixtureFailure&) = delete;
    FixtureFailure& operator=(const FixtureFailure&) = delete;
    ~FixtureFailure() {
        if (::testing::UnitTest::GetInstance()->current_test_info()) {
            ADD_FAILURE_AT(file_, line_) << text_.str();
        } else {
            std::cerr << file_ << ':' << line_ << ": " << text_.str() << std::endl;
        }
    }
    template <class T>
    FixtureFailure& operator<<(const T& value) {
        text_ << value;
        return *this;
    }

private:
    const char* file_;
    int line_;
    std::ostringstream text_;
};

}  // namespace pos::test

#define POS_FIXTURE_FAILURE() ::pos::test::FixtureFailure(__FILE__, __LINE__)
