#include "engine/platform/OrderedWorker.h"

// The browser has no threads for us: every piece runs on the main thread when it is waited
// for, in the order the pieces were handed over.
namespace engine {

OrderedWorker::OrderedWorker() {
    inPlace_ = true;
}

OrderedWorker::~OrderedWorker() {
    stopping_ = true;
    catchUp(nullptr);
}

}  // namespace engine
