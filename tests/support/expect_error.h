#pragma once
// One assertion helper for the German error messages of Grafolin.

#include "base/errors.h"
#include "base/text.h"

#include <gtest/gtest.h>

#include <string>

// Expects `statement` to throw GrafolinError with exactly the UTF-8 message.
#define EXPECT_GRAFOLIN_ERROR(statement, utf8Message)                                              \
    do {                                                                                           \
        try {                                                                                      \
            statement;                                                                             \
            ADD_FAILURE() << "no error thrown, expected: " << (utf8Message);                       \
        } catch (const grafolin::GrafolinError& error) {                                           \
            EXPECT_EQ(grafolin::utf8FromLatin1(error.what()), std::string(utf8Message));           \
        }                                                                                          \
    } while (false)
