/*
 * Checks message dialogs from the outside: a dialog is requested through the manager's static
 * instance or by a component, frames are stepped, and then its public parts, the stored
 * preferences or the quit request are read. The fixture builds the dialog service template before
 * each test body runs, because the tests rely on that instance being there.
 */
#include "engine/services/localization.h"
#include "engine/services/preferences.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/pointer_queries.h"
#include "engine/widgets/text.h"
#include "game/ui/dialogs/dialog_buttons.h"
#include "game/ui/dialogs/message_dialog_manager.h"
#include "support/widget_test.h"

namespace reef {
namespace {

class DialogsTest : public WidgetTest {
protected:
    using Type = MessageDialog::DialogTypes;

    DialogsTest() { Build("- template: templates/services/dialog_service"); }

    // Title and body are both "Same", so a test varies only the type and the key. Two frames pass
    // before the dialog is handed back; a test that must set a field before the first frame, such
    // as the font size one, calls the manager itself.
    Ref<MessageDialog> Show(Type type, const std::string& key = {}) {
        const auto dialog = MessageDialogManager::instance->NewMessageDialog("Same", "Same", type, key);
        Step(2);
        return dialog;
    }
};

TEST_F(DialogsTest, ANoticeShowsItsMessageAndKeepsItsHint) {
    EXPECT_FALSE(MessageDialogManager::instance->NewMessageDialog("Title", "", Type::Info));

    const auto notice = Show(Type::Warning, "hint");
    EXPECT_EQ(notice->messageBody->text, "Same\n");
    EXPECT_TRUE(notice->WarningIcon->activeSelf());
    EXPECT_FALSE(notice->InfoIcon->activeSelf() || notice->QuestionControls->activeSelf());
    Click("Hint Toggle");
    // The key given to Show is the name of the preference, and one click on the toggle stores the
    // string "True" under it.
    EXPECT_EQ(Service<Preferences>().GetString("hint"), "True");

    notice->Destroy(2);
    // The wait of 2 covers two stages: after 1.9 seconds the panel no longer has a rectangle on
    // the screen, and after 2.1 in total the reference itself has become empty.
    RunFor(1.9f);
    EXPECT_FALSE(ScreenRectOf(*notice->DialogWrapperPanel));
    RunFor(0.2f);
    EXPECT_FALSE(notice);
}

TEST_F(DialogsTest, TheQuitButtonQuitsOnlyOnYes) {
    Service<Localization>().SetLanguage("Spanish");
    BuildCanvas("- {template: templates/ui/button, name: Quit, components: {QuitGameButton: }}");
    // No goes first, so that the false expectation is checked before anything has asked to quit.
    for (const bool isSure : {false, true}) {
        Click("Quit");
        Step(2);
        EXPECT_EQ(FindComponent<MessageDialog>()->messageTitle->text, "ATENCIÓN");
        Click(isSure ? "Yes Button" : "No Button");
        Step();
        EXPECT_FALSE(FindComponent<MessageDialog>());
        EXPECT_EQ(world().isQuitRequested(), isSure);
    }
}

TEST_F(DialogsTest, AFixedNoticeShowsItsTextAtItsSize) {
    Make<BasicMessageDialog>().ShowMessage();
    EXPECT_FALSE(FindComponent<MessageDialog>());

    Make<BasicMessageDialog>("messageText: Low tide, fontSize: 50").ShowMessage();
    Step(2);
    const Text& body = *FindComponent<MessageDialog>()->messageBody;
    EXPECT_EQ(body.text, "Low tide\n");
    EXPECT_EQ(body.fontSize, 50);
}

TEST_F(DialogsTest, EveryDialogSpeaksInTheBodySizeWhateverSizeItsCallerAsks) {
    Build("- {template: templates/ui/label, name: Plain Label, with: {text: Low tide}}");
    // A label built from the plain template supplies the reference size, so the test holds
    // whatever size that template uses.
    const float bodySize = On<Text>("Plain Label").fontSize;
    // The sizes that the notice, the video offer and the quit button ask for.
    for (const int asked : {42, 56, 64}) {
        const auto dialog = MessageDialogManager::instance->NewMessageDialog("Attention", "Low tide", Type::Info);
        // The size is set before the first frame. The field then reports what was asked, for
        // example 64, while the layout still uses the label's size.
        dialog->MessageFontSize = asked;
        Step(2);
        Text& body = *dialog->messageBody;
        EXPECT_EQ(body.fontSize, asked);
        EXPECT_EQ(body.layout().fontSize, bodySize) << asked;
        dialog->Destroy(0);
        Step();
    }
}

}  // namespace
}  // namespace reef
