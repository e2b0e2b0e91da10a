#include "tests/harness.h"

#include <gtest/gtest.h>
