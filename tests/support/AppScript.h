#pragma once
// A runner script played in an app made for a test, with what the app says on stderr kept for
// the test to read.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/App.h"

namespace esma::test {

inline int runScript(App& app, const std::string& script, std::string& errors) {
    std::istringstream in(script);
    testing::internal::CaptureStderr();
    const int status = app.runScript(in);
    errors = testing::internal::GetCapturedStderr();
    return status;
}

}  // namespace esma::test
