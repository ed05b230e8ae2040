/*
 * Follows components and objects from creation to removal and checks which hooks run, in what
 * order and in which frame. Recorder components write each hook into one journal shared by the
 * tests, and a case compares that journal with the expected sequence after driving the scene.
 * Adding a component wakes and enables it at once, while Start and Update wait for a frame and
 * destruction waits for the frame's end. Further cases cover searches by type, unloading,
 * resetting and building copies from a template.
 */
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/core/Template.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

// Each entry starts with the id given at construction, so the order between several components can
// be read from the one journal.
class Recorder : public Component {
public:
    explicit Recorder(std::string id = "c") : id_(std::move(id)) {}
    void Awake() override { journal.push_back(id_ + ".Awake"); }
    void OnEnable() override { journal.push_back(id_ + ".OnEnable"); }
    void Start() override { journal.push_back(id_ + ".Start"); }
    void Update(float) override { journal.push_back(id_ + ".Update"); }
    void OnDisable() override { journal.push_back(id_ + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(id_ + ".OnDestroy"); }

private:
    std::string id_;
};

// Adds a Recorder to its own object during its first Update.
class Spawner : public Component {
public:
    void Update(float) override {
        // The flag limits this to one Recorder; without it each frame would add another and the
        // journal would keep growing.
        if (!spawned) gameObject()->AddComponent<Recorder>("late");
        spawned = true;
    }
    bool spawned = false;
};

class LifecycleTest : public SceneFixture {
protected:
    void SetUp() override {
        // The base goes first so that whatever it does is wiped from the journal before the test
        // body starts.
        SceneFixture::SetUp();
        journal.clear();
    }
};

using Journal = std::vector<std::string>;

}  // namespace

TEST_F(LifecycleTest, HooksRunInOrderAndDestroyWaitsForTheEndOfTheFrame) {
    GameObject* o = scene().Create("A");
    auto* c = o->AddComponent<Recorder>();
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable"}));
    Frame();
    Frame();
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.Update"}));

    journal.clear();
    // Handles are taken while both are alive, because the raw pointers can't be used to ask
    // whether they still exist after removal.
    Handle<GameObject> object(o);
    Handle<Recorder> component(c);
    Destroy(o);
    EXPECT_TRUE(object) << "Destroy takes effect at the end of the frame";
    EXPECT_TRUE(o->IsDestroying());
    // The frame's steps are called one by one here, since a whole Frame would hide the state
    // between Destroy and the removal.
    scene().UpdateComponents(0.1f);
    EXPECT_TRUE(journal.empty()) << "a component waiting for destruction gets no more Update";
    scene().RemoveDestroyed();
    EXPECT_EQ(journal, (Journal{"c.OnDisable", "c.OnDestroy"}));
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(component.Get(), nullptr);
    EXPECT_TRUE(component.Expired());
    EXPECT_EQ(scene().rootCount(), 0);
}

