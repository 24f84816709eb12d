// Stacks and the slot model: fill and remove orders, leftovers, change notification, selection.
#include "tests/game/items/InventoryFixture.h"

#include <gtest/gtest.h>

using namespace game;
using inventory_test::Describe;

namespace {

// Checks how units move between stacks and slots, and who hears of it. Tests describe a model as a
// list such as A60 or an empty text, fill it slot by slot, run one operation and compare the whole
// layout with what was returned. A returned stack holds the units that were not placed or not
// removed, and null usually means that none are left. Changes run from an item instance to the
// stacks holding it, then to the slot's model and the stack's listeners, and the selection follows
// when its slot empties.
class StackTest : public inventory_test::InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        kinds["A"] = Kind("A", 64);
        kinds["B"] = Kind("B", 64);
        // The small stack size lets a full stack appear with few units, and differs from 64 so
        // that a mix-up of limits shows.
        kinds["C"] = Kind("C", 10);
    }

    // Fills slots from descriptions like "A60"; each slot gets its own instance.
    void Fill(InventoryModel& model, const std::vector<std::string>& slots) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // An empty description leaves the slot as it is; it does not clear it.
            if (slots[i].empty()) continue;
            // The kind is the first character and the rest is the count, so A60 gives 60 units of
            // A. Kinds used here need one-letter names.
            auto stack = Stack(slots[i].substr(0, 1), std::stoi(slots[i].substr(1)));
            // Anything coming back means the slot was too full or held another kind. A failure
            // here only leaves Fill; the calling test runs on.
            ASSERT_EQ(model.GetSlotData(static_cast<int>(i))->ItemsVolume()->Put(stack), nullptr);
        }
    }
    // Every call makes a new instance, so two stacks of one kind are equal by ID but not by
    // pointer. An unknown kind throws here instead of adding a null entry to the map.
    ItemsVolumePtr Stack(const std::string& kind, int count) {
        return std::make_shared<ItemsVolume>(kinds.at(kind)->CreateInstance(), count);
    }

    std::map<std::string, ItemConfig*> kinds;
};

// One operation on a six-slot model. For a put, the leftover is what found no room; for a removal,
// what was asked for but not held, as 20 asked of 5 and 2 leaves 13.
struct OrderCase {
    const char* name;
    std::vector<std::string> before;
    bool put; // else remove
    std::string kind;
    int count;
    std::vector<std::string> after;
    int leftover; // units returned (0: none)
};

