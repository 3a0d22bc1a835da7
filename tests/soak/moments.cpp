/*
 * Plays the walkthrough once and lists points at which a game could be cut off. The session calls
 * Survey after each frame, and the loop in Moments calls it around each step. A moment is queued
 * with the store's text, and gets its layout in Settle once a frame passes without movement.
 * PlayUpTo finds a moment again by its frame number alone, so the walkthrough must run alike each
 * time.
 */
#include "soak/moments.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "game/level/save_context.h"
#include "soak/damage.h"
#include "store/cache.h"
#include "store/data.h"

namespace tessavel::test {
namespace {

/// Follows a session frame by frame, and collects its moments.
class Survey {
 public:
  explicit Survey(Session& session) : session_(session) {
    session.WatchFrames([this] { AfterFrame(); });
  }

  void BeforeStep(const playtest::ScriptStep& step) { step_ = step.place; }

  void AfterStep() {
    // Steps that only look take no time, and share their moment.
    if (has_begun_ && std::exchange(last_step_end_, frame_) != frame_)
      unsettled_.push_back({frame_, step_, false, StoreText()});
  }

  std::vector<Moment> Finish() {
    Settle();
    // A move is queued only when it has ended, so a step that ended at frame 14 comes before a
    // move whose middle was 12.
    std::ranges::stable_sort(moments_, {}, &Moment::frame);
    return moments_;
  }

 private:
  void AfterFrame() {
    ++frame_;
    if (!IsInGame(session_)) return Settle();
    has_begun_ = true;
    const std::uint64_t revision = LayoutRevision(session_);
    if (std::exchange(revision_, revision) != revision) {
      ++moving_frames_;
      return;
    }
    // This is the first still frame: after 6 moving frames, 10 to 15, it is 16, and 16 - 1 - 3
    // gives 12. A change in a single frame is no move.
    if (moving_frames_ > 1) unsettled_.push_back({frame_ - 1 - moving_frames_ / 2, step_, true, StoreText()});
    moving_frames_ = 0;
    Settle();
  }

  void Settle() {
    if (unsettled_.empty()) return;
    // Outside a game the queued moments get the layout that was taken last.
    if (IsInGame(session_)) layout_ = TakeLayout(session_);
    for (Moment& moment : std::exchange(unsettled_, {})) {
      moment.layout = layout_;
      moments_.push_back(std::move(moment));
    }
  }

  Session& session_;
  std::string step_;
  bool has_begun_ = false;
  int frame_ = 0;
  int last_step_end_ = 0;
  int moving_frames_ = 0;
  std::uint64_t revision_ = 0;
  Layout layout_;
  std::vector<Moment> unsettled_;
  std::vector<Moment> moments_;
};

}  // namespace

const std::vector<Moment>& Moments() {
  static const std::vector<Moment> moments = [] {
    Session session;
    Survey survey(session);
    playtest::ScriptPlayer player(session);
    for (const playtest::ScriptStep& step : Walkthrough()) {
      survey.BeforeStep(step);
      player.Play(step);
      survey.AfterStep();
    }
    return survey.Finish();
  }();
  return moments;
}

const std::vector<const Moment*>& CodeLockMoments() {
  static const std::vector<const Moment*> moments = [] {
    std::vector<const Moment*> found;
    for (const Moment& moment : Moments()) {
      const auto opened = std::ranges::count_if(
          Diagnose(moment.save).unlocked, [](const std::string& lock) { return lock.starts_with("PassLockHolder_"); });
      // The count sought is the number found so far: first 0 for the new game, then 1, and so on.
      // If two locks opened between moments, the search would stick there and the check below
      // would throw.
      if (opened == static_cast<std::ptrdiff_t>(found.size())) found.push_back(&moment);
    }
    if (found.size() != kCodeLocks + 1) throw std::logic_error("the walkthrough does not open every code lock in turn");
    return found;
  }();
  return moments;
}

std::string CodeLockName(std::size_t lock) { return lock == 0 ? "a new game" : fmt::format("code lock {}", lock); }

std::string SaveBefore(const Moment& moment) {
  std::string before;
  for (const Moment& earlier : Moments()) {
    // Compares addresses, so the moment must be an element of Moments() and not a copy. For saves
    // A, B, C, C the last gives B; with no differing save before it, the result is empty.
    if (&earlier == &moment) break;
    if (earlier.save != moment.save) before = earlier.save;
  }
  return before;
}

void PlayUpTo(Session& session, const Moment& moment) {
  struct Arrived {};  // no std::exception, which the script player would take for a failure
  // Counts from 1 as Survey does, so a moment at frame 3 stops the third call.
  session.WatchFrames([frames_left = moment.frame]() mutable {
    if (--frames_left == 0) throw Arrived{};
  });
  try {
    playtest::ScriptPlayer(session).Play(Walkthrough());
  } catch (const Arrived&) {
    return session.WatchFrames({});
  }
  throw Failure("the walkthrough ended early");
}

std::string SavePath(const std::filesystem::path& data_folder) { return data_folder / Params::DatFile; }

std::string StoreText() { return CacheMd::ReadAllSortedString(DataMd::Separator).ResultValue(); }

// The temporary stream closes at the end of the statement, so the file is written out before a
// session opens the folder.
SavedGame::SavedGame(const std::string& save) { std::ofstream(SavePath(Path()), std::ios::binary) << save; }

}  // namespace tessavel::test
