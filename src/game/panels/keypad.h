#pragma once

#include <cstdint>
#include <string>

#include "game/common/debounced.h"
#include "stage/engine_types.h"

namespace tessavel {

class PassLockHolderView;

/// A keypad. Below it lie its keys, a text holder whose label shows the entry, and the code lock that the enter key
/// tries. The entry is stored after every key, so it survives a restart. A tap on the panel itself only zooms.
class KeyParentView : public TapTarget {
 public:
  static constexpr int ExecutionOrder = 3;  // after its keys and holders

  /// 1: the code opened the lock, and all that follows succeeded. 0: an edit, or a wrong code. -1: a step failed.
  static std::int32_t OnButtonKeyPressed(char16_t value, KeyParentView& view);
  /// Answers for a hidden keypad too. A failure is an error line, and false.
  static bool IsUnlocked(Node& transform);
  /// The last entry on any panel, or the empty text if the pass holder cannot be read.
  static std::string GetPass();

  /// Finds a hidden keypad too. Null, after an error line, if there is none.
  static KeyParentView* GetKeyParentView(const std::string& keyParentName);
  /// Passes over hidden keys.
  /// The switch that comes on in place of the keypad once it hides; empty for none.
  const std::string& SwitchName() const { return _activatableName; }

  static bool SetButtonKeysPressedColor(Color color, const KeyParentView& keyParentView);

 private:
  void OnStart() override;
  void OnTapped(const engine::Tap& tap) override;

  std::int32_t Edit(char16_t value);
  std::int32_t Enter(const PassLockHolderView& lock);
  bool _unlocked();

  /// Null after an error line.
  const Node* FindTextHolder() const;
  /// "Pass_" and the characters typed; "Pass_" alone if they cannot be read.
  std::string ReadEntry() const;
  /// In the text holder, then in the pass holder.
  bool StoreEntry(const std::string& pass);
  bool ShowEntry(const std::string& pass);
  bool Show(const std::string& text);

  void DisableKeys();
  bool Hide();
  bool _showHint();

  bool _hideAfterUnlocked = false;  ///< otherwise the solved keypad stays visible, but dead
  bool _openAfterUnlocked = true;   ///< whether the code-locked furniture around it opens
  bool _zoomOutAfterUnlocked = false;
  std::string _activatableName;  ///< the switch that comes on in place of a keypad that hides; such a keypad needs one
  std::int32_t _passLenMax = 8;
  bool _maskPass = true;
  char16_t _enter = u']';
  char16_t _back = u'<';
  std::string _correctSound;
  std::string _wrongSound;

  SCENE_MEMBERS(KeyParentView, TapTarget, _hideAfterUnlocked, _openAfterUnlocked, _zoomOutAfterUnlocked,
                _activatableName, _passLenMax, _maskPass, _enter, _back, _correctSound, _wrongSound)
};

/// A button on a keypad's canvas. A press types its character while the camera is zoomed on the keypad, and otherwise
/// only zooms there. Keypads take digits and the letters a to z.
class ButtonKeyView : public Debounced {
 public:
  ButtonKeyView() : Debounced(0.25F) {}

  void OnPressed();
  /// Keeps the button's other tints. False, after an error line, for a node without a button.
  static bool SetButtonPressedColor(const Node& transform, Color color);

 private:
  void OnStart() override;
  void ShowValue();

  bool _hideText = false;  ///< leaves the label as the scene has it
  char16_t _value = u'0';
  std::string _keySound;

  SCENE_MEMBERS(ButtonKeyView, Debounced, _hideText, _value, _keySound, OnPressed)
};

}  // namespace tessavel
