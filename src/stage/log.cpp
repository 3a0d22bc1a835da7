/*
 * Sends node poses, plain text and messages to the engine's log.
 */
#include "stage/log.h"

namespace tessavel::inline StageLib::inline Components {

namespace Dg {

void Log(const Node& node) { engine::LogInfo(ToString(node.Position()) + " " + ToString(node.EulerAngles())); }

void LogError(std::string_view errMsg) { engine::LogError(errMsg); }

void LogError(const EMsg& eMsg) { engine::LogError(EMsgMd::Value(eMsg)); }

// A warning passes through the template Log, which adds a blank on each side; an error's text gets
// none.
void LogByKind(const EMsg& eMsg) { eMsg.IsWarningMsg() ? Log(EMsgMd::Value(eMsg)) : LogError(eMsg); }

}  // namespace Dg

}  // namespace tessavel::inline StageLib::inline Components
