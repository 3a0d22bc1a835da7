// Every record that the level keeps reads as the kind that its name gives. The menu checks a save so before it offers
// Continue, so a kind that no reader knows would make every save look damaged.

#include <gmock/gmock.h>

#include "escape/stored_kinds.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "store/cache.h"
#include "store/encrypt.h"
#include "support/play/solver.h"

namespace tessavel::test {
namespace {

/// The keys of the store whose records do not read as their kind, and how many keys there are.
std::pair<std::vector<std::string>, std::size_t> Unread() {
  const EncryptMd::EncParamDto cipher = Params::Context().EncParamDtoOp.SomeValue();
  std::vector<std::string> unread;
  const KeyVals store = *CacheMd::ReadAllKeyVals();
  for (const auto& [key, value] : store) {
    if (key == Params::Title) continue;
    const Result<std::string> json = EncryptMd::Decrypt(cipher, value);
    if (json.IsError() || !StoredKindTyp::Reads(key, json.ResultValue())) unread.push_back(key);
  }
  return {unread, store.size()};
}

TEST(StoredKinds, EveryRecordOfANewGameAndOfAWonOneReadsAsItsKind) {
  Session session;
  NewGame(session);
  const auto [unreadNew, keysNew] = Unread();
  EXPECT_THAT(unreadNew, testing::IsEmpty());
  EXPECT_GT(keysNew, 1U);

  Win(session);
  const auto [unreadWon, keysWon] = Unread();
  EXPECT_THAT(unreadWon, testing::IsEmpty());
  EXPECT_GE(keysWon, keysNew);
}

}  // namespace
}  // namespace tessavel::test
