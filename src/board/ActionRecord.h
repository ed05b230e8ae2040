#pragma once
// The undo record: every move the player can take back is pushed here as a MoveAction and
// carried out by the record; Undo carries the newest one out backwards. At most five moves in a
// row can be taken back.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "table/MoveAction.h"

class ActionRecord : public engine::Component {
public:
    static constexpr int MaxUndo = 5;

    std::vector<MoveAction> Stacks;
    // Where moving cards wait between leaving one pile and joining the other.
    engine::GameObject* Exchange = nullptr;
    // Fires true when the first undoable move arrives, false when none is left.
    std::function<void(bool)> StackChange;
    // Fires each time a move is taken back (the statistics count deals won without undo).
    std::function<void()> Undone;

    // The record of the table, set when its object is created.
    [[nodiscard]] static ActionRecord* Instance() { return _instance.Get(); }

    void Awake() override { _instance = this; }

    [[nodiscard]] int Count() const { return _count; }
    void SetCount(int value);

    void Push(MoveAction action);
    void Undo();
    void Clear();
    // Drops the newest move that left or joined `pile`, and every older one: a card laid there
    // outside the record (the wand's) now lies where that move would put cards back or take them.
    void ForgetMovesTouching(const Tableau* pile);
    // The moves that could be taken back when the deal was saved, oldest first, without carrying
    // them out again.
    void Restore(std::vector<MoveAction> moves);
    // The moves that can be taken back now, oldest first.
    [[nodiscard]] std::vector<MoveAction> Undoable() const;

private:
    void DoAction(const MoveAction& action, bool undo);

    static inline engine::Handle<ActionRecord> _instance;
    int _count = 0;
};
