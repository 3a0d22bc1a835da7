/*
 * Builds and logs the error line for a stored record that cannot be read.
 */
#include "game/common/starting_over.h"

#include "stage/log.h"

namespace tessavel {

void LogStartingOver(const engine::Component& view, const EMsg& why) {
  Dg::LogError("Error: " + view.TypeName() + ".Start: " + view.Name() +
               " cannot be read, and starts over: " + EMsgMd::Value(why));
}

}  // namespace tessavel