TEST_F(StackTest, PutsFillSameKindFirstAndRemovalsTakeTheSmallestStack) {
    // In the first case 4 of the 10 units top up A60 and the other 6 go to slot 0, although slot 0
    // comes earlier. When removing 3 from A5, A2 and A2, the A2 in slot 3 is emptied first, then
    // the last unit comes from the one in slot 4, leaving A1.
    const std::vector<OrderCase> cases = {
        {"same kind first, then the first empty slot",
         {"", "", "A60", "", "", ""},
         true,
         "A",
         10,
         {"A6", "", "A64", "", "", ""},
         0},
        {"an oversized put spills into the next empty slot",
         {"", "", "", "", "", ""},
         true,
         "A",
         100,
         {"A64", "A36", "", "", "", ""},
         0},
        {"a full model returns the whole stack",
         {"B64", "B64", "B64", "B64", "B64", "B64"},
         true,
         "A",
         5,
         {"B64", "B64", "B64", "B64", "B64", "B64"},
         5},
        {"one empty slot keeps what exceeds one stack",
         {"B1", "B1", "", "B1", "B1", "B1"},
         true,
         "A",
         100,
         {"B1", "B1", "A64", "B1", "B1", "B1"},
         36},
        {"a not-full stack later in order is still found first",
         {"", "C10", "C4", "", "", ""},
         true,
         "C",
         9,
         {"C3", "C10", "C10", "", "", ""},
         0},
        {"removal takes the smallest stack, ties to the lowest index",
         {"A5", "", "", "A2", "A2", ""},
         false,
         "A",
         3,
         {"A5", "", "", "", "A1", ""},
         0},
        {"removing more than is held empties every stack of the kind",
         {"A5", "B3", "A2", "", "", ""},
         false,
         "A",
         20,
         {"", "B3", "", "", "", ""},
         13},
        {"removing five of three held removes the three",
         {"", "A3", "", "", "", ""},
         false,
         "A",
         5,
         {"", "", "", "", "", ""},
         2},
        {"a removal of 0 removes nothing",
         {"A5", "", "", "A2", "", ""},
         false,
         "A",
         0,
         {"A5", "", "", "A2", "", ""},
         0},
        {"a kind that is not held is returned whole",
         {"B5", "", "", "", "", ""},
         false,
         "A",
         4,
         {"B5", "", "", "", "", ""},
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh model for each case, with as many slots as the lists have entries, because the
        // whole layout is compared.
        InventoryModel model(6);
        Fill(model, c.before);
        ItemsVolumePtr rest =
            c.put ? model.PutItems(Stack(c.kind, c.count)) : model.RemoveItems(Stack(c.kind, c.count));
        EXPECT_EQ(Describe(model), c.after);
        // When nothing is left over the result is null, not a stack of 0 units, so callers have to
        // test the pointer before reading a count.
        if (c.leftover == 0) {
            EXPECT_EQ(rest, nullptr);
        } else {
            ASSERT_NE(rest, nullptr);
            EXPECT_EQ(rest->Count(), c.leftover);
            EXPECT_TRUE(rest->CompareID(c.kind));
        }
    }
}

TEST_F(StackTest, LeftoversOfAPutHoldTheReceivingStacksInstance) {
    InventoryModel model(6);
    // 100 units need two slots, 64 and 36.
    auto incoming = Stack("A", 100);
    EXPECT_EQ(model.PutItems(incoming), nullptr);
    // One instance object now sits in two slots.
    EXPECT_EQ(model.GetSlotData(0)->ItemsVolume()->ItemInstance(), incoming->ItemInstance());
    EXPECT_EQ(model.GetSlotData(1)->ItemsVolume()->ItemInstance(), incoming->ItemInstance());

    // A same-kind put keeps the receiver's instance; its leftover holds that one too.
    ItemsVolume receiver(kinds["A"]->CreateInstance(), 60);
    // 60 and 10 make 70, so 4 units move over and 6 come back.
    auto other = Stack("A", 10);
    ItemsVolumePtr leftover = receiver.Put(other);
    ASSERT_NE(leftover, nullptr);
    EXPECT_EQ(leftover->Count(), 6);
    EXPECT_EQ(leftover->ItemInstance(), receiver.ItemInstance());
    // Equal kinds are enough for stacking. The incoming units give up their own instance, so state
    // held by that instance does not travel with them.
    EXPECT_NE(receiver.ItemInstance(), other->ItemInstance());
    EXPECT_EQ(receiver.Count(), 64);
}

TEST_F(StackTest, EveryMovingOperationReturnsWhatItDidNotPlaceOrRemove) {
    // Taking: the result is what came out; the stack keeps the rest.
    struct TakeCase {
        const char* op;
        int before, taken, after;
    };
    // Half is rounded down, 7 giving 3 and 5 giving 2, except that a single unit is taken whole;
    // rounding it down would hand out nothing.
    for (const TakeCase& c : std::vector<TakeCase>{{"GetAll", 7, 7, 0},
                                                   {"GetOne", 7, 1, 6},
                                                   {"GetOne", 1, 1, 0},
                                                   {"GetHalf", 7, 3, 4},
                                                   {"GetHalf", 5, 2, 3},
                                                   {"GetHalf", 1, 1, 0}}) {
        SCOPED_TRACE(std::string(c.op) + " of " + std::to_string(c.before));
        ItemsVolume stack(kinds["A"]->CreateInstance(), c.before);
        // Copied before taking, because an emptied stack no longer has it to compare with.
        auto instance = stack.ItemInstance();
        // As a std::string the name is compared by its text; two char pointers would be compared
        // by address.
        std::string op = c.op;
        ItemsVolumePtr out = op == "GetAll"   ? stack.GetAll()
                             : op == "GetOne" ? stack.GetOne()
                                              : stack.GetHalf();
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(out->Count(), c.taken);
        EXPECT_EQ(out->ItemInstance(), instance);
        EXPECT_EQ(stack.Count(), c.after);
        // Holds in both directions: the instance is gone exactly when the count is 0.
        EXPECT_EQ(stack.ItemInstance() == nullptr, c.after == 0) << "an emptied stack lets its instance go";
    }
    // A stack made without an instance gives null for every way of taking, not an empty stack.
    ItemsVolume empty;
    EXPECT_EQ(empty.GetAll(), nullptr);
    EXPECT_EQ(empty.GetOne(), nullptr);
    EXPECT_EQ(empty.GetHalf(), nullptr);

    // Removing: the rest is what is still to be removed.
    ItemsVolume held(kinds["A"]->CreateInstance(), 4);
    // 9 asked and 4 held leaves 5 still to be removed.
    ItemsVolumePtr rest = held.Remove(*Stack("A", 9));
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->Count(), 5);
    EXPECT_TRUE(held.IsEmpty());
    EXPECT_EQ(held.ItemInstance(), nullptr);
    ItemsVolume enough(kinds["A"]->CreateInstance(), 4);
    EXPECT_EQ(enough.Remove(*Stack("A", 4)), nullptr);
    EXPECT_TRUE(enough.IsEmpty());

    // Putting: an invalid or empty stack, or the stack itself, comes back untouched.
    ItemsVolume target(kinds["A"]->CreateInstance(), 3);
    // This stack has an instance but no units. It comes back as the very same object, so a
    // non-null result can also mean that nothing was accepted.
    auto hollow = std::make_shared<ItemsVolume>(kinds["A"]->CreateInstance(), 0);
    EXPECT_EQ(target.Put(hollow), hollow);
    EXPECT_EQ(target.Put(nullptr), nullptr);
    auto self = std::make_shared<ItemsVolume>(kinds["A"]->CreateInstance(), 3);
    EXPECT_EQ(self->Put(self), self);
    EXPECT_EQ(self->Count(), 3) << "a stack put into itself must not count its units twice";

    // A different kind swaps, the stack size not applied, and returns the previous contents.
    ItemsVolume slot(kinds["C"]->CreateInstance(), 4);
    // Kept from before the swap, since afterwards the slot holds the other instance.
    auto previous = slot.ItemInstance();
    auto big = Stack("A", 50);
    int changes = 0;
    slot.OnBecameDirtyEvent.AddListener([&] { ++changes; });
    ItemsVolumePtr swapped = slot.Put(big);
    ASSERT_NE(swapped, nullptr);
    EXPECT_EQ(swapped->ItemInstance(), previous);
    EXPECT_EQ(swapped->Count(), 4);
    EXPECT_EQ(slot.ItemInstance(), big->ItemInstance());
    EXPECT_EQ(slot.Count(), 50);
    // One swap notifies twice, so a listener must cope with being called more than once for a
    // single put.
    EXPECT_EQ(changes, 2);
}

