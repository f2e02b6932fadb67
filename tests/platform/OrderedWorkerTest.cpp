#include "engine/platform/OrderedWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "tests/platform/ChildProcess.h"

using engine::OrderedWorker;

TEST(OrderedWorker, RunsEachPieceOffTheCallersThreadInTheOrderHandedOver) {
    OrderedWorker worker;
    std::vector<int> ran;  // written by the worker only, read after finish
    std::atomic<bool> onCallersThread = false;
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<OrderedWorker::Ticket> tickets;
    for (int i = 0; i < 50; ++i) {
        tickets.push_back(worker.start([&, i] {
            onCallersThread = onCallersThread || std::this_thread::get_id() == caller;
            ran.push_back(i);
        }));
    }
    worker.finish(tickets.back());
    ASSERT_EQ(ran.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(ran[static_cast<std::size_t>(i)], i);
    EXPECT_FALSE(onCallersThread);
    EXPECT_EQ(worker.done(), 50u);
}

TEST(OrderedWorker, APieceThatThrowsThrowsWhereItIsWaitedForAndTheNextOnesStillRun) {
    OrderedWorker worker;
    bool after = false;
    OrderedWorker::Ticket failing = worker.start([] { throw std::runtime_error("disk gone"); });
    OrderedWorker::Ticket next = worker.start([&] { after = true; });
    EXPECT_THROW(worker.finish(failing), std::runtime_error);
    worker.finish(next);
    EXPECT_TRUE(after);
    EXPECT_NO_THROW(worker.finish(failing)) << "thrown once";
}

// A piece that needs the main thread (to ask the game something) waits until the main thread
// waits for it; what the call throws reaches the piece.
TEST(OrderedWorker, APieceCallsOnTheMainThreadWhileTheMainThreadWaitsForIt) {
    const std::thread::id caller = std::this_thread::get_id();
    std::thread::id calledOn;
    bool sawTheError = false;
    {
        OrderedWorker worker;
        OrderedWorker::Ticket asking = worker.start([&] {
            worker.onMainThread([&] { calledOn = std::this_thread::get_id(); });
            try {
                worker.onMainThread([] { throw std::runtime_error("no"); });
            } catch (const std::runtime_error&) {
                sawTheError = true;
            }
        });
        worker.finish(asking);
        EXPECT_EQ(calledOn, caller);
        EXPECT_TRUE(sawTheError);
        // Nobody waits for this one: the worker's end answers its call.
        worker.start([&] { worker.onMainThread([&] { calledOn = {}; }); });
    }
    EXPECT_EQ(calledOn, std::thread::id{});
}

TEST(OrderedWorker, WhatIsStillHandedOverRunsBeforeTheWorkerGoes) {
    std::atomic<int> ran = 0;
    {
        OrderedWorker worker;
        for (int i = 0; i < 20; ++i)
            worker.start([&] { ++ran; });
    }
    EXPECT_EQ(ran, 20);
}

// A child forked from a process has none of its threads: its pieces run where they are waited
// for, in order, and the fork itself waits for a piece under way to end.
TEST(OrderedWorker, AForkedChildRunsItsPiecesInPlaceInOrder) {
    OrderedWorker worker;
    std::atomic<bool> started = false, release = false;
    worker.start([&] {
        started = true;
        while (!release)
            std::this_thread::yield();
    });
    while (!started)
        std::this_thread::yield();
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release = true;
    });
    const int code = runInChild([&] {
        std::vector<int> ran;
        worker.start([&] { ran.push_back(1); });
        OrderedWorker::Ticket second = worker.start([&] { ran.push_back(2); });
        worker.finish(second);
        return ran == std::vector<int>{1, 2} ? 0 : 1;
    });
    releaser.join();
    EXPECT_EQ(code, 0);
    bool parentStillWorks = false;
    worker.finish(worker.start([&] { parentStillWorks = true; }));
    EXPECT_TRUE(parentStillWorks);
}
