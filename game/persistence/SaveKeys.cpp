#include "game/persistence/SaveKeys.h"

#include <pthread.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Halvo {
namespace {

namespace crypto = engine::crypto;
std::uint64_t gOnTheSpot = 0;

constexpr std::size_t kStock = 8;        // pairs kept ready: a burst of saves finds them
constexpr std::size_t kRemembered = 12;  // pairs handed out whose key a read may ask for

// Keeps a few pairs ready for the last password asked for, and remembers the last ones handed
// out, so that reading back a text this process wrote (the cloud's copy of the save) needs no
// derivation either.
class KeyWorker;
KeyWorker* gWorker = nullptr;

class KeyWorker {
public:
    KeyWorker() {
        // OpenSSL is set up before this worker exists, so its clean-up at exit runs after the
        // worker has stopped.
        crypto::randomBytes(0);
        gWorker = this;
        pthread_atfork(&KeyWorker::beforeFork, &KeyWorker::afterForkInParent,
                       &KeyWorker::afterForkInChild);
        thread_ = std::thread([this] { run(); });
    }
    ~KeyWorker() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        // A forked child has no worker thread: only its copy of the handle.
        if (forked_)
            thread_.detach();
        else
            thread_.join();
        gWorker = nullptr;
    }

    void prepare(std::string_view password) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            want(password);
        }
        wake_.notify_one();
    }

    std::optional<IvAndKey> take(std::string_view password) {
        std::optional<IvAndKey> out;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            want(password);
            if (!stock_.empty()) {
                out = std::move(stock_.front());
                stock_.pop_front();
            }
        }
        wake_.notify_one();
        return out;
    }

    void handedOut(std::string_view password, const IvAndKey& pair) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (wanted_ != password)
            return;
        handedOut_.push_back(pair);
        if (handedOut_.size() > kRemembered)
            handedOut_.pop_front();
    }

    std::optional<crypto::Bytes> knownKey(std::string_view password, const crypto::Bytes& iv) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (wanted_ != password)
            return std::nullopt;
        for (const IvAndKey& p : handedOut_) {
            if (p.iv == iv)
                return p.key;
        }
        return std::nullopt;
    }

    bool readyFor(std::string_view password) {
        std::lock_guard<std::mutex> lock(mutex_);
        return !stock_.empty() && wanted_ == password;
    }

private:
    // A process forked while a derivation runs would copy OpenSSL's locks held by the worker,
    // and the child's first derivation would wait for ever: a fork waits for the worker to
    // rest, and holds it there until the fork is done.
    static void beforeFork() {
        if (!gWorker)
            return;
        std::unique_lock<std::mutex> lock(gWorker->mutex_);
        gWorker->resting_.wait(lock, [] { return !gWorker->deriving_; });
        lock.release();
    }
    static void afterForkInParent() {
        if (gWorker)
            gWorker->mutex_.unlock();
    }
    static void afterForkInChild() {
        if (!gWorker)
            return;
        gWorker->forked_ = true;  // the child derives its own pairs when the stock runs out
        gWorker->mutex_.unlock();
    }

    // Called under the lock.
    void want(std::string_view password) {
        if (wanted_ == password)
            return;
        stock_.clear();
        handedOut_.clear();
        wanted_.assign(password);
        failedFor_ = false;
    }

    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] {
                return stop_ || (stock_.size() < kStock && !wanted_.empty() && !failedFor_);
            });
            if (stop_)
                return;
            const std::string password = wanted_;
            deriving_ = true;
            lock.unlock();
            std::optional<IvAndKey> made;
            try {
                made = SaveKeys::derive(password);
            } catch (...) {
                // The caller derives its own pair and meets the error there.
            }
            lock.lock();
            deriving_ = false;
            resting_.notify_all();
            if (wanted_ != password)
                continue;
            failedFor_ = !made;
            if (made && stock_.size() < kStock)
                stock_.push_back(std::move(*made));
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable resting_;  // the worker finished a derivation
    std::deque<IvAndKey> stock_;       // for `wanted_`, none handed out yet
    std::deque<IvAndKey> handedOut_;   // for `wanted_`, newest last
    std::string wanted_;
    bool failedFor_ = false;  // the worker could not derive for `wanted_`
    bool stop_ = false;
    bool deriving_ = false;  // the worker is in OpenSSL, without the lock
    bool forked_ = false;    // this is a forked child's copy: its thread was not copied
    std::thread thread_;
};

KeyWorker& worker() {
    static KeyWorker w;
    return w;
}

}  // namespace

void SaveKeys::prepare(std::string_view password) {
    if (!password.empty())
        worker().prepare(password);
}

IvAndKey SaveKeys::take(std::string_view password) {
    KeyWorker& w = worker();
    std::optional<IvAndKey> pair = w.take(password);
    if (!pair) {
        ++gOnTheSpot;
        pair = derive(password);
    }
    w.handedOut(password, *pair);
    return std::move(*pair);
}

std::optional<engine::crypto::Bytes> SaveKeys::knownKey(std::string_view password,
                                                        const engine::crypto::Bytes& iv) {
    return worker().knownKey(password, iv);
}

bool SaveKeys::readyFor(std::string_view password) {
    return worker().readyFor(password);
}

std::uint64_t SaveKeys::derivedOnTheSpot() {
    return gOnTheSpot;
}

}  // namespace Halvo
