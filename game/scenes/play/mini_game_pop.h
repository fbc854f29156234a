#pragma once

// How a mini-game of the toy room leaves: it pops itself off the director's stack, once. Its end and
// its back button (or a second end) may each ask for the pop, even in the same frame, and a second
// pop would take the toy room below with it and end the game.
class Mini_Game_Pop {
public:
    // Pops the running scene the first time it is asked; later asks are logged and dropped.
    void Pop();
    bool Popped() const { return Popped_; }

private:
    bool Popped_ = false;
};
