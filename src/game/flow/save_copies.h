#pragma once

#include <functional>
#include <set>

#include "store/key_value.h"

/// The rules over the copies of the save: which one the game goes on from, which are set aside before anything
/// replaces them, and which New Game may remove. A copy is judged by what it holds, never by the name it lies at, and
/// a game is told by its title entry, the time at which it began. SaveFile does what these rules decide; the table of
/// them is in docs/architecture.md.
namespace tessavel::SaveCopies {

/// How many set-aside copies are kept, the newest.
inline constexpr std::size_t MostSetAside = 5;

/// The save or its backup, as a reader finds it.
struct Copy {
  enum class Kind {
    Missing,     ///< nothing lies at its name
    Unreadable,  ///< something that cannot be read: no regular file, no permission, too large
    Empty,       ///< no line at all
    Whole,       ///< every line an entry, every record read as its kind, and the title entry there
    Damaged,     ///< some record reads, or the title entry; not all of it
    Foreign,     ///< records of which none reads, as another build's or another password's would be
  };
  Kind kind = Kind::Missing;
  /// The first thing wrong with it; empty if it is whole.
  std::string damage;
  /// Every entry that can be told apart.
  KeyVals entries;
  /// The keys whose records read as their kind.
  std::set<std::string, std::less<>> records;
  /// The title entry's value; empty if there is none.
  std::string title;

  /// Whether it has anything that a player could want back.
  bool HoldsAnything() const { return kind != Kind::Missing && kind != Kind::Empty; }
};

/// Whether `value` is the record of the kind that `key` names, stored under that key.
using Reads = std::function<bool(const std::string& key, const std::string& value)>;

Copy Judge(const Lines& lines, const std::string& titleKey, const Reads& reads);
Copy Unreadable(std::string why);

/// Whether the two copies may be of one game: both hold its title, or the save has lost its own. A title cut short is
/// the same title. A save point makes the backup only from a whole save of the game that it writes, so a backup
/// beside a save without a title is taken for the save before it, whether or not it still holds its own.
bool OfOneGame(const Copy& save, const Copy& backup);

/// What the menu does with the save and its backup.
struct Choice {
  enum class From {
    Nothing,  ///< no game can be continued
    Save,     ///< the save as it stands
    Backup,   ///< the backup, whole
    Healing,  ///< what the save, and the backup of the same game, still hold; the rest starts over
  };
  From from = From::Nothing;
  /// What Continue puts into the emptied store, unless it takes the save as it stands.
  KeyVals entries;
  /// Of those, the keys whose records do not read. Each starts over, or is dropped if nothing in the game keeps it.
  std::set<std::string> unread;
  bool setAsideSave = false;
  bool setAsideBackup = false;
  /// The menu's line, where the save is not taken as it stands; empty if there is nothing to say.
  std::string line;
  /// The title of the game that Continue offers; empty if none.
  std::string title;
};

/// `view` is the key of the record that says where the player looks. Where a game is healed from both copies it starts
/// over, so that the pose and the buttons that follow it agree.
Choice Choose(const Copy& save, const Copy& backup, const std::string& titleKey, const std::string& view);

/// Whether New Game may remove the copy as it is: it holds nothing, or is a whole save of the game that the player
/// agreed to replace. Any other copy is set aside first.
bool MayRemove(const Copy& copy, const std::string& offeredTitle);

/// What a save point does with the file at the save's name before it replaces it.
enum class Before {
  KeepAsBackup,  ///< a whole save of the running game: it becomes the save before
  SetAside,      ///< it holds something else: another game, or damage
  Replace,       ///< it holds nothing
};

Before AtSavePoint(const Copy& save, const std::string& runningTitle);

}  // namespace tessavel::SaveCopies
