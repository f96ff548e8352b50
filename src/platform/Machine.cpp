#include "Machine.h"

#include "ProgramExit.h"

namespace ohm {

Machine::Machine(Backend& backend)
    : backend_(backend), display_(backend, *this), mouse_(backend.hasPointingDevice()), videoBios_(backend) {}

void Machine::present() {
    if (!display_.inGraphicsMode()) return;
    const bool pointer = mouse_.pointerVisible();
    if (display_.changeCount() == presentedChanges_ && pointer == presentedPointer_) return;
    backend_.present(display_.frame(), pointer);
    presentedChanges_ = display_.changeCount();
    presentedPointer_ = pointer;
}

void Machine::yield() {
    // Present before really waiting; while input is queued the next poll comes at once, so a
    // burst of input costs no frames.
    if (!backend_.inputPending()) present();
    backend_.waitForInput(*this, waitLimit());
    if (backend_.quitRequested()) {
        display_.setTextMode();
        display_.clearScreen();
        throw ProgramExit{0};
    }
}

// A held button is stepped on time, so its pace needs a limit; so does a key already queued,
// which the next pass reads. Otherwise, where every input ends a wait, an idle program sleeps
// until input comes: a page then costs nothing while nobody uses it.
std::chrono::milliseconds Machine::waitLimit() {
    if (mouse_.anyButtonHeld()) return heldWait;
    if (backend_.wakesOnEveryInput() && !display_.keyWaiting()) return untilInput;
    return idleWait;
}

void Machine::keyPressed(std::string key) { display_.pushKey(std::move(key)); }

void Machine::pointerMoved(int x, int y) { mouse_.movePointer(x, y); }

void Machine::buttonPressed(MouseButton button) { mouse_.pressButton(button); }

void Machine::buttonReleased(MouseButton button) { mouse_.releaseButton(button); }

void Machine::focusLost() { mouse_.releaseAll(); }

} // namespace ohm
