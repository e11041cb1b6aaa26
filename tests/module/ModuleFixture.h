#pragma once
// The module loaded in-process on a fresh product database, its session handed over as a host
// would hand it.

#include "TestDatabase.h"
#include "base/U_Datamodule_Library.h"
#include "module/ModuleLifecycle.h"

#include <gtest/gtest.h>

class ModuleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        quaro::CarregaModulo();
        quaro::DBSync(database.handle());
    }
    void TearDown() override { quaro::LibExit(); }

    testing_support::TestDatabase database;
};
