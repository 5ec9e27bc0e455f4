#pragma once
// Names for the instances of parameterised tests, the same in every build,
// so that test lists and failures say which row ran.
#include <gtest/gtest.h>

#include <string>

// Names each instance after the `name` field of its row; the fourth argument
// of INSTANTIATE_TEST_SUITE_P.
struct RowName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return std::string(info.param.name);
    }
};
