// However a sitting goes and wherever it ends, the game goes on from there and can be won.

#include <gtest/gtest.h>

#include "playtest/random_play.h"
#include "soak/cases.h"
#include "soak/moments.h"
#include "support/play/navigator.h"
#include "support/play/solver.h"

namespace tessavel::test {
namespace {

/// Puts the moment's step before the reason of a Failure.
void At(const Moment& moment, const std::function<void()>& play) {
  try {
    play();
  } catch (const Failure& failure) {
    throw Failure(moment.step + (moment.in_move ? " (in its move)\n  " : "\n  ") + failure.what());
  }
}

TEST(Soak, AQuitAtAnyMomentOfTheWalkthroughLosesNothing) {
  const std::vector<Moment>& moments = Moments();
  RunCases({static_cast<int>(moments.size()), 5}, [&](int number, std::mt19937&) {
    const Moment& moment = moments.at(number);
    At(moment, [&] {
      Session session;
      PlayUpTo(session, moment);
      session.Restart();
      Continue(session);
      RequireLayout(session, moment.layout);
      Win(session);
    });
    Tally(moment.in_move ? "quits in the middle of a move" : "quits after a step");
  });
}

/// Taps that come too soon are refused with an error line, so only the engine's own lines count here.
void RequireNoException(Session& session) {
  for (const engine::LogLine& line : session.TakeLog()) {
    Require(line.kind != engine::LogKind::Exception && line.kind != engine::LogKind::LoadFailure, line.text);
  }
}

TEST(Soak, RandomInputBreaksNothing) {
  constexpr int kInputs = 400;
  const std::vector<Moment>& moments = Moments();
  RunCases({250, 4}, [&](int number, std::mt19937& random) {
    const Moment& moment = AnyOf(moments, random);
    At(moment, [&] {
      const SavedGame game(moment.save);
      Session session({.data = game.Path()});
      Continue(session);
      playtest::RandomPlayer player(session, random());
      for (int input = 0; input < kInputs; ++input) {
        player.Act();
        if (Below(100, random) == 0) session.Blur();
        RequireNoException(session);
      }
      Tally("random inputs", kInputs);

      if (number % 3 == 1) {
        session.Wait(12);  // the longest effect
        const Layout layout = TakeLayout(session);
        session.Restart();
        Continue(session);
        RequireLayout(session, layout);
        Tally("runs went on after a quit");
      } else if (number % 3 == 2) {
        session.Kill();
        Continue(session);
        Tally("runs went on after a kill");
      }
      Win(session);
    });
  });
}

}  // namespace
}  // namespace tessavel::test