TEST_F(StackTest, StackSizeIsTheKindsCappedByTheSlotAndTheTextFormReadsIt) {
    // The last argument caps each slot at 5 although the kind allows 64: of 12 units, 5 and 5 are
    // placed and 2 come back.
    InventoryModel capped(2, true, 5);
    EXPECT_EQ(Describe(capped), (std::vector<std::string>{"", ""}));
    auto rest = capped.PutItems(Stack("A", 12));
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->Count(), 2);
    EXPECT_EQ(Describe(capped), (std::vector<std::string>{"A5", "A5"}));
    // Full is judged by the capped size, so 5 units count as full here.
    EXPECT_EQ(capped.GetSlotData(0)->ItemsVolume()->ToString(),
              "Item Instance of A (5) | IsEmpty: False | IsFull: True");

    // Growing a capped model adds slots that do not cap; shrinking loses what the last slots held.
    int countChanges = 0;
    capped.OnSlotsCountChangedEvent.AddListener([&] { ++countChanges; });
    capped.SetSlotsCount(3);
    // The two old slots are full at 5, so all 30 units land in the new one, where the kind's 64
    // applies.
    EXPECT_EQ(capped.PutItems(Stack("A", 30)), nullptr);
    EXPECT_EQ(Describe(capped), (std::vector<std::string>{"A5", "A5", "A30"}));
    // The 5 and 30 units in the removed slots are gone; nothing is handed back, so a caller who
    // wants them must take them out first.
    capped.SetSlotsCount(1);
    EXPECT_EQ(Describe(capped), (std::vector<std::string>{"A5"}));
    // Neither the same count nor a negative one raises the event; the two counted changes are the
    // step to 3 and the step to 1.
    capped.SetSlotsCount(1);
    capped.SetSlotsCount(-2);
    EXPECT_EQ(countChanges, 2);
}

TEST_F(StackTest, AChangeReachesTheSlotsOwnerBeforeTheStacksListenersAndFollowsTheInstance) {
    InventoryModel model(3);
    std::vector<std::string> order;
    const ItemsVolumePtr& stack = model.GetSlotData(1)->ItemsVolume();
    model.SlotBecomeDirtyEvent.AddListener(
        [&](InventorySlotData* slot) { order.push_back("model:" + std::to_string(slot->Index())); });
    // Both listeners write to one list, so the list shows their order and not merely that both
    // ran.
    stack->OnBecameDirtyEvent.AddListener([&] { order.push_back("stack"); });

    auto instance = kinds["A"]->CreateInstance();
    ASSERT_EQ(stack->Put(std::make_shared<ItemsVolume>(instance, 2)), nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"model:1", "stack"}));

    // The instance's own updates are changes of every stack holding it...
    order.clear();
    // Called on the instance itself, without touching the stack, to show that the stack passes on
    // what its instance reports.
    instance->OnUpdated();
    EXPECT_EQ(order, (std::vector<std::string>{"model:1", "stack"}));
    // ...until the stack lets it go.
    stack->GetAll();
    order.clear();
    instance->OnUpdated();
    EXPECT_TRUE(order.empty());

    // A removal of 0 still reports the smallest stack of the kind as changed.
    Fill(model, {"A5", "", "A2"});
    // Drops the entries that filling the slots has just added.
    order.clear();
    EXPECT_EQ(model.RemoveItems(Stack("A", 0)), nullptr);
    // Slot 2 holds the smaller stack, 2 against 5, so it alone is reported. The listener on the
    // stack in slot 1 stays silent.
    EXPECT_EQ(order, (std::vector<std::string>{"model:2"}));
}

