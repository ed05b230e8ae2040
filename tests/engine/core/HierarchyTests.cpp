/*
 * Builds small trees of game objects and checks how they are searched, reordered and moved to
 * other parents. The cases share one scene fixture and look at the results through child order,
 * root count and the active state that objects take from their parents. Component searches are
 * checked in both directions, down through children and up through parents, with and without
 * inactive objects.
 */
#include <string>
#include <vector>

#include "SceneFixture.h"

using namespace engine;

namespace {

// Empty on purpose of the searches: only the tests add this type, so a search can find no other
// instance.
class Marker : public Component {};

std::vector<std::string> ChildNames(const GameObject* o) {
    std::vector<std::string> names;
    for (int i = 0; i < o->childCount(); ++i) names.push_back(o->GetChild(i)->name);
    return names;
}

using Names = std::vector<std::string>;
using HierarchyTest = SceneFixture;

}  // namespace

TEST_F(HierarchyTest, FindFollowsPathsThroughInactiveObjects) {
    GameObject* root = scene().Create("Canvas");
    GameObject* board = root->AddChild("Board");
    GameObject* card = board->AddChild("Card");
    board->AddChild("Card");  // a second one of the same name: the first wins
    board->SetActive(false);
    // A path given to an object starts below it, while one given to the scene starts with the
    // root's own name, with or without a leading slash.
    EXPECT_EQ(root->Find("Board/Card"), card);
    EXPECT_EQ(scene().Find("Canvas/Board/Card"), card);
    EXPECT_EQ(scene().Find("/Canvas"), root);
    EXPECT_EQ(root->Find("Board/Missing"), nullptr);
    EXPECT_EQ(scene().Find("Nothing/Board"), nullptr);
}

TEST_F(HierarchyTest, SiblingOrderCanBeChanged) {
    GameObject* p = scene().Create("P");
    for (const char* n : {"a", "b", "c", "d"}) p->AddChild(n);
    p->GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(ChildNames(p), (Names{"b", "c", "d", "a"}));
    p->GetChild(2)->SetAsFirstSibling();
    EXPECT_EQ(ChildNames(p), (Names{"d", "b", "c", "a"}));
    // The index counts after the child is taken out: d leaves b, c, a and goes in at 2, which
    // gives b, c, d, a.
    p->GetChild(0)->SetSiblingIndex(2);
    EXPECT_EQ(ChildNames(p), (Names{"b", "c", "d", "a"}));
    // A negative index is clamped to the front instead of being refused.
    p->GetChild(3)->SetSiblingIndex(-5);
    EXPECT_EQ(ChildNames(p), (Names{"a", "b", "c", "d"}));
    EXPECT_EQ(p->GetChild(3)->GetSiblingIndex(), 3);
    EXPECT_EQ(p->GetChild(4), nullptr);
}

TEST_F(HierarchyTest, SetParentMovesBetweenRootsAndChildrenAndRefusesCycles) {
    GameObject* a = scene().Create("A");
    GameObject* b = scene().Create("B");
    GameObject* c = a->AddChild("C");
    b->SetParent(c);
    EXPECT_EQ(scene().rootCount(), 1);
    EXPECT_TRUE(b->IsChildOf(a));
    // The chain is A, C, B at this point, so the call must leave everything as it was and A stays
    // a root.
    a->SetParent(b);  // would put A under its own grandchild
    EXPECT_EQ(a->parent(), nullptr);
    // C joins the end of the roots and keeps B below it, so the roots are A and C.
    c->SetParent(nullptr);
    EXPECT_EQ(scene().rootCount(), 2);
    EXPECT_EQ(scene().GetRoot(1), c);
    EXPECT_EQ(a->childCount(), 0);
}

TEST_F(HierarchyTest, SetParentUnderAnInactiveObjectDeactivates) {
    GameObject* hidden = scene().Create("Hidden");
    hidden->SetActive(false);
    GameObject* o = scene().Create("O");
    o->SetParent(hidden);
    EXPECT_FALSE(o->activeInHierarchy());
    // The object's own flag was never cleared, so leaving the hidden parent is enough to make it
    // active again.
    o->SetParent(nullptr);
    EXPECT_TRUE(o->activeInHierarchy());
}

TEST_F(HierarchyTest, ComponentSearchesInChildrenAndParents) {
    GameObject* root = scene().Create("Root");
    GameObject* off = root->AddChild("Off");
    auto* hiddenMarker = off->AddComponent<Marker>();
    off->SetActive(false);
    GameObject* on = root->AddChild("On");
    auto* shownMarker = on->AddChild("Deep")->AddComponent<Marker>();

    EXPECT_EQ(root->GetComponentInChildren<Marker>(), shownMarker);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), hiddenMarker);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    // Results come in tree order, so the marker under the first child precedes the deeper one
    // under the second.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{hiddenMarker, shownMarker}));
    // The search upwards starts at the object itself, so it finds the object's own rect and not
    // its parent's.
    EXPECT_EQ(shownMarker->gameObject()->GetComponentInParent<RectTransform>(), shownMarker->transform());
    auto* rootMarker = root->AddComponent<Marker>();
    EXPECT_EQ(on->GetComponentInParent<Marker>(), rootMarker);
    EXPECT_EQ(root->GetComponents<Marker>(), (std::vector<Marker*>{rootMarker}));
}