TEST_F(LifecycleTest, InactiveObjectGetsAwakeButNoEnableUntilActivated) {
    GameObject* parent = scene().Create("P");
    GameObject* child = parent->AddChild("C");
    parent->SetActive(false);
    // The child's own flag is on and only its parent is off. Awake runs regardless, but OnEnable,
    // Start and Update are held back until the parent is activated.
    child->AddComponent<Recorder>();
    Frame();
    EXPECT_EQ(journal, (Journal{"c.Awake"}));
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    Frame();
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable", "c.Start", "c.Update"}));

    journal.clear();
    child->SetActive(false);
    parent->SetActive(false);  // already off below: no second OnDisable
    EXPECT_EQ(journal, (Journal{"c.OnDisable"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateAndIsToldOnce) {
    auto* c = scene().Create("A")->AddComponent<Recorder>();
    journal.clear();
    // Disabled before its first frame, so Start has not run yet and comes only in the frame after
    // it is enabled again. The second call changes nothing and must not add another OnDisable.
    c->SetEnabled(false);
    c->SetEnabled(false);
    Frame();
    c->SetEnabled(true);
    Frame();
    EXPECT_EQ(journal, (Journal{"c.OnDisable", "c.OnEnable", "c.Start", "c.Update"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringTheWalkStartsNextFrame) {
    scene().Create("A")->AddComponent<Spawner>();
    Frame();
    // Awake and OnEnable run inside AddComponent, in the middle of the walk, but the walk must not
    // go on to the newcomer in the same frame.
    EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable"}));
    Frame();
    EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable", "late.Start", "late.Update"}));
}

TEST_F(LifecycleTest, DestroyingAParentTakesTheSubtreeAndItsHandles) {
    GameObject* parent = scene().Create("P");
    parent->AddComponent<Recorder>("p");
    GameObject* child = parent->AddChild("C");
    child->AddComponent<Recorder>("c");
    Handle<GameObject> childHandle(child);
    journal.clear();
    Destroy(child);  // destroyed twice over: once itself, once with its parent
    Destroy(parent);
    Frame();
    // The child's hooks appear once despite the two calls, and before the parent's.
    EXPECT_EQ(journal, (Journal{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_FALSE(childHandle);
}

TEST_F(LifecycleTest, DestroyedComponentLeavesItsObject) {
    GameObject* o = scene().Create("A");
    auto* c = o->AddComponent<Recorder>();
    Destroy(c);
    Destroy(o->transform());  // refused: the object keeps its rect
    // Still found, because destruction is deferred to the end of the frame.
    EXPECT_EQ(o->GetComponent<Recorder>(), c);
    Frame();
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(o->transform(), nullptr);
    // The one component left is the rect that the object came with.
    EXPECT_EQ(o->componentCount(), 1);
}

TEST_F(LifecycleTest, FindObjectsOfTypeSkipsInactiveAndDestroying) {
    auto* a = scene().Create("A")->AddComponent<Recorder>();
    GameObject* hidden = scene().Create("B");
    auto* b = hidden->AddComponent<Recorder>();
    hidden->SetActive(false);
    auto* c = scene().Create("C")->AddComponent<Recorder>();
    Destroy(c->gameObject());
    EXPECT_EQ(scene().FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{a}));
    // Asking for inactive objects brings back b but not c: waiting for destruction excludes a
    // component either way.
    EXPECT_EQ(scene().FindObjectsOfType<Recorder>(true), (std::vector<Recorder*>{a, b}));
}

TEST_F(LifecycleTest, UnloadSceneKeepsOnlyObjectsMarkedToSurvive) {
    GameObject* kept = scene().Create("Kept");
    GameObject* inner = kept->AddChild("Inner");
    scene().Create("Gone");
    // Survival is decided for whole trees, so marking Inner keeps Kept and all that hangs below
    // it.
    DontDestroyOnLoad(inner);  // marks its root
    scene().UnloadScene();
    Frame();
    ASSERT_EQ(scene().rootCount(), 1);
    EXPECT_EQ(scene().GetRoot(0), kept);
}

TEST_F(LifecycleTest, ResetTellsEveryComponentAndEmptiesTheScene) {
    scene().Create("A")->AddComponent<Recorder>();
    journal.clear();
    scene().Reset();
    // Reset runs the hooks at once, with no frame in between.
    EXPECT_EQ(journal, (Journal{"c.OnDisable", "c.OnDestroy"}));
    EXPECT_EQ(scene().rootCount(), 0);
}

TEST_F(LifecycleTest, InstantiateBuildsAFreshCopyEachTime) {
    // A template is a function that builds its objects under the given parent and returns their
    // root, so each call makes new objects and nothing is shared between copies.
    const Template card = [](GameObject* parent) {
        GameObject* root = scene().Create("Card", parent);
        root->AddChild("Front")->AddComponent<Recorder>("front");
        return root;
    };
    GameObject* table = scene().Create("Table");
    GameObject* first = Instantiate(card, table);
    GameObject* second = Instantiate(card, table);
    EXPECT_NE(first, second);
    EXPECT_EQ(table->childCount(), 2);
    EXPECT_EQ(first->parent(), table);
    EXPECT_NE(second->Find("Front"), nullptr);
    // An empty template gives null, so callers can pass one without checking it first.
    EXPECT_EQ(Instantiate(Template{}, table), nullptr);
}
