/*
 * Checks how YAML text becomes objects: reading values, expanding templates, copying trees, and
 * refusing bad data with an error that names its place. The fixture's constructor provides a
 * theme, tunings and templates that the tests build on, and some tests add files or replace one.
 * Results are read from Probe components, from the journal their hooks write to, and from the text
 * of the DataError. A refused load must leave neither objects nor journal entries.
 */
#include "engine/scene/inspect.h"
#include "probe.h"
#include "support/world_test.h"

namespace reef {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DataFilesTest : public WorldTest {
protected:
    DataFilesTest() {
        ProvideDataFile("theme", "{accent: $gold, gold: '#ffcc00'}");
        // Strong takes range 7 from Weak and replaces only power. Weak names templates/pair as its
        // effect while that template names Weak as its tuning, a ring of references that has to
        // load; Loop, being its own base, must not.
        ProvideDataFile("definitions/tunings",
                        "{Weak: {type: ProbeTuning, power: 2, range: 7, effect: templates/pair},"
                        " Strong: {base: '#Weak', power: 9}, Loop: {base: '#Loop'}}");
        ProvideDataFile("templates/loop", "{name: Loop, children: [{template: templates/loop}]}");
        // The two parameters have defaults, and $extras stands for a list whose entries become
        // further children. When the event is raised, the first listener passes the number to
        // Inner and the second makes Inner adopt the Probe of the template's root, which the dot
        // stands for.
        ProvideDataFile("templates/pair", R"(
            parameters: {label: plain, extras: []}
            name: Pair
            layer: Water
            components:
              Probe:
                text: $label
                color: $accent
                number: 1
                partner: Inner
                tuning: definitions/tunings#Weak
                links: [{to: ., weight: 2}]
                onNumber:
                  - {call: Probe.SetNumber, target: Inner}
                  - {call: Probe.Adopt, target: Inner, with: .}
            children:
              - {name: Inner, components: {Probe: }}
              - $extras)");
    }
};

TEST_F(DataFilesTest, EveryKindOfValueIsRead) {
    Probe& probe = Make<Probe>(R"(mood: Wild, offset: [1, 2, 3], color: [1, 0, 0], curve: [[0, 2], [1, 4]], text: "$5",
        layers: [all, -Water], prices: {tea: 3}, links: [[.]], tuning: definitions/tunings#Strong)");
    // Paths walk through fields, list positions, map keys and references. The alpha of a colour
    // given by three numbers is 1, range 7 comes from the base entry, and a path through the empty
    // partner gives "none".
    const std::pair<const char*, const char*> cases[] = {
        {"mood", "Wild"},      {"offset", "{x: 1, y: 2, z: 3}"},
        {"color.a", "1"},      {"curve.keys.1.value", "4"},
        {"text", "$5"},        {"prices.tea", "3"},
        {"links.count", "1"},  {"links.0.to.gameObject.name", "Probe"},
        {"tuning.power", "9"}, {"tuning.range", "7"},
        {"tuning", "Strong"},  {"partner.number", "none"},
    };
    for (const auto& [path, text] : cases) EXPECT_EQ(ToText(FindValue(probe, path)), text) << path;
    EXPECT_EQ(probe.layers, ~LayerMask::Of({"Water"}));
    EXPECT_EQ(probe.tuning, LoadAsset<ProbeTuning>("definitions/tunings#Strong"));
}

TEST_F(DataFilesTest, TemplatesTakeParametersAndOverridesAndKeepTheirOwnReferences) {
    Build(R"(
      - {template: templates/pair, name: One}
      - template: templates/pair
        name: Two
        with: {label: fancy, extras: [{name: Extra}]}
        components: {Probe: {number: 2}}
        overrides: {Inner: {name: Renamed, children: [{name: Inner, components: {Probe: {mood: Wild}}}]}})");

    const Probe& one = On<Probe>("One");
    const Probe& two = On<Probe>("Two");
    EXPECT_EQ(std::tuple(one.text, one.number, one.color.ToHex()), std::tuple("plain", 1, "#ffcc00ff"));
    EXPECT_EQ(std::tuple(two.text, two.number), std::tuple("fancy", 2));
    // Both pairs hold an object called Inner, so this shows that each reference stays within its
    // own instance.
    EXPECT_EQ(one.partner->transform().parent(), &one.transform());
    // Names are looked up after the overrides apply: the template's Inner is now called Renamed,
    // so partner finds the new child called Inner, the one set to Wild.
    EXPECT_EQ(two.partner->mood, Probe::Mood::Wild);
    // Extra is written in the scene, yet it takes the layer of the template's root it was placed
    // under.
    EXPECT_EQ(Object("Extra").layer(), LayerNamed("Water"));
}

TEST_F(DataFilesTest, ReferencesIntoACopiedTreeFollowTheCopy) {
    Probe& outsider = Make<Probe>();
    const Ref<Probe> original = Instantiate(LoadTemplate("templates/pair"))->GetComponent<Probe>();
    original->links.push_back({outsider.transform()});
    original->scratch = 5;
    // Added in code, not in data, so the copy must not have it. Otherwise raising the copy's event
    // would change the outsider's number.
    original->onNumber.AddListener(&outsider, &Probe::SetNumber);

    const Ref<Probe> copy = Instantiate(original, {.parent = outsider.transform(), .position = kUp});
    copy->onNumber.Invoke(3);

    // The first link pointed at the original itself and now points at the copy; the second pointed
    // outside the tree and stays as it was.
    EXPECT_EQ(copy->links[0].to, &copy->transform());
    EXPECT_EQ(copy->links[1].to, &outsider.transform());
    EXPECT_EQ(copy->partner->number, 3);
    EXPECT_EQ(copy->partner->partner, copy);
    // Three checks in one sum: the original's Inner heard nothing, the outsider heard nothing, and
    // scratch, which is no field for data, was not copied.
    EXPECT_EQ(original->partner->number + outsider.number + copy->scratch, 0);
    // The outsider, the original with its Inner, and the copy with its Inner.
    EXPECT_EQ(FindComponents<Probe>().size(), 5u);
}

TEST_F(DataFilesTest, AListenerWithoutATargetFindsOneWhenItIsCalled) {
    const Ref<Probe> first = Make<Probe>();
    Probe& second = Make<Probe>("onNumber: [{call: Probe.Ping, with: 0.5}, {call: Probe.SetNumber}]");
    // Had the listeners picked a target while loading, they could have settled on the first Probe,
    // which is now gone. Ping gets its fixed 0.5, while SetNumber, with no value written, gets the
    // 8 that is raised.
    DestroyNow(first);
    second.onNumber.Invoke(8);
    EXPECT_EQ(second.number, 8);
    EXPECT_THAT(Journal::Take(), HasSubstr("Ping0.5"));
}

TEST_F(DataFilesTest, AFaultNamesItsPlaceAndLeavesNothingBehind) {
    // Some of these values fit the notation but not the type: 9999999999 exceeds a 32-bit integer,
    // and 1e39 exceeds the largest float, about 3.4e38. Two children called X at the same distance
    // are refused instead of one being picked.
    const std::pair<const char*, const char*> cases[] = {
        {"components: {Porbe: }", "no component type Porbe"},
        {"components: {Probe: {nubmer: 1}}", "Probe has no field nubmer"},
        {"components: {Probe: {scratch: 1}}", "Probe has no field scratch"},
        {"components: {Probe: {number: 1.5}}", "expected a whole number"},
        {"components: {Probe: {number: 9999999999}}", "9999999999 is out of range"},
        {"components: {Probe: {offset: [1e39, 0, 0]}}", "offset.x: 1e39 is out of range for a number"},
        {"components: {Probe: {offset: [0, .nan, 0]}}", "offset.y: expected a number, not \".nan\""},
        {"components: {Probe: {mood: lots}}", "mood: lots is not one of Calm, Wild"},
        {"components: {Probe: {pick: 3, steps: [1, 2]}}",
         "pick is 3, but steps has 2 entries, so it has to be from 0 to 1"},
        {"components: {Probe: {reach: [5, 2]}}", "reach is [5, 2], but its numbers have to come smallest first"},
        {"components: {Probe: {reach: {min: -1}}}",
         "reach is {min: -1}, but each of its numbers has to be from 0 to 100"},
        {"components: {Probe: {steps: []}}", "steps is empty, but it needs at least one entry"},
        {"components: {Probe: {steps: [1, -2]}}", "steps is [1, -2], but each of its numbers has to be at least 0"},
        {"components: {Probe: {links: [{to: ., weight: 11}]}}", "weight is 11, but it has to be from 0.01 to 10"},
        {"components: {Probe: {links: [[., 11]]}}", "weight is 11, but it has to be from 0.01 to 10"},
        {"components: {Probe: {mood: Sad}}", "Sad is not one of Calm, Wild"},
        {"components: {Probe: {offset: [1, 2]}}", "a Vector3 has 3 values"},
        {"components: {Probe: {partner: Nobody}}", "no object \"Nobody\""},
        {"components: {Probe: {partner: Good}}", "\"Good\" has no Probe"},
        {"components: {Probe: {partner: X}}, children: [{name: X}, {name: X}]", "equally near"},
        {"components: {Probe: {tuning: definitions/tunings#Medium}}", "no entry definitions/tunings#Medium"},
        {"components: {Probe: {tuning: definitions/tunings#Loop}}", "its own base"},
        {"components: {Probe: {onNumber: [{call: Probe.Jump}]}}", "no operation Jump"},
        {"components: {Probe: {onNumber: [{call: Probe.Adopt}]}}", "needs `with`"},
        {"layer: Lava", "no layer called Lava"},
        {"colour: red", "colour means nothing here"},
        {"template: ../secret", "outside the assets"},
    };
    for (const auto& [keys, problem] : cases) {
        const std::string scene = Format("- name: Good\n- {{name: Bad, {0}}}", keys);
        EXPECT_THAT([&] { Build(scene); }, ThrowsMessage<DataError>(testing::AllOf(
                                               testing::StartsWith("(text):2: object \"Bad\": "), HasSubstr(problem))));
    }
    EXPECT_THAT(RootObjects(), testing::IsEmpty());
    EXPECT_EQ(Journal::Take(), "");
}

TEST_F(DataFilesTest, ALimitIsHeldInTheFileWhereTheValueWasWritten) {
    // On its own this is valid with far at 2. The faults below arise from the value a scene passes
    // in, so the message has to name the scene's line and not the template.
    ProvideDataFile("templates/reach", "{parameters: {far: 2}, components: {Probe: {reach: [1, $far]}}}");
    ProvideDataFile("definitions/weak", "{Feeble: {type: ProbeTuning,\n power: -1}}");
    // Also valid by itself: number 5 is below the default cap of 10, and pick 1 is the last of two
    // steps. Each scene below changes one field and so breaks its relation to another.
    ProvideDataFile("templates/counted", "components:\n  Probe: {number: 5, steps: [1, 2], pick: 1}");
    EXPECT_NO_THROW(Build("- {template: templates/reach, with: {far: 100}}"));
    // A float's bound is met in a float's precision.
    EXPECT_NO_THROW(Build("- {components: {Probe: {links: [{to: ., weight: 0.01}]}}}"));
    const std::pair<const char*, const char*> cases[] = {
        {"- {template: templates/reach, with: {far: 0.5}}",
         "(text):1: object \"\": reach is [1, 0.5], but its numbers have to come smallest first"},
        {"- {template: templates/reach, with: {far: 101}}",
         "(text):1: object \"\": reach is [1, 101], but each of its numbers has to be from 0 to 100"},
        {"- {components: {Probe: {tuning: definitions/weak#Feeble}}}",
         "weak.yaml:2: entry \"Feeble\": power is -1, but it has to be at least 0"},
        // Of two fields that keep an order, the one written last is named, wherever it was written.
        {"- {template: templates/counted, components: {Probe: {cap: 3}}}",
         "(text):1: object \"\": cap is 3, but it has to be at least number, which is 5"},
        {"- {template: templates/counted,\n   components: {Probe: {number: 20}}}",
         "(text):2: object \"\": number is 20, but it has to be at most cap, which is 10"},
        {"- {template: templates/counted, components: {Probe: {steps: [1]}}}",
         "(text):1: object \"\": pick is 1, but steps has 1 entry, so it has to be 0"},
    };
    for (const auto& [scene, problem] : cases)
        EXPECT_THAT([&] { Build(scene); }, ThrowsMessage<DataError>(HasSubstr(problem))) << scene;
}

TEST_F(DataFilesTest, AFileGivenAgainIsTakenByTheTemplatesThatIncludeIt) {
    ProvideDataFile("templates/outer", "{name: Outer, children: [{template: templates/pair}]}");
    EXPECT_EQ(LoadTemplate("templates/outer")->GetComponentInChildren<Probe>()->number, 1);
    // Only the inner file changes. The outer template was loaded before with number 1 inside it,
    // so it has to be built anew to show 4.
    ProvideDataFile("templates/pair", "{name: Pair, components: {Probe: {number: 4}}}");
    EXPECT_EQ(LoadTemplate("templates/outer")->GetComponentInChildren<Probe>()->number, 4);
}

TEST_F(DataFilesTest, FilesThatNeverEndAreRefused) {
    std::string laughs = "- &a0 [x, x, x, x]\n";
    // Each line lists the one before four times, so the last of the 20 lines stands for 4^20
    // values, about a million million, out of very little text. The limit therefore has to count
    // expanded data, not characters.
    for (int i = 1; i < 20; ++i) laughs += Format("- &a{0} [*a{1}, *a{1}, *a{1}, *a{1}]\n", i, i - 1);
    const std::pair<std::string, const char*> cases[] = {
        {"[{template: templates/loop}]", "templates/loop.yaml:1: object \"\": templates/loop includes itself"},
        {std::string(500, '[') + std::string(500, ']'), "nested too deeply"},
        {laughs, "too much data"},
        {"[{name: A, name: B}]", "given twice"},
        {"[{name: $nothing}]", "neither a parameter nor in the theme"},
        {"- {name: [", "(text):1"},
    };
    for (const auto& [scene, problem] : cases)
        EXPECT_THAT([&] { Build(scene); }, ThrowsMessage<DataError>(HasSubstr(problem)));
}

TEST_F(DataFilesTest, ListenersThatSetThemselvesOffEndWithAnError) {
    AllowErrors("without end");
    Probe& probe = Make<Probe>();
    int raises = 0;
    // Both listeners raise the event again, so calls multiply at each level. A limit on depth
    // alone could still allow far too many: 20 levels would make about a million, hence the bound
    // on the total below.
    for (int i = 0; i < 2; ++i) probe.onNumber.AddListener(&owner, [&] { probe.onNumber.Invoke(++raises); });
    probe.onNumber.Invoke(0);
    EXPECT_LT(raises, 1000);
    EXPECT_GT(Logged("without end"), 0);

    probe.onNumber.RemoveAllListeners();
    // Being cut off does not spoil the event; once its listeners are gone it can be raised again.
    EXPECT_NO_THROW(probe.onNumber.Invoke(0));
}

}  // namespace
}  // namespace reef
