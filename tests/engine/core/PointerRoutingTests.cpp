/*
 * Checks which object receives each pointer event, from the press through drags to the release and
 * click. Tests queue events on the shared input in canvas-centred points, run a frame to deliver
 * them, and compare the journal that the handler components write. A press goes to the nearest
 * handler at or above the object that was hit, and that handler also gets the release, while a
 * click further needs the release to be over the same object. A drag begins only past a threshold,
 * and each pointer id carries its own press.
 */
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/core/EventSystem.h"
#include "engine/core/Image.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

// Records every pointer event it gets as "<object>.<kind>".
class AllHandlers : public Component,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerClickHandler,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IEndDragHandler {
public:
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("end", e); }
    // A copy of the latest event, so a test can look at its fields after the dispatch is over.
    PointerEventData last;

private:
    void Note(const char* kind, PointerEventData& e) {
        journal.push_back(gameObject()->name + "." + kind);
        last = e;
    }
};

// Has no down handler, so a press on it can only be remembered for the sake of the click.
class ClickOnly : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { journal.push_back(gameObject()->name + ".click"); }
};

// Takes drags without begin, end or press handlers, so it leaves a single kind of entry in the
// journal.
class DragOnly : public Component, public IDragHandler {
public:
    void OnDrag(PointerEventData&) override { journal.push_back(gameObject()->name + ".drag"); }
};

using Journal = std::vector<std::string>;

class PointerRoutingTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        journal.clear();
    }
    // A picture that takes hits, 100 x 100 at a canvas-space point.
    static GameObject* Pad(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
        // The pad reaches 50 units to each side of its point; the image is what makes it hittable.
        GameObject* o = Box(name, at, {100, 100}, parent);
        o->AddComponent<Image>();
        return o;
    }
    // Both events are queued before the one frame runs, so press and release are handled in the
    // same dispatch.
    static void Tap(Vec2 down, Vec2 up) {
        Input::Get().PushPointerDown(down);
        Input::Get().PushPointerUp(up);
        Frame();
    }
};

}  // namespace

TEST_F(PointerRoutingTest, EventsGoToTheNearestHandlerUpTheParentChain) {
    GameObject* table = scene().Create("Table");
    auto* board = table->AddComponent<AllHandlers>();
    GameObject* column = table->AddChild("Column");
    Pad("Card", {0, 0}, column);
    // The point hits Card, but neither Card nor Column has a handler, so the event climbs to
    // Table, which has no picture itself. The hit list still names Card.
    Tap(Screen(10, 10), Screen(10, 10));
    EXPECT_EQ(journal, (Journal{"Table.down", "Table.up", "Table.click"}));
    ASSERT_FALSE(board->last.raycastResults.empty());
    EXPECT_EQ(board->last.raycastResults[0].gameObject->name, "Card");
    // Ten canvas units from the centre are 0.1 in world space, so 100 units make one.
    EXPECT_NEAR(board->last.worldPosition.x, 0.1f, 1e-4);

    journal.clear();
    board->SetEnabled(false);
    Tap(Screen(10, 10), Screen(10, 10));
    EXPECT_TRUE(journal.empty()) << "a disabled handler takes nothing";
}

TEST_F(PointerRoutingTest, TheDownTakerGetsTheUpAndClicksNeedTheSameObject) {
    Pad("A", {-200, 0})->AddComponent<AllHandlers>();
    Pad("B", {200, 0})->AddComponent<AllHandlers>();
    // A ends at x = -150 and B starts at 150. The release over B still goes to A, and neither gets
    // a click.
    Tap(Screen(-200, 0), Screen(200, 0));
    EXPECT_EQ(journal, (Journal{"A.down", "A.up"}));

    journal.clear();
    Tap(Screen(-200, 0), Screen(0, 500));  // released over nothing
    EXPECT_EQ(journal, (Journal{"A.down", "A.up"}));

    journal.clear();
    Tap(Screen(0, 500), Screen(-200, 0));  // went down over nothing
    EXPECT_TRUE(journal.empty());
}

TEST_F(PointerRoutingTest, ClickHandlerWithoutDownHandlerStillNeedsTheSameObject) {
    Pad("Button", {0, 0})->AddComponent<ClickOnly>();
    Pad("Other", {300, 0})->AddComponent<ClickOnly>();
    // A shift of 20 stays within the pad's 50 units and still clicks; the next tap ends on the
    // other pad and doesn't.
    Tap(Screen(0, 0), Screen(20, 0));
    Tap(Screen(0, 0), Screen(300, 0));
    EXPECT_EQ(journal, (Journal{"Button.click"}));
}

