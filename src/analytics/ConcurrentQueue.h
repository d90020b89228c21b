// A FIFO that any thread may fill while the main thread drains it.
//
// Order is kept per producer thread (one lock orders every push). Draining swaps the whole
// content out under the lock, so the consumer never holds the lock while it handles items and a
// producer never waits for a sink.
#pragma once

#include <deque>
#include <iterator>
#include <mutex>
#include <utility>

namespace vellmoor::analytics {

template <class T>
class ConcurrentQueue final {
public:
    void Push(T item) {
        std::lock_guard lock(mMutex);
        mItems.push_back(std::move(item));
    }
    /// Everything queued so far, oldest first; the queue is left empty.
    std::deque<T> TakeAll() {
        std::deque<T> out;
        std::lock_guard lock(mMutex);
        out.swap(mItems);
        return out;
    }
    /// Puts items back at the front, ahead of anything queued meanwhile (a drain cut short).
    void PushFront(std::deque<T> items) {
        std::lock_guard lock(mMutex);
        mItems.insert(mItems.begin(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    }
    std::size_t Size() const {
        std::lock_guard lock(mMutex);
        return mItems.size();
    }
    bool Empty() const { return Size() == 0; }

private:
    mutable std::mutex mMutex;
    std::deque<T> mItems;
};

}  // namespace vellmoor::analytics
