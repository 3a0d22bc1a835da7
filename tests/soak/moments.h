#pragma once

#include "soak/layout.h"

namespace tessavel::test {

/// A point of the walkthrough at which a game is in progress: the end of a step, or the middle of a move.
struct Moment {
  int frame;
  std::string step;
  bool in_move;
  /// The save file, if it were written now.
  std::string save;
  /// The layout once the moves that are under way have ended.
  Layout layout;
};

/// All of them, in order. The first call plays the walkthrough, so no session may be alive then.
const std::vector<Moment>& Moments();
/// The first moment of a new game, then the first after each code lock has opened: the one after the Nth lock is the
/// Nth. The first call plays the walkthrough, as `Moments` does.
const std::vector<const Moment*>& CodeLockMoments();
inline constexpr int kCodeLocks = 9;
/// "a new game" for the first of those moments, and "code lock N" for the Nth after it.
std::string CodeLockName(std::size_t lock);
/// The save that the game wrote before the moment's own: that of the last moment before it whose save differs.
std::string SaveBefore(const Moment& moment);
/// Plays the walkthrough on a new session, up to the moment's very frame.
void PlayUpTo(Session& session, const Moment& moment);

std::string SavePath(const std::filesystem::path& data_folder);
/// The text of the save file for the store as it is now.
std::string StoreText();

/// A data folder that holds this save file.
class SavedGame : public playtest::TemporaryFolder {
 public:
  explicit SavedGame(const std::string& save);
};

}  // namespace tessavel::test
