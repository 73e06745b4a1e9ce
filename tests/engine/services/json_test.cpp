/*
 * Checks the JSON values by themselves, then the conversion between them and described records.
 * Parsing gives null for what it refuses, and the typed getters give an empty optional for what
 * does not fit, so callers need no exceptions. Satchel has a field of many kinds, to show which
 * are written and in what form, while Stack serves both as its element and as a record of its own.
 */
#include "engine/services/json.h"

#include <map>

#include "engine/services/record_json.h"
#include "support/world_test.h"

namespace reef {
namespace {

enum class Rarity { Common, Rare };

struct Stack {
    std::string name;
    int quantity = 1;

    DESCRIBE(Stack, FIELDS(name, quantity))
};

struct Satchel : Component {
    // Must be written as 0.1; widened to a double it would be 0.10000000149011612.
    float weight = 0.1f;
    bool isOpen = false;
    Rarity rarity = Rarity::Rare;
    Vector2 size{1, 2};
    std::vector<Stack> stacks;
    std::map<std::string, int> prices;
    std::optional<int> limit;
    Ref<GameObject> holder;
    Event<> onOpen;
    int uses = 0;

    DESCRIBE(Satchel, FIELDS(weight, isOpen, rarity, size, stacks, prices, limit, holder, onOpen), STATE(uses))
};

REGISTER(Stack, Satchel)

std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(Json, KeepsOrderAndExactNumbers) {
    // The big number is 2^53 + 1, which a double cannot hold, so it comes back whole only if it is
    // kept as an integer.
    const std::string text = R"({"z":[1,-2.5,true,null,{}],"a":"ñ\n\"","big":9007199254740993})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    // The byte 0xff can't occur in UTF-8, so the replacement character takes its place and the
    // output stays valid.
    EXPECT_EQ(Json("bad \xff").Dump(), "\"bad \uFFFD\"");
}

TEST(Json, WhatIsBrokenOrOutOfBoundsIsNull) {
    // In turn: nothing, an object cut short, text after the value, a number beyond a double, one
    // level too deep, and a string whose two quotes take it past the size bound.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("{} x"), std::string("1e999"),
                                    Nested(Json::kMaxDepth + 1), '"' + std::string(Json::kMaxBytes, 'x') + '"'}) {
        EXPECT_TRUE(Json::Parse(text).isNull()) << text.substr(0, 20);
    }
    EXPECT_TRUE(Json::Parse(Nested(Json::kMaxDepth)).isArray());
}

TEST(Json, NumbersAndBooleansMayComeAsText) {
    // 12.0 is whole and passes as an int, 1.5 is not. 3000000000 is above 2147483647, so it fits
    // just the 64-bit getter. The number 1 does not count as a boolean.
    const Json json = Json::Parse(R"({"a": "12", "b": 12.0, "c": 1.5, "d": 3000000000, "e": "TRUE", "f": 1})");
    EXPECT_EQ(json["a"].ToInt(), 12);
    EXPECT_EQ(json["b"].ToInt(), 12);
    EXPECT_EQ(json["c"].ToInt(), std::nullopt);
    EXPECT_EQ(json["d"].ToInt(), std::nullopt);
    EXPECT_EQ(json["d"].ToInt64(), 3'000'000'000);
    EXPECT_EQ(json["e"].ToBool(), true);
    EXPECT_EQ(json["f"].ToBool(), std::nullopt);
    // A missing key gives a value that can be indexed again, so a long path needs no checks on the
    // way.
    EXPECT_EQ(json["none"]["deeper"].ToDouble(), std::nullopt);
}

using RecordJsonTest = WorldTest;

TEST_F(RecordJsonTest, FieldsGoOutInOrderAndComeBack) {
    auto& original = Make<Satchel>("isOpen: true, stacks: [{name: krill}], prices: {krill: 3}, limit: 4");
    original.holder = original.gameObject();
    const Json json = ToJson(original);
    // The enum goes out as its number, and rarity is 1 because Rare is the default. The holder is
    // set and yet left out, as are the event and the state.
    EXPECT_EQ(json.Dump(), R"({"weight":0.1,"isOpen":true,"rarity":1,"size":{"x":1,"y":2},)"
                           R"("stacks":[{"name":"krill","quantity":1}],"prices":{"krill":3},"limit":4})");

    // Starts with other values and two stacks. It can equal the original only if reading replaces
    // the list instead of adding to it.
    auto& copy = Make<Satchel>("weight: 9, rarity: Common, stacks: [{quantity: 7}, {}]");
    EXPECT_TRUE(ReadJson(json, copy));
    EXPECT_EQ(ToJson(copy), json);
}

TEST(RecordJson, NamesIgnoreCaseAndValuesOfTheWrongKindArePassedOver) {
    Stack stack;
    EXPECT_TRUE(ReadJson(Json::Parse(R"({"NAME": 42, "other": 1})"), stack));
    // An array is no text and 3000000000 is no int, so nothing is taken and the stack keeps "42"
    // and 1.
    EXPECT_FALSE(ReadJson(Json::Parse(R"({"name": [], "quantity": 3000000000})"), stack));
    EXPECT_FALSE(ReadJson(Json::Parse("[]"), stack));
    EXPECT_EQ(ToJson(stack).Dump(), R"({"name":"42","quantity":1})");
}

}  // namespace
}  // namespace reef
