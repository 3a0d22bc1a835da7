/*
 * Shows one hint page by moving its node from the pool into the panel, and puts it back on
 * closing. Opening walks the code panels in the order of lockNames, turns the first locked one
 * into a two-digit number and looks for the page with that ending. Closing relies on the panel's
 * child order, so nothing may come between the close button and the page.
 */
#include "game/hints/hint_panel.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/widgets.h"
#include "game/common/scene_parts.h"
#include "game/flow/save_file.h"
#include "game/level/constants.h"
#include "game/level/tables.h"
#include "game/panels/counter_panel.h"
#include "game/panels/keypad.h"
#include "stage/log.h"
#include "stage/scene_node.h"
#include "stage/tree.h"

namespace tessavel {
namespace {

Node* _getLockTransform(const std::string& name) {
  return Required(SceneNodeMd::FindObjectOfType(true, name).ValueOr(nullptr), name + " transform not found");
}

bool IsLocked(Node& panel) {
  // A panel whose name has neither word counts as unlocked, so the walk goes past it.
  const auto named = [&](std::string_view part) { return panel.Name().find(part) != std::string::npos; };
  return (named("CounterParent") && !CounterParentView::IsUnlocked(panel)) ||
         (named("KeyParent") && !KeyParentView::IsUnlocked(panel));
}

/// Empty when a panel is missing from the scene.
std::string _getCurHintId(const std::vector<std::string>& lockNames) {
  // Counts up to and including the first locked panel: of three, a locked second gives "02", and
  // none locked gives "03". An empty list gives "00".
  std::size_t number = 0;
  for (const std::string& name : lockNames) {
    ++number;
    Node* panel = _getLockTransform(name);
    if (!panel) return "";
    if (IsLocked(*panel)) break;
  }
  return fmt::format("{:02}", number);
}

std::int32_t _idToIdx(const Node& hintPool, const std::string& id) {
  const Nodes& pages = hintPool.Children();
  // Pages are matched by name and not by place, as moving them out and back can change their
  // order. An id without a page falls back to index 0, the first page.
  const auto page = std::ranges::find_if(pages, [&](const Node* node) { return node->Name().ends_with("_" + id); });
  return page == pages.end() ? 0 : static_cast<std::int32_t>(page - pages.begin());
}

Node* _getCurHint(const std::string& poolHintName, const std::string& id) {
  const Node* pool = ButtonHintOpenView::GetHintPoolTf(poolHintName);
  if (!pool) return nullptr;
  return OrNull(TransformMd::GetChild(_idToIdx(*pool, id), *pool));
}

}  // namespace

void ButtonHintOpenView::OnPressed() {
  if (!Accept()) return;
  const auto panel = SceneNodeMd::FindObjectOfType(true, panelHintName);
  if (panel.IsError()) return Dg::LogError(fmt::format("HintPanel not found. {0}", ToString(panel.ErrorValue())));
  Node* page = _getCurHint(poolHintName, _getCurHintId(lockNames));
  if (!page) return;

  page->SetActive(true);
  page->SetParent(panel.ResultValue());
  auto* rect = page->GetComponent<engine::Rect>();
  if (!rect) rect = &page->AddComponent<engine::Rect>();
  rect->SetOffsetMin({contentLeft, contentBottom});
  // Right and top count inwards from the far corner, hence the minus: margins of 10 all round give
  // (10, 10) and (-10, -10).
  rect->SetOffsetMax({-contentRight, -contentTop});
  panel.ResultValue()->SetActive(true);
}

Node* ButtonHintOpenView::GetHintPoolTf(const std::string& hintPoolName) {
  return OrNull(SceneNodeMd::FindActive(hintPoolName));
}

void ButtonHintOpenView::OnCreate() {
  if (poolHintName.empty()) poolHintName = Params::PoolHintName;
  if (panelHintName.empty()) panelHintName = Params::PanelHintName;
  // A list shorter than the default is replaced whole, not filled up.
  if (lockNames.size() < Params::LockNames.size()) lockNames = Params::LockNames;
}

void ButtonHintCloseView::OnPressed() {
  if (!Accept()) return;
  SaveFile::Read(SaveFile::LevelPath());
  Node* pool = ButtonHintOpenView::GetHintPoolTf(poolHintName);
  const Result<Node*> panel = TransformMd::GetParent(GetNode());
  if (Dg::LogIfError(panel)) return;

  // The panel covers the game, so it closes even when its page cannot be put back.
  Dg::LogIfError(TransformMd::GetChild(1, *panel.ResultValue()).Map([&](Node* page) {
    page->SetActive(false);
    if (pool) page->SetParent(pool);
  }));
  panel.ResultValue()->SetActive(false);
}

void ButtonHintCloseView::OnCreate() {
  if (poolHintName.empty()) poolHintName = Params::PoolHintName;
}

void ButtonHintCloseView::OnStart() {
  ListenToButton(*this, [this] { OnPressed(); });
}

}  // namespace tessavel
