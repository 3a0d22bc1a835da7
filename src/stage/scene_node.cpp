/*
 * Turns a failed lookup, be it a null node or a missing type name, into an error that quotes the
 * name.
 */
#include "stage/scene_node.h"

#include "stage/name.h"

namespace tessavel::inline StageLib::inline Components {

namespace SceneNodeMd {

Result<Node*> FindActive(const std::string& nameDto) {
  // The false leaves inactive nodes out, so a hidden node of that name counts as not found.
  if (Node* node = engine::Current().ActiveScene().Find(nameDto, false)) return node;
  return CreateErrMsg(ModuleName, "FindActive", "SceneNode not found: " + Quote(nameDto));
}

Result<std::string> GetTypeName(const std::string& nameDto) {
  const Option<std::string> typeNameOp = NameMd::GetTypeName(nameDto);
  if (typeNameOp.IsNone()) return CreateErrMsg(ModuleName, "GetTypeName", Quote(nameDto) + " does not match *Typ");
  return typeNameOp.SomeValue();
}

}  // namespace SceneNodeMd

}  // namespace tessavel::inline StageLib::inline Components
