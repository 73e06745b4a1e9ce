/*
 * Opens two panels in turn and checks that a panel reopened while its closing animation still runs
 * stays active, while the other is switched off once it has closed.
 */
#include "game/online/accounts/social_manager_panel.h"

#include "engine/animation/animator.h"
#include "support/world_test.h"

namespace reef {
namespace {

using PanelStackTest = WorldTest;

TEST_F(PanelStackTest, APanelIsDeactivatedOnceClosedUnlessItIsOpenedAgain) {
    auto& stack = *Build(R"(
- name: Stack
  components: {SocialManagerPanel: {initiallyOpen: First}}
  children:
    - name: First
      components: &sliding
        Animator:
          controller:
            bools: {Open: false}
            states:
              - {name: Closed, transitions: [{to: Shown, when: [Open], duration: 0.2}]}
              - {name: Shown, transitions: [{to: Closed, when: [not Open], duration: 0.2}]}
    - {name: Second, active: false, components: *sliding}
)")
                       .GetComponent<SocialManagerPanel>();
    RunFor(1);

    stack.OpenPanel(On<Animator>("Second"));
    // Half of the 0.2 second closing transition: First is on its way out but must not be
    // deactivated yet.
    RunFor(0.1f);
    EXPECT_TRUE(Object("First").activeSelf());
    stack.OpenPanel(On<Animator>("First"));
    RunFor(1);
    EXPECT_TRUE(Object("First").activeSelf());
    // Index 1 is the last of the two children, so opening a panel moves it to the end of the
    // sibling order.
    EXPECT_EQ(Object("First").transform().siblingIndex(), 1);
    EXPECT_FALSE(Object("Second").activeSelf());
}

}  // namespace
}  // namespace reef
