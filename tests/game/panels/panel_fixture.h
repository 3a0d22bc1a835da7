#pragma once

#include "engine/widgets.h"
#include "escape/locks/pass_holder.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "store/hash.h"
#include "support/inventory_fixture.h"

namespace tessavel::test {

/// A desk with a code panel above a code-locked drawer and door panel.
class PanelFixture : public InventoryFixture {
 protected:
  /// `panel` is the panel's name and component. `inputs` and `beside` are the items of lists of nodes.
  void LoadPanel(const std::string& panel, const std::string& code, const std::string& inputs,
                 const std::string& beside = "{}") {
    const std::string lock = "{name: PassLockHolder_01, PassLockHolderView: {_lockPassName: Pass_" +
                             HashMd::GetSHA256Hash(code).ResultValue() + "}}";
    LoadWithInventory(R"(
      - name: Desk_01
        pos: [0, 0.5, 3]
        ZoomWorkerView: {_zoomPosOffset: [0, 0, -2.5]}
        children:
          - {name: DrawerPassLock_01, pos: [0, -0.5, 0], shapes: [{box: 0.2}], DrawerPassLockView: {}}
          - {name: DoorPanelPassLock_01, pos: [0.5, -0.5, 0], DoorPanelPassLockView: {}}
          - {)" + panel +
                      R"(, ZoomWorkerView: {_zoomPosOffset: [0, 0, -1.5]},
             BoxCollider: {size: [1.2, 0.8, 0.02], center: [0, 0, 0.1]}, children: [)" +
                      lock + ", " + inputs + R"(]}
          - )" + beside);
  }

  /// Taps so many times, waiting out an input's debounce.
  void Press(const std::string& name, int times = 1) {
    for (int i = 0; i < times; ++i) {
      Tap(name);
      Wait(0.3F);
    }
  }

  std::string TextOn(const std::string& name) { return Get<engine::Label>(name).Text(); }

  static std::string Pass() { return PassHolderVw::GetPass(Params::Context(), Params::PassHolderName).ResultValue(); }

  /// How many of the drawer and the door panel stand open.
  int OpenParts() {
    return (Near(Get("DrawerPassLock_01").Position(), {0, 0, 3}) ? 0 : 1) +
           (Near(Get("DoorPanelPassLock_01").Forward(), engine::kForward) ? 0 : 1);
  }
};

}  // namespace tessavel::test