TEST_F(StackTest, AStackKeptAfterItsModelIsGoneNoLongerReportsToIt) {
    // Declared outside the block so that this shared pointer keeps the stack alive when the model
    // is destroyed at the closing brace.
    ItemsVolumePtr kept;
    {
        InventoryModel model(2);
        kept = model.GetSlotData(0)->ItemsVolume();
        Fill(model, {"A3", ""});
    }
    // The held-stack holder may outlive the inventory (a scene unload): changing it must not
    // call into the freed slot.
    EXPECT_NE(kept->GetOne(), nullptr);
    // The stack goes on working by itself: one of its 3 units was taken.
    EXPECT_EQ(kept->Count(), 2);
}

TEST_F(StackTest, SelectionTogglesAndIsClearedWhenTheSelectedSlotEmpties) {
    InventoryModel model(4);
    Fill(model, {"A3", "", "B1", ""});
    std::vector<std::string> events;
    // The item may be null, so its kind is read only after a check.
    model.NewSlotSelectedEvent.AddListener([&](ItemInstance* item) {
        events.push_back(std::string("selected:") + (item ? item->Config()->ID : "none"));
    });
    model.SelectionClearedEvent.AddListener([&] { events.push_back("cleared"); });

    model.SetSelectedSlot(2);
    EXPECT_EQ(model.GetSelectedSlotIndex(), 2);
    EXPECT_TRUE(model.GetSlotData(2)->IsSelected());
    // Selecting the selected slot again deselects it; an index of -1 means no selection.
    model.SetSelectedSlot(2);
    EXPECT_EQ(model.GetSelectedSlotIndex(), -1);
    EXPECT_FALSE(model.GetSlotData(2)->IsSelected());

    // Out of range for four slots: an error is logged, and the selection stays as it was.
    model.SetSelectedSlot(7);
    EXPECT_EQ(LogCount(engine::LogLevel::Error, "Selected invalid slot index 7"), 1);
    EXPECT_EQ(model.GetSelectedSlotIndex(), -1);

    // Selecting by kind raises no model event.
    auto b = kinds["B"]->CreateInstance();
    // This is a new instance, not the one in slot 2, so the match is by kind.
    EXPECT_TRUE(model.SelectSlot(b.get()));
    EXPECT_EQ(model.GetSelectedSlotIndex(), 2);
    EXPECT_FALSE(model.SelectSlot(kinds["C"]->CreateInstance().get()));

    // Emptying the selected slot clears the selection (once).
    model.GetSlotData(2)->ItemsVolume()->GetAll();
    EXPECT_EQ(model.GetSelectedSlotIndex(), -1);
    EXPECT_FALSE(model.GetSlotData(2)->IsSelected());
    // The first clearing comes from the second click on slot 2 and the last from emptying it. The
    // bad index and the selection by kind add nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"selected:B", "cleared", "cleared"}));
}

} // namespace

namespace {

// A stack whose instance has no kind stacks with nothing and fits no slot: refused with a line, at
// once, rather than trying for ever; the model is as it was.
TEST_F(StackTest, AStackWithoutAKindIsRefused) {
    // The three layouts offer only free slots, a mix, and no room at all, so the refusal is tried
    // on each way a put could go.
    for (const std::vector<std::string>& before : {std::vector<std::string>{"", "", ""},
                                                   std::vector<std::string>{"A3", "", "B64"},
                                                   std::vector<std::string>{"A64", "B64", "C10"}}) {
        InventoryModel model(3);
        Fill(model, before);
        // Cleared in every round, or a line logged for an earlier layout would satisfy the check
        // below.
        engine::Log::Clear();
        // Here null does not mean that the units were stored. The error line tells of the refusal,
        // and the layout check shows that nothing went in.
        EXPECT_EQ(model.PutItems(std::make_shared<ItemsVolume>(std::make_shared<ItemInstance>(nullptr), 4)), nullptr);
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "without a kind"));
        EXPECT_EQ(Describe(model), before);
    }
}

} // namespace