TEST_F(PointerRoutingTest, DragStartsAfterTheThresholdAndEndsAtRelease) {
    auto* card = Pad("Card", {0, 0})->AddComponent<AllHandlers>();
    Input::Get().PushPointerDown(Screen(0, 0));
    Input::Get().PushPointerMove(Screen(6, 0));  // below the 10-unit threshold
    Frame();
    EXPECT_EQ(journal, (Journal{"Card.down"}));
    // The threshold is measured from the press, not from the last move: (6, 9) is about 10.8 units
    // away, although this step alone is only 9. The move that starts the drag also delivers the
    // first drag event.
    Input::Get().PushPointerMove(Screen(6, 9));
    Input::Get().PushPointerMove(Screen(300, 9));  // off the card: the drag still follows
    Frame();
    EXPECT_EQ(journal, (Journal{"Card.down", "Card.begin", "Card.drag", "Card.drag"}));
    // The delta is taken from the previous move: 300 - 6 = 294 across and nothing down.
    EXPECT_EQ(card->last.delta, (Vec2{294, 0}));
    EXPECT_TRUE(card->last.dragging);
    EXPECT_EQ(card->last.pressPosition, Screen(0, 0));
    Input::Get().PushPointerUp(Screen(300, 9));
    Frame();
    EXPECT_EQ(journal.back(), "Card.end");
    // The up comes before the end of the drag, so a handler can't count on the drag being closed
    // when it gets the up.
    EXPECT_EQ(journal[journal.size() - 2], "Card.up");
    EXPECT_FALSE(EventSystem::Get().IsPressed());
}

// Without a down there is no press to measure from, so even a move of 50 units starts nothing and
// the up has no taker.
TEST_F(PointerRoutingTest, AMoveWithoutPressIsNoDrag) {
    Pad("Card", {0, 0})->AddComponent<AllHandlers>();
    Input::Get().PushPointerMove(Screen(0, 0));
    Input::Get().PushPointerMove(Screen(50, 0));
    Input::Get().PushPointerUp(Screen(50, 0));
    Frame();
    EXPECT_TRUE(journal.empty());
}

TEST_F(PointerRoutingTest, ADragTakenByAParentEndsTheChildsPressWithoutClick) {
    GameObject* list = scene().Create("List");
    list->AddComponent<DragOnly>();
    Pad("Item", {0, 0}, list)->AddComponent<AllHandlers>();
    // The item handles drags itself, so shadow it with a pad that only presses and clicks.
    GameObject* pressOnly = Pad("Press", {300, 0}, list);
    pressOnly->AddComponent<ClickOnly>();
    Input::Get().PushPointerDown(Screen(300, 0));
    Input::Get().PushPointerMove(Screen(300, 40));
    // Released back on the pad where the press began, so a click would follow if the 40-unit move
    // had not already handed the press to the list.
    Input::Get().PushPointerUp(Screen(300, 0));
    Frame();
    EXPECT_EQ(journal, (Journal{"List.drag"}));
}

TEST_F(PointerRoutingTest, HandlerDestroyedDuringThePressGetsNothingMore) {
    GameObject* pad = Pad("Card", {0, 0});
    pad->AddComponent<AllHandlers>();
    Input::Get().PushPointerDown(Screen(0, 0));
    Frame();
    // The frame after this removes the pad while its press is still held, so the later up finds
    // its taker gone and must go nowhere.
    Destroy(pad);
    Frame();
    Input::Get().PushPointerUp(Screen(0, 0));
    Frame();
    EXPECT_EQ(journal, (Journal{"Card.down"}));
}

TEST_F(PointerRoutingTest, PointerIdsKeepSeparatePresses) {
    auto* a = Pad("A", {-200, 0})->AddComponent<AllHandlers>();
    Pad("B", {200, 0})->AddComponent<AllHandlers>();
    Input::Get().PushPointerDown(Screen(-200, 0), 0);
    Input::Get().PushPointerDown(Screen(200, 0), 1);
    // The second pointer is released first; with a single shared press, this up would have ended
    // the wrong one.
    Input::Get().PushPointerUp(Screen(200, 0), 1);
    Input::Get().PushPointerUp(Screen(-200, 0), 0);
    Frame();
    EXPECT_EQ(journal, (Journal{"A.down", "B.down", "B.up", "B.click", "A.up", "A.click"}));
    EXPECT_EQ(a->last.pointerId, 0);
}

TEST_F(PointerRoutingTest, EventsPushedDuringDispatchWaitForTheNextFrame) {
    class Retapper : public Component, public IPointerDownHandler {
    public:
        void OnPointerDown(PointerEventData& e) override {
            journal.push_back("down");
            // Queued while the down is still being delivered. Handling it in the same round would
            // end the press before the first Dispatch returns.
            Input::Get().PushPointerUp(e.position);
        }
    };
    Pad("Card", {0, 0})->AddComponent<Retapper>();
    Input::Get().PushPointerDown(Screen(0, 0));
    // Dispatch is called directly so that the state between the two rounds can be seen: the up is
    // pending and the press still held.
    Input::Get().Dispatch();
    EXPECT_TRUE(Input::Get().HasPending());
    EXPECT_TRUE(EventSystem::Get().IsPressed());
    Input::Get().Dispatch();
    EXPECT_FALSE(EventSystem::Get().IsPressed());
    EXPECT_EQ(journal, (Journal{"down"}));
}
