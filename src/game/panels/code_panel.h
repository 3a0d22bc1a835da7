#pragma once

#include <string>
#include <vector>

#include "core/shared.h"
#include "stage/tree.h"

namespace tessavel {

class PassLockHolderView;

/// What counter panels, keypads and their inputs share. A step that tells of a failure has logged it.
namespace CodePanel {

/// The inputs of one kind that are shown, in the order of their digits: depth first.
template <class Input>
std::vector<Input*> _findComponentsFromDescendants(Node& panel) {
  auto inputs = TransformMd::FindComponentsFromDescendants<Input>(false, true, panel).ResultValue();
  std::erase_if(inputs, [](const Input* input) { return !input->GetNode().ActiveInHierarchy(); });
  return inputs;
}

/// The names of those that are enabled too.
template <class Input>
Array<std::string> InputNames(Node& panel) {
  std::vector<std::string> names;
  for (const Input* input : _findComponentsFromDescendants<Input>(panel)) {
    if (input->Enabled()) names.push_back(input->Name());
  }
  return names;
}

/// Gives `succeeded` back, after the error line `failure` if it is false.
bool Step(bool succeeded, std::string_view failure);

/// The first code lock at or below the panel, even a hidden one. Null if there is none.
PassLockHolderView* FindLock(Node& panel);
/// False too if the lock is missing or cannot be read.
bool IsUnlocked(Node& panel);

/// Puts a code into the scene's pass holder. `pass` begins with "Pass_".
bool StorePass(const std::string& pass);
/// "Pass_" alone.
std::string EmptyPass();

/// Opens the code-locked door panels and drawers that stand beside the panel or beside one of its ancestors, nearest
/// first. One that fails does not keep the others shut.
bool _openPassUnlockable(Node& panel);
/// Presses the back button.
bool ZoomOut();

/// Stops an input and the button on its node, if it has one. It stays visible.
void Disable(engine::Component& input);
/// Writes into the first label at or below the node.
bool ShowText(const Node& node, const std::string& text);

/// The nodes of a panel's first canvas and of the camera that sees it.
struct Face {
  Node* Canvas;
  Node* Camera;
};
Option<Face> FindFace(const Node& panel);

}  // namespace CodePanel

}  // namespace tessavel
