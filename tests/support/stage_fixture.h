#pragma once

#include "stage/components.h"
#include "stage/engine_types.h"
#include "support/engine_fixture.h"
#include "support/store.h"

namespace tessavel::test {

/// An engine that knows the adapters' components, over an empty store.
class StageFixture : public EngineFixture {
 protected:
  StageFixture() { AddStageComponents(registry); }

  EmptyStore store;
};

}  // namespace tessavel::test
